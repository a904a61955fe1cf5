/*
 * Lets the player place bombs in rooms or bridges between them, and sends the choice. OpenView
 * picks the mode from the item's id and gathers the usable rooms or gaps, SceneClick edits
 * SelectList and TmpDic, and UpdateSceneData refreshes the count and button. TmpDic maps a room to
 * its bomb count in bomb mode, but a reachable room to its wall in bridge mode, so code reading it
 * must respect CurMode. CloseView restores the map and can pass the placed bombs to BombEnemy. A
 * second component animates the backdrop while enabled.
 */
#include "roguelike/map/RoguelikeSetMode.h"

#include <algorithm>

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/UserRoguelike.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueMapRoom.h"
#include "roguelike/map/RogueMapWall.h"
#include "roguelike/map/RogueRes.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_SetMode);
REGISTER_COMPONENT(Roguelike_SetMode_BackGround);

namespace {

constexpr int kBombEdit = 3, kBridgeEdit = 4;
constexpr int kOpening = -9;  // UpdateBridgeMode's call on opening: the rooms that can start a bridge are listed.

// Null for an index outside the map, for an empty cell and for a cell that holds no room, so
// callers can pass a wall's index without checking first.
RogueMapRoom* RoomAt(int index) {
  const auto& cells = RogueMap().MapDataList;
  if (index < 0 || index >= static_cast<int>(cells.size()) || !cells[index]) return nullptr;
  return cells[index]->GetNode()->Get<RogueMapRoom>();
}

RogueMapWall* WallAt(int index) {
  const auto& cells = RogueMap().MapDataList;
  if (index < 0 || index >= static_cast<int>(cells.size()) || !cells[index]) return nullptr;
  return cells[index]->GetNode()->Get<RogueMapWall>();
}

}  // namespace

// Repeats a room once per bomb, in the order the rooms were chosen. Rooms {12, 7} with counts 12:1
// and 7:2 give "12,7,7"; a room without a count adds nothing.
std::string RogueSetChoice::BombList(const std::vector<int>& rooms, const OrderedMap<int, int>& counts) {
  std::vector<std::string> listed;
  for (const int room : rooms) {
    for (int bomb = 0; bomb < counts.ValueOr(room, 0); ++bomb) listed.push_back(std::to_string(room));
  }
  return Join(listed, ",");
}

std::string RogueSetChoice::BridgeList(const std::vector<int>& walls) {
  std::vector<std::string> listed;
  for (const int wall : walls) listed.push_back(std::to_string(wall));
  return Join(listed, ",");
}

void Roguelike_SetMode::Bind(Binder& bind) {
  BIND(bind, Title, Item_Icon, Button_Set, MaxCount, CurCount, ItemName, UseSprite, CurPanel, ModeColor, SendSetData);
}

void Roguelike_SetMode::Init() {
  GetNode()->SetActive(false);
  CurPanel->SetAlpha(0);
}

int Roguelike_SetMode::BombCount() const {
  int count = 0;
  for (const auto& [room, bombs] : TmpDic) count += bombs;
  return count;
}

// Reads the number after the first colon of the item's Operation: "x:3" gives 3. Without an item
// or a colon the power is 0.
int Roguelike_SetMode::BombPower() const {
  if (!Item_Data) return 0;
  const std::vector<std::string> parts = Split(Item_Data->Operation, ':');
  return parts.size() > 1 ? ParseInt(parts[1]) : 0;
}

bool Roguelike_SetMode::InUse(const RogueMapRoom& room) const {
  return std::ranges::any_of(CurUseRoomList, [&room](const Ref<RogueMapRoom>& each) { return each.Get() == &room; });
}

void Roguelike_SetMode::OpenView(std::function<void()> Before, std::shared_ptr<UserRoguelikeItem> SetItem) {
  BeforeBack = std::move(Before);
  GetNode()->SetActive(true);
  key_.Take({this, [this] { CloseView(); }});
  RogueUI().MyTopBar()->SetTopBar(RogueLikeTopBar::SetMode, {this, [this] { CloseView(); }});
  RogueMap().ChangeSetMode(true);
  Item_User = std::move(SetItem);
  Item_Data = Item_User ? Lookup(Model().RoguelikeData()->RoguelikeItemKeyDic, Item_User->Itemid) : nullptr;
  // A closing may still be running from the last use. Left alive, its delayed call would end the
  // edit mode just entered and its completion would hide the panel again.
  Anim_OpenView.Kill();
  Anim_TimeEvent.Kill();
  CurPanel->SetAlpha(0);
  CurPanel->GetNode()->SetAnchoredPosition({-114.7f, -130});
  Anim_OpenView = Tween::Sequence(this)
                      .Insert(0.25f, Tween::Fade(CurPanel, 1, 0.5f))
                      .Insert(0.25f, Tween::AnchorPosY(CurPanel->GetNode(), 7.6f, 0.5f));
  CurUseRoomList.clear();
  CurUseWallList.clear();
  SelectList.clear();
  TmpDic.clear();
  if (!Item_User || !Item_Data) return UpdateSceneData();
  Item_Icon->SetSprite(RogueMap().ResRoot->GetIconRes(Item_Data->Icon));
  ItemName->SetText(Item_Data->Name);
  MaxCount->SetText(std::to_string(Item_User->Number));
  const auto rooms = [] {
    std::vector<RogueMapRoom*> all;
    for (const Ref<RoguelikePoint>& cell : RogueMap().MapDataList) {
      if (auto* room = cell ? cell->GetNode()->Get<RogueMapRoom>() : nullptr) all.push_back(room);
    }
    return all;
  }();
  if (Item_User->Itemid.starts_with(RogueMapControl::Item_Bomb)) {
    CurMode = kBomb;
    Title->SetSprite(UseSprite.at(0));
    // ChangeEditMode answers whether the room can take a bomb, and the rooms that say yes become
    // the clickable ones.
    for (RogueMapRoom* room : rooms) {
      if (room->ChangeEditMode(kBombEdit)) CurUseRoomList.emplace_back(room);
    }
  } else if (Item_User->Itemid.starts_with(RogueMapControl::Item_Bridge)) {
    CurMode = kBridge;
    Title->SetSprite(UseSprite.at(1));
    for (RogueMapRoom* room : rooms) room->ChangeEditMode(kBridgeEdit);
    const std::vector<int>& grid = RogueMap().CurMapData;
    const int width = RogueMap().Map_Width;
    // The sign is tested first because a negative end can't index the grid.
    const auto entered = [&grid](int room) {
      return room >= 0 && (grid[room] == RogueMapGrid::Room_Enter || grid[room] == RogueMapGrid::Room_Build);
    };
    for (int cell = 0; cell < static_cast<int>(grid.size()); ++cell) {
      // Of the void cells, those with both row and column odd are passed over. In a grid 9 wide,
      // cell 10 lies at row 1, column 1 and is skipped, while cell 11 at row 1, column 2 is
      // examined.
      if (grid[cell] != RogueMapGrid::VoidSpace || ((cell / width) % 2 == 1 && (cell % width) % 2 == 1)) continue;
      // A gap is usable only if it joins exactly two rooms and both are entered or built. The pair
      // is kept with the wall, so later steps need not look it up again.
      const std::vector<int> ends = RogueMap().GetWallLinkRoom(cell);
      if (ends.size() == 2 && entered(ends[0]) && entered(ends[1])) CurUseWallList.Set(cell, ends);
    }
    UpdateBridgeMode(kOpening);
  }
  UpdateSceneData();
}

// Has two states. A negative index means no first room is chosen, and the rooms that can start a
// bridge light up; a room's index shows the bridges possible from there and lights their far ends.
// Chosen walls are skipped in both, so laid bridges keep their look.
void Roguelike_SetMode::UpdateBridgeMode(int RoomIndex) {
  TmpDic.clear();
  const auto chosen = [this](int wall) { return std::ranges::count(SelectList, wall) > 0; };
  if (RoomIndex < 0) {
    std::vector<int> starts;
    for (const auto& [wall, ends] : CurUseWallList) {
      if (chosen(wall)) continue;
      if (RogueMapWall* bridge = WallAt(wall)) bridge->SetPreview(false);
      // Comes after SetPreview so that old previews vanish even when all owned bridges are laid.
      // The starts then stay empty and no room lights up.
      if (static_cast<int>(SelectList.size()) >= Item_User->Number) continue;
      for (const int end : ends) {
        if (std::ranges::count(starts, end) == 0) starts.push_back(end);
      }
    }
    // The room list is filled on opening alone, while SelectList is empty and the starts are
    // therefore complete. Later calls with -1 change only the lights, so no room is listed twice.
    if (RoomIndex == kOpening) {
      for (const int start : starts) {
        if (RogueMapRoom* room = RoomAt(start)) CurUseRoomList.emplace_back(room);
      }
      CurSelectRoom = -1;
    }
    for (const Ref<RogueMapRoom>& room : CurUseRoomList) {
      room->SelectTip->GetNode()->SetActive(false);
      room->SelectEffect->SetEnabled(std::ranges::count(starts, room->Index) > 0);
    }
    return;
  }
  for (const auto& [wall, ends] : CurUseWallList) {
    if (chosen(wall) || std::ranges::count(ends, RoomIndex) == 0) continue;
    // Keyed by the far room, so the second click finds its wall directly. If wall 21 joins rooms
    // 20 and 22 and room 20 was clicked, TmpDic gets 22 -> 21.
    TmpDic.Set(ends[0] == RoomIndex ? ends[1] : ends[0], wall);
    // A gap may have no object on the map yet, so one is created before its wall is looked up and
    // dressed as a bridge.
    if (!WallAt(wall)) RogueMap().CreateNewPoint(wall);
    RogueMapWall* bridge = WallAt(wall);
    if (!bridge) continue;
    bridge->UpdateStatus(RogueMapGrid::Wall_Show);
    bridge->SetItemInfo(ModeColor.at(1), Item_Icon->GetSprite());
    bridge->ChangeSkin("Bridge_" + Item_Data->Icon);
  }
  for (const auto& [wall, ends] : CurUseWallList) {
    if (chosen(wall)) continue;
    if (RogueMapWall* bridge = WallAt(wall)) bridge->SetPreview(std::ranges::count(ends, RoomIndex) > 0);
  }
  for (const Ref<RogueMapRoom>& room : CurUseRoomList) {
    const bool first = room->Index == RoomIndex;
    room->SelectTip->GetNode()->SetActive(first);
    room->SelectEffect->SetEnabled(!first && TmpDic.contains(room->Index));
  }
}

// In bridge mode a click picks a first room, cancels it, lays a bridge or takes one back, and Add
// is ignored. In bomb mode a plain click puts the first bomb in a room or clears the room, and Add
// puts one more bomb where there already is one.
void Roguelike_SetMode::SceneClick(RoguelikePoint* ClickPoint, bool Add) {
  if (!ClickPoint || !Item_User) return;
  const int index = ClickPoint->Index;
  if (CurMode == kBridge) {
    auto* room = ClickPoint->GetNode()->Get<RogueMapRoom>();
    if (std::ranges::count(SelectList, index) > 0) {
      // Erased before the update, because UpdateBridgeMode skips walls still in SelectList and
      // counts them against the number owned. Afterwards the gap can be offered again.
      std::erase(SelectList, index);
      UpdateBridgeMode(CurSelectRoom);
      if (RogueMapWall* bridge = WallAt(index)) {
        bridge->ShowTip(false);
        bridge->CreateOrDestory(false);
      }
    } else if (room && InUse(*room)) {
      if (CurSelectRoom < 0) {
        // Only a lit room can be the first one. With no bridges left none is lit, and the click
        // changes nothing.
        if (room->SelectEffect->IsEnabled()) {
          CurSelectRoom = index;
          UpdateBridgeMode(index);
        }
      } else if (index == CurSelectRoom) {
        CurSelectRoom = -1;
        UpdateBridgeMode(-1);
      } else if (const int* wall = TmpDic.Find(index)) {
        const int laid = *wall;
        // Recorded before UpdateBridgeMode(-1), which empties TmpDic and must already see this
        // wall as chosen when it works out the next starts.
        SelectList.push_back(laid);
        if (RogueMapWall* bridge = WallAt(laid)) {
          bridge->SetPreview(false);
          bridge->ShowTip(true);
          bridge->CreateOrDestory(true);
        }
        CurSelectRoom = -1;
        UpdateBridgeMode(-1);
      }
    }
    return UpdateSceneData();
  }
  if (CurMode != kBomb) return UpdateSceneData();
  auto* room = ClickPoint->GetNode()->Get<RogueMapRoom>();
  if (!room) return UpdateSceneData();
  if (Add) {
    // The limit covers the sum over all rooms: with 3 bombs owned and 2 + 1 placed, another is
    // refused.
    if (BombCount() >= Item_User->Number || !TmpDic.contains(index)) return UpdateSceneData();
    const int count = ++TmpDic[index];
    room->ShowSetModeTip(true, count);
  } else if (InUse(*room)) {
    // Takes back all the room's bombs at once. TmpDic and SelectList must change together, since
    // BombList walks the one and reads its counts from the other.
    if (TmpDic.contains(index)) {
      TmpDic.erase(index);
      std::erase(SelectList, index);
      room->ShowSetModeTip(false, 0);
    } else if (room->SelectEffect->IsEnabled()) {
      TmpDic.Set(index, 1);
      SelectList.push_back(index);
      room->ShowSetModeTip(true, 1);
    }
  }
  ClickBombUse();
  UpdateSceneData();
}

void Roguelike_SetMode::ClickBombUse() {
  // Once the last bomb is placed, all the lights go out, and they return for the free rooms when a
  // bomb is taken back. SceneClick relies on these lights to refuse a first bomb.
  const bool more = BombCount() < Item_User->Number;
  for (const Ref<RogueMapRoom>& room : CurUseRoomList) {
    room->SelectEffect->SetEnabled(more && !TmpDic.contains(room->Index));
  }
}

void Roguelike_SetMode::UpdateSceneData() {
  CurCount->SetText(std::to_string(CurMode == kBridge ? static_cast<int>(SelectList.size()) : BombCount()));
  rogue_base::GreyOwnCaption(*Button_Set);
  Button_Set->SetInteractable(!SelectList.empty());
  // UseSprite holds the two titles at 0 and 1, then the button faces: 2 and 3 for bombs, 4 and 5
  // for bridges. The second of each pair is for an empty choice.
  const int face = (CurMode == kBridge ? 4 : 2) + (SelectList.empty() ? 1 : 0);
  Button_Set->Background()->SetSprite(UseSprite.at(face));
}

void Roguelike_SetMode::SendSetData() {
  // Disabled before sending, so a second press can't send the same choice again. UpdateSceneData
  // enables it once more while something is chosen.
  Button_Set->SetInteractable(false);
  const RoguelikeMap* map = RogueMap().SelectMap();
  if (!map || !Item_User) return;
  if (CurMode == kBomb) {
    NotificationHandler::Send("RoguelikeUseBomb",
                              {map->MapID, RogueSetChoice::BombList(SelectList, TmpDic), Item_User->Itemid});
  } else if (CurMode == kBridge) {
    NotificationHandler::Send("RoguelikeUseBridge",
                              {map->MapID, RogueSetChoice::BridgeList(SelectList), Item_User->Itemid});
  }
}

// Previews go first and the map is redrawn at once, while the edit mode ends a quarter of a second
// later and the rest waits for the panel's animation. BackMain chooses between the main scene and
// the caller's BeforeBack, and UseBomb counts only with BackMain.
void Roguelike_SetMode::CloseView(bool BackMain, bool UseBomb) {
  for (const auto& [wall, ends] : CurUseWallList) {
    if (RogueMapWall* bridge = WallAt(wall)) bridge->SetPreview(false);
  }
  RogueMap().DrawMap(true);
  Anim_OpenView.Kill();
  Anim_TimeEvent.Kill();
  Anim_TimeEvent = Tween::DelayedCall(this, 0.25f, Callback<>(this, [] {
                                        RogueMap().ChangeSetMode(false);
                                        for (const Ref<RoguelikePoint>& cell : RogueMap().MapDataList) {
                                          if (auto* room = cell ? cell->GetNode()->Get<RogueMapRoom>() : nullptr)
                                            room->ChangeEditMode(0);
                                        }
                                      }));
  // The bombs and their rooms go with the closing; the next opening starts afresh.
  const int power = BombPower();
  OrderedMap<int, int> bombs = TmpDic;
  // The fade and slide end at 0.5 seconds. The empty call at 0.75 stretches the sequence, so its
  // completion comes well after the edit mode was left at 0.25.
  Anim_OpenView = Tween::Sequence(this)
                      .Insert(0, Tween::Fade(CurPanel, 0, 0.5f))
                      .Insert(0, Tween::AnchorPosY(CurPanel->GetNode(), -130, 0.5f))
                      .Insert(0.75f, Tween::DelayedCall(this, 0, nullptr))
                      .OnComplete(this, [this, BackMain, UseBomb, power, bombs = std::move(bombs)]() mutable {
                        Anim_OpenView = {};
                        Anim_TimeEvent = {};
                        // The key is given back and the view hidden before the next scene or
                        // callback runs, so neither finds this view still holding input.
                        key_.GiveBack();
                        GetNode()->SetActive(false);
                        if (!BackMain) {
                          if (BeforeBack) BeforeBack();
                          return;
                        }
                        RogueUI().SetMainScene();
                        if (UseBomb) RogueMap().BombEnemy(power, std::move(bombs));
                      });
}

// The backdrop.

void Roguelike_SetMode_BackGround::Bind(Binder& bind) { BIND(bind, BackGround, Layer_A, Layer_B); }

void Roguelike_SetMode_BackGround::OnEnable() {
  // Built on the first enable and reused afterwards. Anim_LoopBG stands for all three tweens here
  // and in OnDisable, so they must be created together.
  if (!Anim_LoopBG) {
    // The backdrop breathes by a thirteenth of its height.
    const Vec2 size = BackGround->SizeDelta();
    Anim_LoopBG = Tween::Sequence(this)
                      .Insert(0, Tween::SizeDelta(BackGround, {size.x, size.y + 13}, 2))
                      .Insert(2, Tween::SizeDelta(BackGround, size, 2))
                      .Loops(-1)
                      .KeepAlive();
    Anim_LayerA =
        Tween::Sequence(this).Insert(0, Tween::AnchorPosX(Layer_A->GetNode(), -1986.8f, 30).Ease(Ease::Linear));
    // Four fades out and in of 7.5 seconds each fill the 30-second slide exactly, so the alpha is
    // back at 1 when the loop restarts. Layer_B does the same with three of 5 seconds in 15.
    for (const float start : {0.0f, 7.5f, 15.0f, 22.5f}) {
      Anim_LayerA.Insert(start, Tween::Fade(Layer_A, 0.4f, 3.75f))
          .Insert(start + 3.75f, Tween::Fade(Layer_A, 1, 3.75f));
    }
    Anim_LayerA.Loops(-1).KeepAlive();
    Anim_LayerB =
        Tween::Sequence(this).Insert(0, Tween::AnchorPosX(Layer_B->GetNode(), -1679.03f, 15).Ease(Ease::Linear));
    for (const float start : {0.0f, 5.0f, 10.0f}) {
      Anim_LayerB.Insert(start, Tween::Fade(Layer_B, 0.4f, 2.5f)).Insert(start + 2.5f, Tween::Fade(Layer_B, 1, 2.5f));
    }
    Anim_LayerB.Loops(-1).KeepAlive();
  }
  Anim_LoopBG.Play();
  Anim_LayerA.Play();
  Anim_LayerB.Play();
}

// Pausing keeps each tween's position, so the backdrop goes on from there when it is enabled
// again.
void Roguelike_SetMode_BackGround::OnDisable() {
  if (!Anim_LoopBG) return;
  Anim_LoopBG.Pause();
  Anim_LayerA.Pause();
  Anim_LayerB.Pause();
}

}  // namespace velkars
