/*
 * Runs the room hub: a picture dragged sideways within limits, and four buttons that lead to other
 * scenes or panels. Init, on waking, sets the drag limits and picks the character layer, so both
 * hold for the panel's life. OpenView plays the entrance if the panel was hidden and enables the
 * buttons. Each button handler disables all four again, so a second press cannot start another
 * exit while the first is under way.
 */
#include "archive/myroom/MyRoomView.h"

#include <algorithm>
#include <array>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "archive/myroom/MyRoomSceneController.h"
#include "engine/core/Random.h"
#include "engine/render/Window.h"
#include "engine/ui/Input.h"
#include "model/GameDataCache.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/social/FriendDataProxy.h"

namespace velkars {

namespace {

constexpr char kTweens[] = "MyRoomView";
constexpr float kWideScreen = 1.7777f;
// The half layer shows at the latest after this many misses in a row.
constexpr int kMostMisses = 6;
constexpr int kHalfChance = 16;

bool Cleared(const char* eventId) { return Model().CampaignData()->IsCleared(eventId); }

}  // namespace

REGISTER_COMPONENT(MyRoomImageDrag);
REGISTER_COMPONENT(MyRoomView);

void MyRoomImageDrag::OnBeginDrag(PointerEvent& event) {
  // More than one finger starts no drag; no touch at all, as with a mouse, still does.
  if (Input::Touches().size() <= 1) ScrollView::OnBeginDrag(event);
}

void MyRoomImageDrag::OnDrag(PointerEvent& event) {
  const int touches = static_cast<int>(Input::Touches().size());
  if (touches >= 2) {
    // Remembers that a pair was down, while the picture stays where it is. The next event with one
    // finger then starts the drag afresh.
    touchNum = touches;
    return;
  }
  // The finger left of a pair takes the drag over from where it is, so the picture does not jump.
  if (touches == 1 && touchNum >= 2) {
    touchNum = touches;
    return ScrollView::OnBeginDrag(event);
  }
  ScrollView::OnDrag(event);
}

// The limits count from the picture's middle, where it starts.
void MyRoomImageDrag::SetContentPosition(Vec2 position) {
  // With a middle of -300 and limits of -200 and 200, x is held between -500 and -100. A position
  // past a limit also has its y put back to 0.
  const float middle = Middle();
  if (position.x - middle > RightPos) position = {middle + RightPos, 0};
  if (position.x - middle < LeftPos) position = {middle + LeftPos, 0};
  ScrollView::SetContentPosition(position);
}

float MyRoomImageDrag::Middle() const { return (GetNode()->Width() - content->Width() * content->LocalScale().x) / 2; }

// A screen taller than 16:9 shows the room larger, so that it still reaches the bottom. Returns how far the larger
// room then reaches beyond each side, to be kept in reach of a drag.
float MyRoomImageDrag::FitHeight() {
  // Never below 1, so the picture is enlarged but not shrunk. A view 1000 wide and 800 high with a
  // picture of 1600 by 640 gives 1.25; the picture becomes 2000 wide, the middle is -500 and 500
  // is returned.
  const float scale = std::max(1.0f, GetNode()->Height() / content->Height());
  content->SetLocalScale({scale, scale, 1});
  return scale > 1 ? -Middle() : 0;
}

void MyRoomImageDrag::Centre() {
  // Ends any leftover scrolling first, which could carry the picture off the middle again.
  StopMovement();
  ScrollView::SetContentPosition({Middle(), 0});
}

void MyRoomView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, CGRoot, RectFilesTitle, RectBookshelfTitle, RectPlayBackTitle, RectCollectionTitle, ImageFilesTitle,
       ImageBookshelfTitle, ImagePlayBackTitle, ImageCollectionTitle, TrfHasChar, TrfHasCharHalf, TrfNotHasChar,
       BtnFiles, BtnBookshelf, BtnPlayBack, BtnCollection, MyRoomImageDrag, RectRoot);
  BIND(bind, OnBtnFilesClick, OnBtnBookshelfClick, OnBtnBtnPlayBackClick, OnBtnCollectionClick);
}

float MyRoomView::DragLimit(float width, float height) {
  const float ratio = width / height;
  if (ratio <= kWideScreen) return 200;
  // Falls evenly as the screen gets wider: about 200 just above 16:9, about 120 at a ratio of 2,
  // and 0 at 2.333. Wider screens give a negative number, which Init lifts to at least 0 while the
  // picture is not enlarged.
  return (2.333f - ratio) * 359.71222f;
}

int MyRoomView::ChooseLayer() {
  // These two results leave the stored count of misses untouched; it only moves once the draw
  // below is in play.
  if (Cleared("EVE0802115") && Cleared("CSE10100409")) return 0;
  if (!Cleared("EVE0702110")) return 0;
  const int misses = Prefs::GetInt(kRandomKey, 0);
  // After six misses in a row the count is 6, so the seventh panel shows the half layer without a
  // draw. The reset keeps the count from passing 6, which the equality test relies on.
  if (misses == kMostMisses) {
    Prefs::SetInt(kRandomKey, 0);
    return 1;
  }
  if (Random::Shared().Range(0, 100) >= kHalfChance) {
    Prefs::SetInt(kRandomKey, misses + 1);
    return 2;
  }
  Prefs::SetInt(kRandomKey, 0);
  return 1;
}

void MyRoomView::OnWake() { Init(); }

void MyRoomView::Init() {
  const Vec2 screen = Screen::Size();
  // FitHeight has to run before Centre, because it sets the scale that the middle is worked out
  // from. The larger of the two limits wins, so an enlarged picture can be dragged to its edges.
  MyRoomImageDrag->RightPos = std::max(DragLimit(screen.x, screen.y), MyRoomImageDrag->FitHeight());
  MyRoomImageDrag->LeftPos = -MyRoomImageDrag->RightPos;
  MyRoomImageDrag->Centre();
  const int layer = ChooseLayer();
  TrfHasChar->SetActive(layer == 0);
  TrfHasCharHalf->SetActive(layer == 1);
  TrfNotHasChar->SetActive(layer == 2);
}

void MyRoomView::OpenView() {
  // Finishes a running entrance at its end values before dropping it, so a panel that is already
  // active is not left half faded.
  Tween::CompleteId(kTweens);
  Tween::KillId(kTweens);
  if (!GetNode()->IsActive()) {
    CGRoot->SetAlpha(0);
    const std::array titles{ImageFilesTitle, ImageBookshelfTitle, ImagePlayBackTitle, ImageCollectionTitle};
    const std::array rects{RectFilesTitle, RectBookshelfTitle, RectPlayBackTitle, RectCollectionTitle};
    const std::array<Vec2, 4> from{Vec2{5, -34.1f}, {-96.3f, -34.1f}, {33.4f, -34.1f}, {38, 131}};
    const std::array<float, 4> toX{62.4f, -38.9f, 61.4f, -72};
    for (const Ref<Image>& title : titles) title->SetColor(Color(1, 1, 1, 0));
    for (size_t i = 0; i < rects.size(); ++i) rects[i]->SetAnchoredPosition(from[i]);
    GetNode()->SetActive(true);
    // Everything starts after 0.2 seconds: the room is fully shown at 0.4, the titles have faded
    // in and slid into place at 0.7.
    Tween sequence = Tween::Sequence(this).Id(kTweens).Insert(0.2f, Tween::Fade(CGRoot, 1, 0.2f));
    for (size_t i = 0; i < rects.size(); ++i) {
      sequence.Insert(0.2f, Tween::Fade(titles[i], 1, 0.5f)).Insert(0.2f, Tween::AnchorPosX(rects[i], toX[i], 0.5f));
    }
  }
  SetButtonsInteractable(true);
  ReportLoaded();
  // The exchange clears the flag as it is read, so one jump opens the music page once. It comes
  // after the buttons are enabled, as the click handler disables them again.
  if (std::exchange(GameDataCache::Instance().JumpToMusic, false)) OnBtnBtnPlayBackClick(true);
}

void MyRoomView::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : {BtnFiles, BtnBookshelf, BtnPlayBack, BtnCollection}) {
    button->SetInteractable(interactable);
  }
}

void MyRoomView::FadeOutThen(const char* scene) {
  // The scene name is held as a bare pointer until the fade ends, so it must live that long; both
  // callers pass literals. Hiding the panel also makes the next OpenView play the entrance again.
  Tween::Fade(CGRoot, 0, 0.3f).OnComplete(this, [this, scene] {
    GetNode()->SetActive(false);
    // The top bar may have taken the player elsewhere during the fade; that way out is theirs.
    if (GameMediator::Shown<MyRoomSceneController>()) NotificationHandler::Send(scene);
  });
}

void MyRoomView::OnBtnFilesClick() {
  SetButtonsInteractable(false);
  FadeOutThen("ChangeFileScene");
}

void MyRoomView::OnBtnCollectionClick() {
  SetButtonsInteractable(false);
  // The board shows the player's own collection.
  Model().FriendData()->TempCollection.reset();
  FadeOutThen("ChangeCollectionScene");
}

void MyRoomView::OnBtnBookshelfClick() {
  // The buttons stay off while the request runs; the shelf itself is opened by the mediator when
  // the reply arrives.
  SetButtonsInteractable(false);
  NotificationHandler::Send("GetUserMyroomDiarys");
}

void MyRoomView::OnBtnBtnPlayBackClick(bool openMusic) {
  SetButtonsInteractable(false);
  if (auto* root = GameMediator::Shown<MyRoomSceneController>()) root->LoadPanel("PlayBackView", {openMusic});
}

void MyRoomView::OnPanelClose() {
  UIPanel::OnPanelClose();
  GetNode()->SetActive(false);
  isClosing = false;
}

}  // namespace velkars
