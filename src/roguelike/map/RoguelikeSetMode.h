#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class RogueMapRoom;
class RoguelikePoint;
class Text;
struct RoguelikeItemKey;
struct Sprite;
struct UserRoguelikeItem;

// The choices of a placement, apart from the map: which rooms take how many bombs, or which walls take a bridge.
struct RogueSetChoice {
  // The bombs of each room, in the order chosen, one entry a bomb: a room with three appears three times.
  static std::string BombList(const std::vector<int>& rooms, const OrderedMap<int, int>& counts);
  static std::string BridgeList(const std::vector<int>& walls);
};

// The placement of a bomb or a bridge from the warehouse: the map widens, the rooms that can take it light up, and the
// choices go to the server in one request.
class Roguelike_SetMode : public Component {
 public:
  static constexpr int kBomb = 1, kBridge = 2;

  void Init();
  void OpenView(std::function<void()> Before, std::shared_ptr<UserRoguelikeItem> SetItem);
  // A tap on a room or wall of the map; Add is a room's button for one more bomb.
  void SceneClick(RoguelikePoint* ClickPoint, bool Add);
  void SendSetData();
  // Back: the choices are dropped.
  void CloseView() { CloseView(false, false); }
  // After the server took them: the map again, and the bombs go off.
  void CloseView(bool BackMain, bool UseBomb);
  int BombCount() const;
  int BombPower() const;

  void Bind(Binder& bind) override;

  Ref<Image> Item_Icon;
  std::vector<Color> ModeColor;
  int CurMode = 0;
  const RoguelikeItemKey* Item_Data = nullptr;
  std::shared_ptr<UserRoguelikeItem> Item_User;
  std::vector<Ref<RogueMapRoom>> CurUseRoomList;
  OrderedMap<int, std::vector<int>> CurUseWallList;
  std::vector<int> SelectList;
  int CurSelectRoom = -1;
  OrderedMap<int, int> TmpDic;

 private:
  void UpdateBridgeMode(int RoomIndex);
  void ClickBombUse();
  void UpdateSceneData();
  bool InUse(const RogueMapRoom& room) const;

  Ref<Image> Title;
  Ref<Button> Button_Set;
  Ref<Text> MaxCount, CurCount, ItemName;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<CanvasGroup> CurPanel;
  std::function<void()> BeforeBack;
  Tween Anim_OpenView, Anim_TimeEvent;
  BackKeyHold key_{this};
};

// The drifting backdrop of the placement panel.
class Roguelike_SetMode_BackGround : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Node> BackGround;
  Ref<CanvasGroup> Layer_A, Layer_B;
  Tween Anim_LoopBG, Anim_LayerA, Anim_LayerB;
};

}  // namespace velkars
