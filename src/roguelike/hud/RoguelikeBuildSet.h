#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Roguelike_BuildSet;
class ScrollRectArrow;
class Text;
struct RoguelikeBuilding;
struct RoguelikeMap;
struct Sprite;

// What a building costs on a map: the first resource that it costs, and how much once the contractor's reduction is
// taken off; -1 when it costs nothing.
struct BuildCost {
  int resource = -1;
  int amount = 0;
  static BuildCost Of(const RoguelikeBuilding& building, const RoguelikeMap& map);
};

// One building of the menu.
class Roguelike_BuildCard : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetCard(Roguelike_BuildSet* PanelScript, const RoguelikeBuilding* SetData);
  void ResetCard(const std::string& SetBuild);
  void ChangeSelect(bool isSelect, bool isAnim);
  void SelectBuild();
  void SetBuildSprite(const Node* SetObject);
  bool IsLocked() const;

  Ref<Node> Build;
  Ref<Image> CardBackGround;
  Ref<Image> SelectEffect;
  Ref<Text> Text_BuildName;
  Ref<Text> Text_Build;
  Ref<ScrollRectArrow> DecGroupArrow;
  Ref<Image> NeedResIcon;
  Ref<Text> NeedCount;
  Ref<Text> AddCount;
  Ref<Node> LockMask;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<Color> UseColor;
  int UseCount = 0;
  int Index = 0;
  const RoguelikeBuilding* CurBuild = nullptr;
  Ref<Roguelike_BuildSet> MainScript;

 private:
  void ShowDescription();

  Tween Anim_SelectEffect;
  Tween Anim_ChangeSelect;
};

// The building menu of a built room: a card a building, and the build that the run's confirm pop-up checks.
class Roguelike_BuildSet : public Roguelike_Panel {
 public:
  Roguelike_BuildSet() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, int RoomIndex);
  void SelectBuild(Roguelike_BuildCard* SelectCard);
  void SendBuild();
  void Send();
  void SetCurPanel() override;
  void CloseView();

  Ref<CanvasGroup> SelectInfo;
  Ref<Text> SelectInfo_Name;
  Ref<Text> SelectInfo_Count;
  Ref<Image> SelectInfo_Icon;
  Ref<Button> Button_Build;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<Ref<Roguelike_BuildCard>> CardList;
  Ref<ScrollRectArrow> CardListArrow;
  Ref<Roguelike_BuildCard> CurSelect;
  int OpenIndex = -1;

 private:
  void ShowMenuAgain();

  Tween Anim_SelectInfo;
};

}  // namespace velkars
