#pragma once

#include <array>
#include <vector>

#include "dorm/room/RoomFurniture.h"
#include "engine/scene/Component.h"

namespace velkars {

class Animator;
class CellProxy;
class RoomAVGItemManager;
class RoomAvatar;
class RoomBubble;
class RoomEditor;
struct RoomData;
struct RoomDollString;

// The heart of the dorm scene: wires the touch graph, the grid, the editor and the five avatars; shows the own or a
// visited room, and works out the layers that let avatars pass in front of and behind floor furniture.
class RoomController : public Component {
 public:
  static constexpr int kAvatarCount = 5;
  enum RoomState { kOwnRoom = 0, kEditing = 1, kVisiting = 2 };
  static inline Ref<RoomController> Instance;

  void Init();
  void InitAvatars();
  void LoadRoom();
  void LoadFriendRoom();
  void HideAvatar(bool hide);
  void ActivateAvatars(bool active);
  void PlaceRandomAvatars();
  void CheckAVGorConversation();
  void OnAvg(RoomAvatar& main, RoomAvatar& target, int avg);
  void PlayDialog();
  void OnEndDialog();
  bool CheckDestination(GridPoint point) const;
  void UpdateFurnitureLayers();
  int GetFurnitureLayer(int x, int y) const;
  static bool CheckFp(const RoomFurniturePosition& placement, const RoomFurniture& piece);

  // What a tap on a piece reaches in the own room.
  bool IsProductReady(const RoomFurniture& piece) const;
  void OpenMusicPlayer();
  // The avatar of a slot, none when the slot has no doll.
  RoomAvatar* AvatarAt(int slot) const;

  void Bind(Binder& bind) override;

  Ref<CellProxy> Grid;
  Ref<RoomEditor> Editor;
  std::vector<Ref<RoomAvatar>> Avatars;
  std::vector<Ref<RoomBubble>> Bubbles;
  Ref<RoomAVGItemManager> AVGItemManager;  // The bubble between two dolls that can talk.
  Ref<Animator> EventListener;
  Ref<Node> MoveRoot, ScaleRoot, AvatarRoot;
  Ref<RoomAvatar> CurAvatar;
  int State = kOwnRoom;
  std::vector<FurnitureSortTable> FurnitureLayer;
  std::vector<int> avgrlist;
  const RoomDollString* dollstring = nullptr;
  Ref<RoomAvatar> avatar_main, avatar_sec;

 private:
  void ShowRoom(const RoomData& room);
  void ClearConversation();
};

}  // namespace velkars
