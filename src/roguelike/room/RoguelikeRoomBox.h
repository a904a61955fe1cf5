#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class RogueMapRoom;
class Roguelike_EnemyInfo;
class Roguelike_TeamGuard;
class ScrollRectArrow;
class Text;
struct Sprite;

// One entered or built room of the map: its name and text, durability or breeding rate, yield, the bonuses of its
// building and lines, its monsters, and with its menu the railway, garrison and building buttons.
class Roguelike_RoomBox : public Roguelike_Panel {
 public:
  Roguelike_RoomBox() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, RogueMapRoom* ShowRoomData, bool ShowMenu);
  void SetPanelStatus();
  void SetCurPanel() override;
  void CloseView();
  void ChangeMode(bool SetTeamGuard, bool Anim);
  void OnClick_Train();
  void OnClick_ZhuShou();
  void OnClick_Build();
  void SetTrain();
  void DelectTrain();
  void Close_ZhuShou();
  // -1 before any room was shown.
  int CurRoomIndex() const;
  // The garrison labels again, after a garrison reply.
  void UpdateTeamGuard();

  Ref<Node> BoxMask;
  Ref<Node> RoomBox_Root;
  Ref<Node> PanelRoot;
  Ref<Image> BackGround, Frame;
  Ref<Text> Text_CubeName, Text_Dec;
  Ref<ScrollRectArrow> DecGroupArrow;
  Ref<CanvasGroup> EnemyInfo;
  Ref<Node> EnemyInfoList;
  Ref<CanvasGroup> ButtonGroup;
  Ref<Roguelike_TeamGuard> MyTeamGuard;
  Ref<Button> Button_Train, Button_Team, Button_Build;
  Ref<Node> Status_HP, Status_CreateEnemy;
  std::vector<Ref<Node>> HP_Max, HP_Cur;
  Ref<Text> HP_Text, CreateEnemy_Text;
  Ref<Node> LineOjbect;
  std::vector<Ref<Node>> LineList;
  Ref<Node> Get_Res;
  Ref<Node> Build_Add, Line_Add;
  // Background without the menu, with it unbuilt, built; the frame unbuilt, built; the railway button to lay, to
  // remove, refused; the building button without and with a building.
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  bool isShowMenu = false;
  Ref<RogueMapRoom> RoomData;

 private:
  bool IsClearing() const;
  // The room's first positive cost: the resource, the amount.
  std::pair<int, int> RailwayCost() const;

  Tween Anim_Open, Anim_ChangeMode;
  int shownIndex_ = -1;
};

}  // namespace velkars
