/*
 * Shows bubbles over the dorm room and the list of room stories. The manager matches the room's
 * producing furniture with the stored start times and makes a bubble for each match; a bubble then
 * follows its piece on screen and counts down by the server's clock. The manager reads the state
 * of its bubbles to switch the button that collects everything and to name the placements that are
 * ready. The story window draws its cards anew on opening and after a story has been played.
 */
#include "dorm/story/RoomCollect.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/avatars/RoomAvatar.h"
#include "dorm/room/RoomController.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomFurniture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "story/player/AVGManager.h"

namespace velkars {

REGISTER_COMPONENT(RoomAVGItemManager);
REGISTER_COMPONENT(RoomCollectItem);
REGISTER_COMPONENT(RoomCollectManager);
REGISTER_COMPONENT(RoomAVGCard);
REGISTER_COMPONENT(RoomAVGListWindow);

namespace {

DormDataProxy& RoomCollectDorm() { return *Model().RoomData(); }

}  // namespace

// One bubble.

// The talk bubble.

void RoomAVGItemManager::Bind(Binder& bind) { BIND(bind, AVGTarget, AVGItem, CanvasRect, ImgAVG, IconSprites); }

void RoomAVGItemManager::SetAVGItem(const RoomAvatar& avatar1, const RoomAvatar& avatar2, bool isAVG) {
  ImgAVG->SetSprite(IconSprites.at(isAVG ? 0 : 1));
  ImgAVG->SetNativeSize();
  const Vec3 a = avatar1.GetNode()->Position(), b = avatar2.GetNode()->Position();
  // Halfway between the two along x only, with the height and depth of the first: x of 2 and 6
  // gives 4.
  AVGTarget->SetPosition(Vec3(a.x + (b.x - a.x) * 0.5f, a.y, a.z));
  // Placed before it is shown, so it does not appear for a moment where the last talk was.
  Place();
  AVGItem->SetActive(true);
  trackenable = true;
}

void RoomAVGItemManager::DisableAVGItem() {
  trackenable = false;
  AVGItem->SetActive(false);
}

void RoomAVGItemManager::OnLateFrame() {
  if (trackenable) Place();
}

void RoomAVGItemManager::Place() {
  const Vec3 screen = Camera::Main()->WorldToScreenPoint(AVGTarget->Position());
  // When the point cannot be mapped into the canvas, the bubble keeps its last place.
  if (const auto local = Canvas::ScreenToLocal(*CanvasRect, Vec2(screen))) AVGItem->SetAnchoredPosition(*local);
}

void RoomCollectItem::Bind(Binder& bind) { BIND(bind, TimerRoot, GetRoot, TxtTimer); }

void RoomCollectItem::SetData(RoomFurniture& furniture, int64_t started) {
  rf = &furniture;
  // SetState ignores a state that is already set, so this reset makes sure the first call switches
  // both roots, even on a bubble used before.
  state = kUnshown;
  const ItemRoom* item = Model().ItemData()->GetItemRoom(furniture.FurID);
  // The start is in milliseconds and the interval in seconds: a start of 1,000,000 with an
  // interval of 600 is due at 1,600,000. The 64-bit factor keeps long intervals from overflowing.
  targettime = started + int64_t{item ? item->ProduceInterval : 0} * 1000;
  countdown = targettime - ServerTime();
  SetState(countdown < 0 ? kReady : kCounting);
  if (state == kCounting) TxtTimer->SetText(TimerText(countdown));
  track = true;
  Place();
}

// The early return lets OnLateFrame call this every frame without touching the nodes.
void RoomCollectItem::SetState(int s) {
  if (s == state) return;
  TimerRoot->SetActive(s == kCounting);
  GetRoot->SetActive(s == kReady);
  state = s;
}

// Shows the largest unit alone and drops the rest: 5,400,000 ms reads as 1 hour, 150,000 ms as 2
// minutes and 45,000 ms as 45 seconds.
std::string RoomCollectItem::TimerText(int64_t t) {
  const int64_t s = t / 1000;
  if (t > 3600999) return FormatText("{0}" + RoomText("Hr"), s / 3600);
  if (t >= 61000) return FormatText("{0}" + RoomText("Min"), s % 3600 / 60);
  return FormatText("{0}" + RoomText("Sec"), s % 3600 % 60);
}

void RoomCollectItem::OnLateFrame() {
  if (!track || !rf) return;
  // Read from the server's clock each frame: frame times summed in whole milliseconds run slow.
  countdown = targettime - ServerTime();
  if (countdown < 1) {
    SetState(kReady);
  } else {
    SetState(kCounting);
    TxtTimer->SetText(TimerText(countdown));
  }
  Place();
}

// Needs rf to be set and the bubble to have a parent, because the position is worked out in the
// parent's space. The bubble sits 120 units above the piece's own point.
void RoomCollectItem::Place() {
  const Vec3 screen = Camera::Main()->WorldToScreenPoint(rf->GetNode()->Position());
  // The manager's area holds the bubbles.
  if (const auto local = Canvas::ScreenToLocal(*GetNode()->Parent(), Vec2(screen)))
    GetNode()->SetAnchoredPosition(*local + Vec2(0, 120));
}

// The bubbles of the room.

void RoomCollectManager::Bind(Binder& bind) {
  BIND(bind, CollectObj);
  // The main view's button, which the view hands over when it opens.
  BIND_OPTIONAL(bind, BtnGetAll);
}

void RoomCollectManager::ClearItems() {
  // Stops OnFrame from judging the button by a list that is being emptied; LoadItems sets it again
  // once the new list is complete.
  itemset = false;
  CollectDic.clear();
  GetNode()->DestroyChildren();
}

void RoomCollectManager::LoadItems() {
  ClearItems();
  const RoomData& room = RoomCollectDorm().PlayerRoomData;
  for (const Ref<RoomFurniture>& piece : RoomEditor::Instance->FurnitureList) {
    const ItemRoom* item = Model().ItemData()->GetItemRoom(piece->FurID);
    if (!item || item->ProduceInterval < 1) continue;
    for (const auto& [placement, started] : room.CollectInfoDic) {
      // Pieces are matched by placement, since several in the room can share a FurID. The break
      // below leaves at most one bubble per piece, and a piece without a record gets none.
      if (!RoomController::CheckFp(*placement, *piece)) continue;
      auto* bubble = CollectObj.Instantiate<RoomCollectItem>(GetNode());
      bubble->GetNode()->SetName("Collect" + piece->FurID);
      bubble->SetData(*piece, started);
      CollectDic.push_back(bubble);
      break;
    }
  }
  itemset = true;
}

bool RoomCollectManager::AnyReady() const {
  return std::ranges::any_of(
      CollectDic, [](const Ref<RoomCollectItem>& bubble) { return bubble->state == RoomCollectItem::kReady; });
}

void RoomCollectManager::OnFrame() {
  if (!itemset) return;
  const int ready = AnyReady() ? 1 : 0;
  // The button is touched only when readiness changes. BtnGetAll must have been handed over before
  // LoadItems lets this method run.
  if (ready == btnstate) return;
  btnstate = ready;
  BtnGetAll->SetInteractable(ready == 1);
}

bool RoomCollectManager::IsReady(const RoomFurniture& piece) const {
  return std::ranges::any_of(CollectDic, [&piece](const Ref<RoomCollectItem>& bubble) {
    // Compares the piece itself, not its FurID, so two of the same kind are told apart. A piece
    // without a bubble is never ready.
    return bubble->rf.Get() == &piece && bubble->state == RoomCollectItem::kReady;
  });
}

std::vector<RoomFurniturePosition> RoomCollectManager::ReadyPlacements() const {
  std::vector<RoomFurniturePosition> ready;
  for (const Ref<RoomCollectItem>& bubble : CollectDic) {
    if (bubble->state == RoomCollectItem::kReady && bubble->rf) ready.push_back(PlacementOf(*bubble->rf));
  }
  return ready;
}

// Room stories.

void RoomAVGCard::Bind(Binder& bind) { BIND(bind, BtnCard, ImgIcon, ImgNew, TxtTitle, OnBtnCard); }

void RoomAVGCard::SetData(RoomStoryData& story) {
  // The card keeps a pointer to the story, which therefore has to outlive the card.
  storydata = &story;
  GetNode()->SetName(story.StoryID);
  ImgIcon->SetSprite(ResMgr::GetIconOther("RoomStory_" + story.StoryID, "icon_room"));
  ImgNew->SetActive(!story.Checked);
  TxtTitle->SetText(story.StoryName);
}

void RoomAVGCard::OnBtnCard() {
  if (!storydata) return;
  // The callback works from the id it is given and captures nothing of the card, because
  // LoadAvgCard destroys the cards, this one included. Marking the story as read comes first, so
  // the redrawn list no longer shows it as new.
  AVGManager::Instance->LoadAVG(storydata->StoryID, [](const std::string& id) {
    if (RoomCollectDorm().StoryDic.contains(id)) RoomCollectDorm().ReadStory(id);
    if (DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>()) root->AVGWindow->LoadAvgCard();
  });
}

void RoomAVGListWindow::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ContentRoot, avgobj, CloseView);
}

void RoomAVGListWindow::OpenView() {
  TopBarManager::Instance().HideTopBar();
  LoadAvgCard();
  Present({this, &RoomAVGListWindow::CloseView});
}

void RoomAVGListWindow::LoadAvgCard() {
  ContentRoot->DestroyChildren();
  std::vector<std::string> shown;
  for (RoomStoryData* story : RoomCollectDorm().GetAllAVGData()) {
    // A story listed more than once gets one card, at its first place: A, B, A gives A and B.
    if (std::ranges::find(shown, story->StoryID) != shown.end()) continue;
    avgobj.Instantiate<RoomAVGCard>(ContentRoot.Get())->SetData(*story);
    shown.push_back(story->StoryID);
  }
}

// Undoes OpenView, which also hands this method to Present, so the top bar hidden there comes back
// here.
void RoomAVGListWindow::CloseView() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

}  // namespace velkars
