/*
 * Puts the current secretary on the home screen and turns taps and swipes into actions. A visit, a
 * change of form and a swipe all end in LoadDoll, which hides the old picture, settles form and
 * skin, and asks for a layered model. OnModel passes that to V2DController, or falls back to a
 * still picture that OnPicture fades in. Taps go to whichever of the two is up, and the area found
 * goes on to dialogController.
 */
#include "home/secretary/SupportDollLoader.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/audio/CVManager.h"
#include "engine/ui/Input.h"
#include "home/secretary/Verd2DMainController.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

constexpr char kFormSetting[] = "HomeNormal";
constexpr float kNormalHeight = 89, kBattleHeight = 400;
// A swipe is that many pixels within one such window.
constexpr float kSlidingDistance = 40, kSwipeWindow = 0.1f;

// Null also when the doll's outfit has no data, which lets LoadDoll call RequireArms without a
// check of its own.
Doll* ShownDoll() {
  Doll* doll = Model().DollData()->GetDollData(Model().PlayerData()->RamdomDollId);
  return doll && Model().DollData()->GetArmsData(doll->NowArmsID) ? doll : nullptr;
}

}  // namespace

REGISTER_COMPONENT(SupportDollLoader);

void SupportDollLoader::Bind(Binder& bind) {
  BIND(bind, dialogController, LeaderImg, Stand, DollRoot, DollCG, V2DController, RestX);
}

void SupportDollLoader::ChooseForVisit() {
  Model().PlayerData()->RamdomSupport();
  if (Doll* doll = ShownDoll()) doll->ActionRanDomSkin();
  Stand->SetAnchoredPosition(Vec2(RestX, Stand->AnchoredPosition().y));
  LoadDoll();
}

void SupportDollLoader::SwitchForm() {
  // A missing key reads as 1, so the first switch stores 0 and the next one 1 again.
  Prefs::SetInt(kFormSetting, Prefs::GetInt(kFormSetting, 1) != 1);
  Prefs::Save();
  LoadDoll();
}

Tween SupportDollLoader::Centre(bool centred) {
  Tween::KillAll(Stand.Get());
  return Tween::AnchorPosX(Stand, centred ? 0 : RestX, 0.3f);
}

void SupportDollLoader::LoadDoll() {
  V2DController->ClearModel();
  // An old fade has to stop first, or it would go on raising the alpha that is set to 0 next.
  // OnPicture brings it back up.
  Tween::KillAll(DollCG.Get());
  DollCG->SetAlpha(0);
  if (!Prefs::HasKey(kFormSetting)) {
    Prefs::SetInt(kFormSetting, 1);
    Prefs::Save();
  }
  isnormal = Prefs::GetInt(kFormSetting) == 1;
  const Doll* doll = ShownDoll();
  dialogController->ArmsID = doll ? doll->NowArmsID : "";
  if (!doll) return skinid.clear();
  skinid = doll->RamdomSkin.empty() ? Model().DollData()->RequireArms(doll->NowArmsID).Skinid() : doll->RamdomSkin;
  dialogController->SkinID = skinid;
  // A line that must not be cut off survives the change of doll or form.
  if (!dialogController->NoInterrupt) {
    CVManager::Instance->StopCVSound();
    dialogController->ClearDialogText();
  }
  DollRoot->SetAnchoredPosition(Vec2(0, isnormal ? kNormalHeight : kBattleHeight));
  ResMgr::GetObject_V2D(skinid + (isnormal ? "_Normal" : "_Battle"), {this, &SupportDollLoader::OnModel});
}

void SupportDollLoader::OnModel(const Template& model) {
  if (model) return V2DController->LoadModel(model, *DollRoot);
  ResMgr::GetArmResource(skinid, isnormal ? ArmResourceType::Normal : ArmResourceType::Battle,
                         {this, &SupportDollLoader::OnPicture});
}

void SupportDollLoader::OnPicture(std::shared_ptr<Sprite> picture) {
  // A picture that arrives when a model is already up, or when nobody is shown any more, is
  // dropped.
  if (V2DController->HasModel() || skinid.empty()) return;
  KeltoHelper::ChangeImageSize(LeaderImg.Get(), std::move(picture), true);
  LeaderImg->GetNode()->SetAnchoredPosition(isnormal ? Vec2(0) : ResMgr::GetTextureOffest(skinid));
  Tween::Fade(DollCG, 1, 0.8f);
}

std::optional<TouchArea> SupportDollLoader::PictureArea(Vec2 screenPoint) const {
  const ArmInfo* info = ResMgr::GetArmInfo(skinid);
  const std::optional<Vec2> point = Canvas::ScreenToLocal(*LeaderImg->GetNode(), screenPoint);
  if (!info || !point) return std::nullopt;
  // In the order of TouchArea, as the index found is cast to it. The battle form puts a bare
  // Rect() for chest and leg, which keeps Body at index 2.
  const Rect areas[] = {isnormal ? info->Normal_Head : info->Battle_Head, isnormal ? info->Normal_Chest : Rect(),
                        isnormal ? info->Normal_Body : info->Battle_Body, isnormal ? info->Normal_Leg : Rect()};
  // An area is its centre and size, in hundreds of units.
  const auto hit = std::ranges::find_if(areas, [at = *point / 100.f](const Rect& area) {
    // With x 0 and width 2, a point 90 units off gives 0.9 * 2 = 1.8 and hits; one 110 units off
    // gives 2.2 and misses.
    return std::abs(at.x - area.x) * 2 < area.width && std::abs(at.y - area.y) * 2 < area.height;
  });
  return hit == std::end(areas) ? std::nullopt : std::optional(static_cast<TouchArea>(hit - areas));
}

void SupportDollLoader::OnPointerClick(PointerEvent& event) {
  if (const auto area =
          V2DController->HasModel() ? V2DController->Touch(event.position) : PictureArea(event.position)) {
    dialogController->OnTouch(*area);
  }
}

void SupportDollLoader::OnDragPress(PointerEvent& event) {
  touchFirst_ = event.position.x;
  lastPoint_ = event.position;
  timer_ = 0;
  canNext_ = isPressed_ = true;
}

// Every movement of the finger from the press on counts towards the window, also before it is far enough to be a drag.
void SupportDollLoader::OnFrame() {
  if (!isPressed_ || !(isPressed_ = Input::PointerHeld()) || !canNext_) return;
  const Vec2 point = Input::PointerPosition();
  if (point == std::exchange(lastPoint_, point)) return;
  timer_ += Time::Delta();
  if (timer_ <= kSwipeWindow) return;
  timer_ = 0;
  const float leftwards = std::exchange(touchFirst_, point.x) - point.x;
  // Pressed at 500 and now at 455 makes 45, a swipe to the left. At 470 it is 30: no swipe, and
  // the next window measures from 470.
  if (std::abs(leftwards) <= kSlidingDistance) return;
  // One swipe for each press; OnDragPress allows the next.
  canNext_ = false;
  if (leftwards > 0 ? Model().PlayerData()->SupportLeft() : Model().PlayerData()->SupportRight()) LoadDoll();
}

void SupportDollLoader::OnEnable() { V2DController->ShowModel(true); }

void SupportDollLoader::OnDisable() {
  if (V2DController) V2DController->ShowModel(false);
}

}  // namespace velkars
