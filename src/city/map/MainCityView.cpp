/*
 * Runs the sideways map of the city: it opens the view, scrolls it under the pointer and turns a
 * tap into a change of scene or a click on a building. Init must come first, because the other
 * steps use the controller and the array of buildings that it stores. Scrolling and the fixed
 * positions all go through MoveTo, which keeps CurPost, the arrows and the picture in step. The
 * controller's CurrPos outlives a hidden map: SavePost writes it on disable and InitState reads it
 * back.
 */
#include "city/map/MainCityView.h"

#include "app/FixedTimes.h"
#include "app/Game.h"
#include "city/MainCitySceneController.h"
#include "city/map/MainCityBtn.h"
#include "city/map/MainCityBuildItem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {

namespace {

constexpr float kArrowMargin = 0.05f;

const std::map<int, std::string> kDoorScenes = {{kRoguelikeDoor, "ChangeRoguelikeScene"},
                                                {kStackUpDoor, "ChangeStackUpScene"},
                                                {kOrderDoor, "ChangeOrderScene"},
                                                {kMyRoomDoor, "ChangeMyRoomScene"},
                                                {kTacticsDoor, "TacticalScene"},
                                                {kFavorDoor, "FavorableScene"},
                                                {kDormDoor, "DormScene"}};

float Aspect() { return Camera::Main()->Aspect(); }

}  // namespace

REGISTER_COMPONENT(MainCityView);

void MainCityView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BindMap(bind);
  BIND(bind, Buildings, TrfRogueOpen, TrfRogueLock, TrfRogueContinue);
}

void MainCityView::Init(MainCitySceneController& city) {
  city_ = &city;
  // The wider the screen, the sooner the right end is reached: an aspect of 1.778 gives about
  // 0.493, and 2.333 gives 0.427.
  MaxPost = (2.333f - Aspect()) * 0.11905476f + 0.427f;
  MeasureScreen();
  auto& items = MainCityBuildItemArray;
  items.resize(kMarketIndex + 1);
  for (const Ref<MainCityBuildItem>& building : Buildings) {
    // Types count from 1, so type 12 needs twelve slots and lands in slot 11. The array only ever
    // grows here, which keeps the market's slot in place.
    items.resize(std::max<size_t>(items.size(), building->BuildType));
    items.at(building->BuildType - 1) = building;
    if (building->IsMarket()) items[kMarketIndex] = building;
  }
}

void MainCityView::OpenView() {
  SetVisible(true);
  InitState();
  // Only the first opening plays the fade, and then the load is reported when the fade ends. Later
  // openings report it at once.
  if (std::exchange(isInit, true)) {
    ReportLoaded();
  } else {
    PlayOpening();
  }
  const bool isOpen = CheckRogueLikeOpen();
  const bool isRunning = Model().RoguelikeData()->GetNowRoguelikeMap();
  TrfRogueContinue->SetActive(isOpen && isRunning);
  TrfRogueOpen->SetActive(isOpen && !isRunning);
  TrfRogueLock->SetActive(!isOpen);
}

void MainCityView::InitState() {
  MoveTo(city_->CurrPos);
  isClick = isClickUI = false;
  UpdateInit();
}

void MainCityView::PlayOpening() {
  const Ref<CanvasGroup> mask = city_->CGMask;
  mask->SetVisible(true);
  Tween::Sequence(this)
      .Append(Tween::Fade(mask, 1, 1.8f))
      .Append(Tween::Fade(mask, 0, 0.2f))
      .OnComplete(this, [this, mask] {
        mask->SetVisible(false);
        ReportLoaded();
      });
}

void MainCityView::UpdateInit() {
  for (const Ref<MainCityBuildItem>& building : Buildings) building->OpenView();
}

// A hidden map cannot run its buildings' timers; OpenView redraws them all when it is shown again.
void MainCityView::RefreshActive() {
  if (!IsVisibleInHierarchy()) return;
  ActiveuildItem ? ActiveuildItem->OpenView() : UpdateInit();
}

void MainCityView::SavePost() const { city_->CurrPos = CurPost; }

void MainCityView::OnPanelClose() {
  SetVisible(false);
  isClosing = false;
}

void MainCityView::MakeBuildToCenter() { MoveTo((2.33f - Aspect()) * 0.028507141f + 0.36f); }

// At an aspect of 1.778 this is about 0.116, below MinPost. MoveTo takes it as it stands; the next
// glide brings the position back into range.
void MainCityView::MakeBuildToCenter2() { MoveTo((2.33f - Aspect()) * 0.09287323f + 0.065f); }

void MainCityView::MoveTo(float position) {
  CurPost = position;
  const bool isAtLeft = position < MinPost + kArrowMargin;
  city_->TrfArrLeft->SetActive(!isAtLeft);
  // Near the left end the right arrow stays on whatever MaxPost is, so the two arrows are never
  // both hidden. With MaxPost at 0.493 it goes out above 0.443.
  city_->TrfArrRight->SetActive(isAtLeft || position <= MaxPost - kArrowMargin);
  SetBackGroundPost(position);
}

void MainCityView::OnBtnBuildItemClick(int type) {
  AudioManager::PlayerSoundEffects(SoundType::Button_selection_A);
  if (type == kUnfinishedDoor) return Toast(CodeText("314"));
  // This has to come before the table of scenes, which also holds the roguelike door and would
  // open it while locked.
  if (type == kRoguelikeDoor && TrfRogueLock->IsActive()) return Toast(CodeText("PASS_LOCK"));
  if (kDoorScenes.contains(type)) return NotificationHandler::Send(kDoorScenes.at(type));
  // Type 3 reads slot 2. A type below 1 would wrap to a huge index and fail the size test; a slot
  // without a building is null and is ignored too.
  const auto index = static_cast<size_t>(type) - 1;
  if (index >= MainCityBuildItemArray.size() || !MainCityBuildItemArray[index]) return;
  ActiveuildItem = MainCityBuildItemArray[index];
  ActiveuildItem->OnClick();
}

void MainCityView::OnFrame() {
  if (Input::PointerDown()) {
    // Decided once, at the press, so a drag that began on the interface does not scroll the map
    // after leaving it.
    isClickUI = Input::IsPointerOverUi();
    Press();
  } else if (!isClickUI && Input::PointerHeld()) {
    Drag();
  }
  // A quick tap may begin and end within one frame.
  if (!isClickUI && Input::PointerUp() && std::exchange(isClick, false)) {
    const Node* node = NodeUnderPointer();
    if (auto* button = node ? node->Get<MainCityBtn>() : nullptr) button->OnBtnClick();
  }
  // Runs without a finger down as well, so the map coasts after release. Glide has already changed
  // CurPost; MoveTo brings the arrows and layers after it.
  if (Glide()) MoveTo(CurPost);
}

}  // namespace velkars
