/*
 * Puts a room on screen and moves its avatars between roaming and talking. ShowRoom drops the last
 * talk, lets the editor build the layout, which also updates the free cells and the drawing
 * layers, and then fills the avatar slots; placing avatars and starting a talk draw from those
 * free cells, so they come later. A talk runs from CheckAVGorConversation through OnAvg and
 * PlayDialog to OnEndDialog, sharing dollstring, avatar_main and avatar_sec. Its cells are kept in
 * avgrlist, which PlaceRandomAvatars respects.
 */
#include "dorm/room/RoomController.h"
#include "dorm/story/RoomCollect.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "dorm/DormSceneRoot.h"
#include "dorm/avatars/PathFinderProxy.h"
#include "dorm/avatars/RoomAvatar.h"
#include "dorm/room/RoomCell.h"
#include "dorm/room/RoomEditor.h"
#include "dorm/room/RoomOperate.h"
#include "dorm/story/RoomCollect.h"
#include "dorm/views/RoomMainView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "model/dorm/DormDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(RoomController);

namespace {

DormDataProxy& RoomDorm() { return *Model().RoomData(); }
int DrawIndex(size_t count) { return Random::Shared().Range(0, static_cast<int>(count)); }

}  // namespace

void RoomController::Bind(Binder& bind) {
  BIND(bind, Grid, Editor, Avatars, Bubbles, AVGItemManager, EventListener, MoveRoot, ScaleRoot, AvatarRoot);
}

void RoomController::Init() {
  Grid->InitCellProxy();
  RoomEditor::Instance = Editor;
  for (RoomOperateBehaviour* state : RoomOperateBehaviour::AllOf(*EventListener)) {
    state->FSMAnimator = EventListener;
    state->MoveRoot = MoveRoot;
    state->ScaleRoot = ScaleRoot;
  }
  InitAvatars();
  // A screen narrower than 16:9 sees the whole room, between the buttons at its sides, from further away.
  const float zoom = std::clamp(Camera::Main()->Aspect() / (16.f / 9.f), 0.5f, 1.f);
  // At 4:3 the ratio is 1.333 / 1.778, so the room is scaled to 0.75. Screens wider than 16:9 stay
  // at 1, and very narrow ones stop at 0.5.
  ScaleRoot->SetLocalScale(Vec3(zoom, zoom, 1));
  // Set last, so that code which tests Instance, such as the editor's OnLoadRoom, finds none until
  // the wiring is done.
  Instance = this;
}

void RoomController::InitAvatars() {
  for (size_t i = 0; i < Avatars.size(); ++i) {
    RoomAvatar& avatar = *Avatars[i];
    avatar.Index = static_cast<int>(i);
    avatar.ResetAvatar();
    avatar.DataSet = false;
  }
}

RoomAvatar* RoomController::AvatarAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(Avatars.size())) return nullptr;
  RoomAvatar* avatar = Avatars[slot].Get();
  return avatar && avatar->DataSet ? avatar : nullptr;
}

// A pair left over from the last room stands nowhere in this one.
void RoomController::ClearConversation() {
  for (const Ref<RoomAvatar>& avatar : Avatars) {
    avatar->Locked = avatar->InAvg = false;
    avatar->Free = true;
  }
  AVGItemManager->DisableAVGItem();
  dollstring = nullptr;
  avatar_main = avatar_sec = nullptr;
  // These are indices into the grid's free list, which the next layout changes, so old ones would
  // reserve the wrong cells.
  avgrlist.clear();
  for (int slot = 0; slot < kAvatarCount; ++slot) PathFinderProxy::Instance().ResetOverLimit(slot);
}

void RoomController::ShowRoom(const RoomData& room) {
  ClearConversation();
  Editor->OnLoadRoom(room.RoomInfo);
  for (int slot = 0; slot < kAvatarCount && slot < static_cast<int>(Avatars.size()); ++slot) {
    RoomAvatar& avatar = *Avatars[slot];
    avatar.Graph().SetBool("Reset", true);
    // With two dolls in the list, slots 0 and 1 are filled and the others lose DataSet; AvatarAt
    // then returns null for them and PlaceRandomAvatars hides them.
    avatar.DataSet = slot < static_cast<int>(room.CharInfoList.size());
    if (avatar.DataSet) avatar.SetAvatar(room.CharInfoList[slot].first, room.CharInfoList[slot].second);
  }
}

void RoomController::LoadRoom() {
  ShowRoom(RoomDorm().PlayerRoomData);
  if (DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>()) root->MainView()->OnLoadRoom();
}

// The avatars are moved aside and reset before the room changes under them. They are activated
// only after ShowRoom, because ActivateAvatars(true) reads the DataSet it has just written, and
// placed last, from the new room's free cells.
void RoomController::LoadFriendRoom() {
  HideAvatar(true);
  ActivateAvatars(false);
  ShowRoom(RoomDorm().VisitRoomData);
  Editor->ResetRoom();
  ActivateAvatars(true);
  HideAvatar(false);
  PlaceRandomAvatars();
}

void RoomController::HideAvatar(bool hide) {
  Vec3 at = AvatarRoot->LocalPosition();
  at.x = hide ? 5000 : 0;
  AvatarRoot->SetLocalPosition(at);
}

void RoomController::ActivateAvatars(bool active) {
  for (const Ref<RoomAvatar>& each : Avatars) {
    RoomAvatar& avatar = *each;
    if (!active) {
      avatar.InReset = true;
      avatar.Graph().SetBool("Reset", true);
      continue;
    }
    avatar.CurrentTween.Kill();
    // The entry is released while TargetEntryPoint and TargetFurniture still name it; the next
    // lines clear both.
    avatar.ReleaseEntry();
    avatar.TargetEntryPoint = -1;
    avatar.PathRoot = nullptr;
    avatar.TargetFurniture = nullptr;
    avatar.TargetAvatar = nullptr;
    avatar.InReset = !avatar.DataSet;
    avatar.Graph().SetBool("Reset", !avatar.DataSet);
  }
}

void RoomController::PlaceRandomAvatars() {
  const auto& free = Grid->FreeCellList;
  std::vector<int> used;
  bool warned = false;
  for (const Ref<RoomAvatar>& each : Avatars) {
    RoomAvatar& avatar = *each;
    if (!avatar.DataSet) {
      avatar.SetHidePosition();
      continue;
    }
    // A talking pair already got its cells from OnAvg.
    if (avatar.InAvg) continue;
    const auto taken = [&](int index) {
      return std::ranges::count(used, index) > 0 || std::ranges::count(avgrlist, index) > 0;
    };
    int open = 0;
    for (int i = 0; i < static_cast<int>(free.size()); ++i) open += taken(i) ? 0 : 1;
    // The redraw loop below ends only if some index is still open, so they are counted first. With
    // three free cells, index 0 used and 1 and 2 in avgrlist, the count is 0 and the avatar is
    // hidden instead.
    if (open < 1) {
      if (!std::exchange(warned, true)) Toast(RoomText("NotEnoughSpace"));
      // From here on the slot counts as empty, until ShowRoom fills it again.
      avatar.DataSet = false;
      avatar.SetHidePosition();
      continue;
    }
    int index = DrawIndex(free.size());
    while (taken(index)) index = DrawIndex(free.size());
    used.push_back(index);
    avatar.SetRandomPosition(index);
    avatar.Free = true;
    avatar.Graph().SetTrigger("Idle");
  }
}

void RoomController::CheckAVGorConversation() {
  dollstring = nullptr;
  avgrlist.clear();
  const auto& dolls = RoomDorm().PlayerRoomData.CharInfoList;
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const auto& [a, skinA] : dolls) {
    const RoomStringSet* lines = Lookup(RoomDorm().RoomStringDic, a);
    for (const auto& [b, skinB] : dolls) {
      // Pairs have an order: the first doll is the one with lines for the second. Two dolls with
      // lines for each other are listed both ways and so have twice the chance.
      if (b != a && lines && lines->DollStringDic.Find(b)) pairs.emplace_back(a, b);
    }
  }
  if (Grid->FreeCellList.size() < 2 || pairs.empty()) return;
  const auto& [a, b] = pairs[static_cast<size_t>(DrawIndex(pairs.size()))];
  RoomAvatar* main = nullptr;
  RoomAvatar* target = nullptr;
  for (const Ref<RoomAvatar>& avatar : Avatars) {
    if (!avatar->DataSet) continue;
    if (avatar->CharID == a) main = avatar.Get();
    if (avatar->CharID == b) target = avatar.Get();
  }
  // A doll on the list can lack an avatar, for example when PlaceRandomAvatars found no room for
  // it; then no talk starts.
  if (main && target) OnAvg(*main, *target, 1);
}

void RoomController::OnAvg(RoomAvatar& main, RoomAvatar& target, int avg) {
  avgrlist.clear();
  const auto& free = Grid->FreeCellList;
  const RoomCell* spot = nullptr;
  Ref<RoomCell> partner;
  for (int attempt = 0; attempt < 5 && !spot; ++attempt) {
    const int index = DrawIndex(free.size());
    const RoomCell& cell = *free[index];
    // The sum of x and y stays the same, which puts both neighbours level with the cell on screen.
    // Each must exist and be unblocked, though only the one at x + 1 is used: cell (0,5) fails
    // because (-1,6) is off the grid. After five failed draws the avatars are left as they were.
    Ref<RoomCell> p = Grid->GetCell(cell.PosX + 1, cell.PosY - 1);
    Ref<RoomCell> q = Grid->GetCell(cell.PosX - 1, cell.PosY + 1);
    if (!p || !q || p->IsBlocked || q->IsBlocked) continue;
    avgrlist.push_back(index);
    const auto found = std::ranges::find_if(free, [&p](const Ref<RoomCell>& each) { return each == p; });
    // The partner's cell is unblocked but need not be in the free list; its index is reserved only
    // when it is there.
    if (found != free.end()) avgrlist.push_back(static_cast<int>(found - free.begin()));
    spot = &cell;
    partner = p;
  }
  if (!spot) return;
  main.SetCellPos(*spot);
  target.SetCellPos(*partner);
  main.SetPosZ(spot->PosX, spot->PosY);
  target.SetPosZ(partner->PosX, partner->PosY);
  main.Locked = main.InAvg = target.Locked = target.InAvg = true;
  target.Free = false;
  // Read after SetCellPos has moved both, since the facing follows from where they now stand and
  // the animation names below are built from it.
  const bool mainOnLeft = main.GetNode()->LocalPosition().x < target.GetNode()->LocalPosition().x;
  main.Facing = mainOnLeft ? "R" : "L";
  target.Facing = mainOnLeft ? "L" : "R";
  // Any other value leaves the pair placed, locked and facing each other, without lines or a
  // bubble.
  if (avg != 1) return;
  const RoomStringSet* lines = Lookup(RoomDorm().RoomStringDic, main.CharID);
  dollstring = lines ? Lookup(lines->DollStringDic, target.CharID) : nullptr;
  target.SetAnimation(1, "hold" + target.Facing, true);
  main.SetAnimation(1, "hold" + main.Facing, true);
  avatar_main = &main;
  avatar_sec = &target;
  AVGItemManager->SetAVGItem(main, target, avg != 1);
}

void RoomController::PlayDialog() {
  if (!dollstring || !avatar_main) return;
  AVGItemManager->DisableAVGItem();
  RoomAvatar& main = *avatar_main;
  main.ClearState();
  main.ShowDialog(dollstring->Content);
  // The name is the line's Anim plus the facing, so "talk" becomes "talkR" for a doll that faces
  // right. Completion of this animation is what leads to OnEndDialog and frees the pair.
  main.SetAnimation(1, dollstring->Anim + main.Facing, false)->Completed.Connect(this, [this] { OnEndDialog(); });
}

void RoomController::OnEndDialog() {
  AVGItemManager->DisableAVGItem();
  for (const Ref<RoomAvatar>& each : {avatar_main, avatar_sec}) {
    if (!each) continue;
    each->Locked = each->InAvg = false;
    each->Free = true;
    each->RollBehaviour();
  }
}

// Compares with the destination of every avatar, so a caller's own destination also counts as
// taken.
bool RoomController::CheckDestination(GridPoint point) const {
  for (const Ref<RoomAvatar>& avatar : Avatars) {
    if (avatar->Destination == point) return false;
  }
  return true;
}

void RoomController::UpdateFurnitureLayers() {
  FurnitureLayer.clear();
  for (const Ref<RoomFurniture>& piece : Editor->FurnitureList) {
    const bool onFloor = piece->finfo && piece->finfo->Type == 0;
    const bool carpet = piece->finfo && !piece->finfo->CellInfo.empty() && piece->finfo->CellInfo.front().Carpet;
    // Wall pieces and carpets keep the fixed depths from SetPosition. A piece counts as a carpet
    // here by its first cell alone.
    if (!onFloor || carpet) continue;
    FurnitureSortTable entry;
    entry.Furniture = piece;
    entry.SetData(piece->Position.x, piece->Position.y);
    FurnitureLayer.push_back(entry);
  }
  // Stable, so pieces that compare equal keep their order in FurnitureList and do not swap depths
  // between updates.
  std::ranges::stable_sort(FurnitureLayer, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
  for (size_t k = 0; k < FurnitureLayer.size(); ++k) FurnitureLayer[k].Furniture->SetLayerZ(static_cast<int>(k) + 1);
  // Three pieces get the depths 5, 10 and 15, and this becomes 20, behind them all, since a
  // smaller depth is nearer.
  const int behindAll = 5 * static_cast<int>(FurnitureLayer.size()) + 5;
  for (auto& column : Grid->CellList)
    for (auto& cell : column)
      if (cell) cell->LayerZ = behindAll;
  // Goes from the rearmost piece to the nearest, so where rectangles overlap the nearest piece
  // writes last and wins.
  for (auto entry = FurnitureLayer.rbegin(); entry != FurnitureLayer.rend(); ++entry) {
    const RoomFurniture& piece = *entry->Furniture;
    const GridPoint extent = piece.FrontExtent();
    const int lastX = std::min(piece.Position.x + extent.x, CellProxy::kSize - 1);
    const int lastY = std::min(piece.Position.y + extent.y, CellProxy::kSize - 1);
    // Low x and y are at the front of the room. A piece at (4,6) with extent (1,2) gives its depth
    // to the cells with x from 0 to 5 and y from 0 to 8; cells that no piece reaches keep the
    // depth behind all.
    for (int i = 0; i <= lastX; ++i)
      for (int j = 0; j <= lastY; ++j) Grid->CellList[i][j]->LayerZ = piece.LayerZ;
  }
}

// Gives the depth that UpdateFurnitureLayers writes into a floor cell, but from the table: the
// first match from the front is the same piece that wrote last there.
int RoomController::GetFurnitureLayer(int x, int y) const {
  for (const FurnitureSortTable& entry : FurnitureLayer) {
    if (entry.Furniture->CheckFront(x, y)) return entry.Furniture->LayerZ;
  }
  return 5 * static_cast<int>(FurnitureLayer.size()) + 5;
}

// Heights are compared without their sign, so a PosZ of -2 matches a piece at z 2 if the rest
// agrees.
bool RoomController::CheckFp(const RoomFurniturePosition& placement, const RoomFurniture& piece) {
  return placement.FurID == piece.FurID && placement.PosX == piece.Position.x && placement.PosY == piece.Position.y &&
         std::abs(placement.PosZ) == std::abs(piece.Position.z) && placement.Dir == piece.Direction;
}

// The piece's bubble tells, as it tells the collect-all button.
bool RoomController::IsProductReady(const RoomFurniture& piece) const {
  DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>();
  return root && root->MainView()->Collect().IsReady(piece);
}

void RoomController::OpenMusicPlayer() {
  if (DormSceneRoot* root = GameMediator::Shown<DormSceneRoot>()) root->OpenMusicPlayer();
}

}  // namespace velkars
