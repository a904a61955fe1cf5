#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class ImageNumber;
class Image;
class ItemSmallBox;
class ScrollRectArrow;
class Text;
struct Sprite;
struct UserRoguelikeItem;

// The reward box of the top bar: the score earned so far line by line, the outside rewards gained, and the end of
// the run once the boss has been passed.
class Roguelike_GetBox : public Roguelike_Panel {
 public:
  Roguelike_GetBox() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void OverRoguelike();
  void CloseView();
  void SetCurPanel() override;
  // The line at index, cloned from the first as needed.
  void SetPointLabel(int index, std::shared_ptr<Sprite> Icon, const std::string& Name, int Score);

  Ref<Image> BackGround;
  Ref<Button> OverButton;
  Ref<ImageNumber> CurMaxNumber;
  Ref<Node> OverTip;
  Ref<Node> ItemRoot;
  Ref<ScrollRectArrow> ItemArrowGroup, PointGroup;
  std::vector<Ref<Node>> PointList;
  Ref<Node> Null_Point, Null_Item;
  // Background before and after the boss; the finish button off and on; the lines of a random doll, of chosen dolls,
  // of the boss and of the wonder.
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::string BossSkin;
  std::string SetMode_MaxChar;
};

// A run item in the warehouse: its name and card; a tap opens the item pop-up.
class Roguelike_ItemBox_Item : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetItemBox(std::shared_ptr<UserRoguelikeItem> SetItem);

  Ref<Text> Item_Name;
  Ref<Node> ItemRoot;

 private:
  ItemSmallBox* Box();

  Lazy<ItemSmallBox> m_box{"Prefabs/General/ItemSmallBox"};
  std::shared_ptr<UserRoguelikeItem> item_;
};

// The warehouse of run items: equipment on one tab, key items on the other.
class Roguelike_ItemBox : public Roguelike_Panel {
 public:
  Roguelike_ItemBox() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void ChangeMode(bool isItem);
  void SetCurPanel() override;
  void CloseView();

  Ref<Image> Title;
  Ref<Node> NullTip;
  std::vector<Ref<Button>> SelectModeList;
  Ref<Node> Item_Create;
  std::vector<Ref<Roguelike_ItemBox_Item>> MyItemList;
  Ref<ScrollRectArrow> MyArrowTip;
  // Titles of key items and equipment; faces of tab 0 and of tab 1, each chosen and not.
  std::vector<std::shared_ptr<Sprite>> UseSprite;
};

// One run item over the warehouse: its text, and for a bomb or a bridge the button that lays it on the map.
class Roguelike_PopItem : public Roguelike_Panel {
 public:
  Roguelike_PopItem() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void ShowItem(Callback<> Before, std::shared_ptr<UserRoguelikeItem> SetItem);
  void SetCurPanel() override;
  void UseItem();
  void ComeBack();
  void CloseView();

  Ref<Text> Item_Name, Item_Dec;
  Ref<Node> ItemRoot;
  Ref<Image> BackGround;
  Ref<Button> Button_Use;
  // Background of a plain and of a usable item; the use button of the bomb and of the bridge.
  std::vector<std::shared_ptr<Sprite>> UseSprites;
  std::shared_ptr<UserRoguelikeItem> CurItem;

 private:
  ItemSmallBox* Box();

  Lazy<ItemSmallBox> m_box{"Prefabs/General/ItemSmallBox"};
};

}  // namespace velkars
