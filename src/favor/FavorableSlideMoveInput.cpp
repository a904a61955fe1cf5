/*
 * Reads the pointer once a frame and sorts gestures on the doll's picture into swipes and taps. A
 * press decides whether the gesture counts, drags are sampled for a swipe, and the release is
 * checked for a tap. CanChange holds the verdict of the press, while CanNext blocks further
 * gestures from a swipe until the doll change is over. Swipes go to FavorableView::ChangeChar, and
 * taps go to the panel stack, the gift pop-up or SendTouch, depending on the view's mode.
 */
#include "favor/FavorableSlideMoveInput.h"

#include "app/Game.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "favor/FavorableGiftCtrl.h"
#include "favor/FavorableNormalInfoCtrl.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableSelectPop.h"
#include "favor/FavorableView.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/favor/FavoriteProxy.h"

namespace velkars {

namespace {

constexpr float kTapDistance = 5, kTapSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(FavorableSlideMoveInput);

bool FavorableSlideMoveInput::IsOnPicture(Vec2 screen) {
  std::vector<std::string> names;
  // The names must match in number and order, so one more element under the pointer, such as a
  // button, is enough to refuse the gesture.
  for (const Node* hit : Canvas::RaycastAll(screen)) names.push_back(hit->Name());
  return names == std::vector<std::string>{"ImageChar", "Bg"} ||
         names == std::vector<std::string>{"ImageChar", "BtnClose", "Bg"};
}

FavorableView* FavorableSlideMoveInput::View() const { return GetNode()->GetInParents<FavorableView>(); }

void FavorableSlideMoveInput::OnFrame() {
  const Vec2 position = Input::PointerPosition();
  // A swipe changes one doll: the next one takes a new press, once her change is over.
  if (!CanNext && !Input::PointerHeld() && View()->tempCurrType == FavorableView::kBusy) CanNext = true;
  if (Input::PointerDown()) {
    OnPress(position);
  } else if (Input::PointerHeld() && position != last_) {
    OnDragTo(position, Time::Delta());
  }
  if (Input::PointerUp()) OnRelease(position);
  last_ = position;
}

void FavorableSlideMoveInput::OnPress(Vec2 position) {
  if (!CanNext) return;
  CanChange = IsOnPicture(position);
  touchFirst = position;
}

void FavorableSlideMoveInput::OnDragTo(Vec2 position, float frameSeconds) {
  if (!CanNext || !CanChange) return;
  touchSecond = position;
  timer += frameSeconds;
  // Movement is judged in samples of a little over 0.1 s of moving frames: with frames of 0.03 s
  // the fourth one, at 0.12 s, is the first to be judged.
  if (timer <= offsetTime) return;
  const float leftwards = touchFirst.x - position.x;
  // From x 400 to 360 the finger went 40 leftwards, more than 25, which gives direction 1; the
  // same way rightwards gives 2, and 25 or less gives 0.
  const int direction = std::abs(leftwards) <= SlidingDistance ? 0 : leftwards > 0 ? 1 : 2;
  if (direction != 0) {
    FavorableView* view = View();
    // Leaves the timer and the starting point alone, so the next moving frame judges the swipe
    // again.
    if (view->CurrType == FavorableView::kBusy) return;
    const FavorableSceneController* root = view->Root();
    const FavorableSelectPop* pop = root ? root->FindSelectPop() : nullptr;
    if (pop && pop->tempDollWithArmseList.size() >= 2) {
      CanNext = false;
      view->ChangeChar(direction);
    }
  }
  timer = 0;
  touchFirst = touchSecond;
}

void FavorableSlideMoveInput::OnRelease(Vec2 position) {
  if (!CanNext || !CanChange) return;
  CanChange = false;
  touchSecond = position;
  // The axes are checked separately: a shift of 4 on both still counts as a tap, a shift of 5 on
  // one does not.
  if (std::abs(position.x - touchFirst.x) >= kTapDistance || std::abs(position.y - touchFirst.y) >= kTapDistance)
    return;
  if (timer >= kTapSeconds) return;
  FavorableView& view = *View();
  switch (view.CurrType) {
    case FavorableView::kDetails:
    case FavorableView::kVoices:
    case FavorableView::kStories:
      return PanelManager::Instance().PanelBack();
    case FavorableView::kGifts:
      if (view.GiftCtrl->IsPopShown()) return view.GiftCtrl->OnBtnClosePopClick();
      return PanelManager::Instance().PanelBack();
    case FavorableView::kMain: {
      if (!view.NormalInfoCtrl->IsQuiet()) return;
      const auto counter = Model().FavoriteData()->UserFavoriteCounts;
      // Once the day's count has reached the limit no request goes out; without a counter the
      // touch is sent.
      if (counter && counter->TouchToday >= BaseDataLibrary::Instance().GameConfig->TouchFavoriteNum) return;
      return view.SendTouch();
    }
    default:
      return;
  }
}

}  // namespace velkars
