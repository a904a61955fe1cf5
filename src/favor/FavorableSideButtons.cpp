/*
 * Handles the two button groups beside the favor doll and passes their taps to the scene
 * controller, which opens the pop-ups and panels. Both controls find their FavorableView among
 * their parents and read its mode; except for the doll's file, a tap is dropped while that mode is
 * kBusy. SetBtnMarry works out the marriage state from the doll and her favor data, and OnBtnMarry
 * acts on the flag it left, so it has to run again whenever the doll or her favor level changes.
 */
#include "favor/FavorableSideButtons.h"

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "engine/render/RenderAttributes.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableSelectPop.h"
#include "favor/FavorableView.h"
#include "favor/MarryPops.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"

namespace velkars {

namespace {

// The values are indexes into BtnMarrySprites, so their order must match the order of the bound
// sprites.
enum MarrySprite { kLocked, kUnlocked, kMarried };

}  // namespace

REGISTER_COMPONENT(FavorableLeftButtonCtrl);
REGISTER_COMPONENT(FavorableRightButtonCtrl);

void FavorableLeftButtonCtrl::Bind(Binder& bind) { BIND(bind, RectRoot, CGRoot, BtnInfo, BtnChangeChar); }

// The result is dereferenced at once: the control has to sit below a FavorableView node.
FavorableView& FavorableLeftButtonCtrl::View() const { return *GetNode()->GetInParents<FavorableView>(); }

void FavorableLeftButtonCtrl::Init() {
  BtnInfo->Clicked.Connect(this, &FavorableLeftButtonCtrl::OnBtnInfoClick);
  BtnChangeChar->Clicked.Connect(this, &FavorableLeftButtonCtrl::OnBtnChangeCharClick);
}

void FavorableLeftButtonCtrl::OnBtnChangeCharClick() {
  FavorableSceneController* root = View().Root();
  if (root && View().CurrType != FavorableView::kBusy) root->SelectPop()->OpenView();
}

// The doll's file opens on her arms; coming back lands on the main view, above the top view when that was there.
void FavorableLeftButtonCtrl::OnBtnInfoClick() {
  View().Restack();
  // The mode is set to main along with the rebuilt stack, so that the view does not come back in a
  // sub-view's mode.
  View().CurrType = FavorableView::kMain;
  GameDataCache::Instance().JmpDollFileArmsID = View().Doll()->Arms->ArmsID;
  NotificationHandler::Send("ChangeFileScene");
}

void FavorableRightButtonCtrl::Bind(Binder& bind) {
  BIND(bind, CGRoot, BtnGift, BtnAVG, BtnCV, BtnMarry, RectRootGift, RectRootAVG, RectRootCV, ImgMarry,
       BtnMarrySprites);
}

FavorableView& FavorableRightButtonCtrl::View() const { return *GetNode()->GetInParents<FavorableView>(); }

void FavorableRightButtonCtrl::Init() {
  BtnGift->Clicked.Connect(this, &FavorableRightButtonCtrl::OnBtnGiftClick);
  BtnAVG->Clicked.Connect(this, &FavorableRightButtonCtrl::OnBtnAVGClick);
  BtnCV->Clicked.Connect(this, &FavorableRightButtonCtrl::OnBtnCVClick);
  BtnMarry->Clicked.Connect(this, &FavorableRightButtonCtrl::OnBtnMarry);
}

// Scales the icon up to 1.2 in the first seconds given, then from the second time on back to 1 in
// 0.2 s. With 0.1 and 0.1 the pulse lasts 0.3 s. Tweens still running on the icon are killed
// first, so quick taps do not pull its scale two ways.
void FavorableRightButtonCtrl::Pulse(const Ref<Node>& rect, float up, float at) {
  Tween::KillAll(rect.Get());
  Tween::Sequence(this)
      .Append(Tween::Scale(rect, Vec3(1.2f, 1.2f, 1), up))
      .Insert(at, Tween::Scale(rect, Vec3(1), 0.2f));
}

void FavorableRightButtonCtrl::OnBtnCVClick() {
  FavorableSceneController* root = View().Root();
  if (!root || View().CurrType == FavorableView::kBusy) return;
  Pulse(RectRootCV, 0.2f, 0.2f);
  root->LoadPanel("FavorableCVView");
}

void FavorableRightButtonCtrl::OnBtnAVGClick() {
  FavorableSceneController* root = View().Root();
  if (!root || View().CurrType == FavorableView::kBusy) return;
  Pulse(RectRootAVG, 0.1f, 0.1f);
  root->LoadPanel("FavorableAVGView");
}

void FavorableRightButtonCtrl::OnBtnGiftClick() {
  FavorableSceneController* root = View().Root();
  if (!root || View().CurrType == FavorableView::kBusy) return;
  Pulse(RectRootGift, 0.2f, 0.2f);
  root->LoadPanel("FavorableGiftView");
}

// Both flags are cleared first, so nothing of the previous doll remains. A doll with marriage data
// can marry, and the button unlocks when her favor level equals the top level of her favor row; a
// missing row or user record leaves it locked.
void FavorableRightButtonCtrl::SetBtnMarry() {
  isMarryUnlock = canMarry = false;
  const auto pair = View().Doll();
  if (!pair) return BtnMarry->SetVisible(false);
  const std::string& dollId = pair->Doll->CharID;
  const FavoriteProxy& favors = *Model().FavoriteData();
  if (favors.FindMarryInfo(dollId)) {
    canMarry = true;
    const Favorite* row = favors.FindFavorite(dollId);
    const auto state = favors.FindUserFavorite(dollId);
    isMarryUnlock = row && state && state->FavoriteLevel == row->TopLevel();
  }
  // Being married outranks the other states. A doll with no marriage data gives -1, which hides
  // the button and skips the sprite lookup.
  const int sprite = pair->Doll->IsMarried ? kMarried : isMarryUnlock ? kUnlocked : canMarry ? kLocked : -1;
  BtnMarry->SetVisible(sprite >= 0);
  if (sprite >= 0) ImgMarry->SetSprite(BtnMarrySprites.at(sprite));
}

void FavorableRightButtonCtrl::OnBtnMarry() {
  FavorableView& view = View();
  FavorableSceneController* root = view.Root();
  if (!root || view.CurrType == FavorableView::kBusy) return;
  // The view is busy while the pop-up is being opened, which makes the other buttons refuse taps;
  // the mode it had is put back at the end.
  const int kept = std::exchange(view.CurrType, FavorableView::kBusy);
  const Doll& doll = *view.Doll()->Doll;
  if (!isMarryUnlock) {
    Toast(ResMgr::GetStringTable("Marry", "4"));
  } else if (doll.IsMarried) {
    CVManager::Instance->PlayCVSound(doll.BaseArmsID, "Proposal");
    root->FilePop()->OpenView();
  } else {
    root->ConfirmPop()->OpenView();
  }
  view.CurrType = kept;
}

}  // namespace velkars
