#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Roguelike_Card;
class Roguelike_OrderFactory;
class Roguelike_OrderFactory_DollList;
class ScrollRectArrow;
class SkeletonView;
class Text;
struct RoguelikeDollInfo;
struct SkeletonData;
struct Sprite;

// One doll on the production line, with her count and the capacity she takes.
class Roguelike_OrderFactory_DollPoint : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_OrderFactory* SetOrderFactory);
  void SetPoint(std::shared_ptr<RoguelikeDollInfo> SetDoll, int StartCount, bool SelectEffect);
  // 1 no room for one more, -1 the line is full or the count reached 1, -2 the count is already 1, 0 else.
  int SetDollCount(int AddOrCut);
  void SelectDoll();
  void RemoreDoll();
  int Cost() const;

  Ref<SkeletonView> DollSpine;
  Ref<Text> Count_SCL, Text_Count;
  Ref<Image> PointBG, SelectEffect;
  Ref<Node> DelectButton;
  std::shared_ptr<RoguelikeDollInfo> MySetDoll;
  int SetCount = 0;
  Ref<Roguelike_OrderFactory> MyOrderFactory;

 private:
  void OnSkeleton(std::shared_ptr<SkeletonData> data);
  Tween Anim_SetEffect, Anim_SelectEffect;
};

// A doll of the run in the factory's list: masked when she is on the line or costs more than is free.
class Roguelike_OrderFactory_DollList_Card : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetCard(std::shared_ptr<RoguelikeDollInfo> DollData, int Status);
  void ClickCard();

  Ref<Button> CardButton;
  Ref<Image> Mask;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  Ref<Roguelike_OrderFactory_DollList> MyDollList;
  std::shared_ptr<RoguelikeDollInfo> Doll;

 private:
  Lazy<Roguelike_Card> m_Card{"Prefabs/RoguelikeScene/Roguelike_Card"};
};

class Roguelike_OrderFactory_DollList : public Roguelike_Panel {
 public:
  Roguelike_OrderFactory_DollList() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init(Roguelike_OrderFactory* SetOrderFactory);
  void ShowCardList(int RemainCount);
  void SetCurPanel() override;
  void SelectDoll(std::shared_ptr<RoguelikeDollInfo> SetDoll);
  void CloseView();

  Ref<Node> Buffer_Card;
  Ref<CanvasGroup> List_Root;
  std::vector<Ref<Roguelike_OrderFactory_DollList_Card>> MyCardList;
  Ref<ScrollRectArrow> ListArrow;
  Ref<Roguelike_OrderFactory> MyOrderFactory;

 private:
  Tween Anim_Show;
};

// The button at the end of the used line, with its ripple.
class Roguelike_OrderFactory_AddButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();

  std::vector<Ref<Image>> Effect;
  Ref<Image> Icon;
  float IconSpeed = 1;
  float AnimSpeed = 0.5f;

 private:
  Tween Anim_Icon, Anim_Effect;
};

// The run's order factory: dolls put on a line, each unit taking the doll's build cost of the capacity.
class Roguelike_OrderFactory : public Roguelike_Panel {
 public:
  Roguelike_OrderFactory() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void SetCurPanel() override;
  void CloseView();
  void ClearOrder();
  void ShowDollList();
  void SetFactoryList(std::shared_ptr<RoguelikeDollInfo> SetDoll, bool SetOrDelect);
  void SelectDollPoint(Roguelike_OrderFactory_DollPoint* Select);
  void CloseSelectDollPoint();
  void SetButtonAddStatus(bool isAction);
  void SetButtonCutStatus(bool isAction);
  void ChangeDollCount(bool AddOrCut);
  void UpdateFactoryList(bool isAnim);
  void SendOrderFactory();
  int Cur_SCL() const { return SCL_Cur; }
  int Max_SCL() const { return SCL_Max; }
  // The capacity of the map in play: its base, its buildings and the order project while it lasts.
  static int Capacity();

  Ref<CanvasGroup> FactoryView;
  Ref<Node> FactoryList;
  Ref<Text> ZeroNullTip;
  Ref<Image> Line_SCL;
  Ref<Roguelike_OrderFactory_DollList> MyDollList;
  Ref<Roguelike_OrderFactory_AddButton> MyAddButton;
  std::vector<Ref<Roguelike_OrderFactory_DollPoint>> MySetList;
  Ref<Button> Button_Confirm;
  Ref<Text> Text_SCL;
  Ref<Node> SetMask;
  Ref<Image> OverLoadEffect;
  Ref<CanvasGroup> OverLoadTip;  // The tip and its text fade together.
  Ref<Node> Buffer_ChangeCount, SetGroup;
  Ref<Button> Button_Add, Button_Cut;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<Color> UseColor;
  std::vector<std::string> SetCharIDList;
  Ref<Roguelike_OrderFactory_DollPoint> CurDoll;
  int SCL_Cur = 0;
  int SCL_Max = 0;
  float FactioryLine_Offset = 171.8f;
  bool isSetOrder = false;

 private:
  // The points that hold a doll take her current view; a doll gone from the run leaves her point.
  void RefreshDolls();
  void RebuildCharIDs();
  Roguelike_OrderFactory_DollPoint* NewPoint();
  void FloatText(const std::string& text, const Color& color);
  void Order(const std::string& order);

  Tween Anim_SetGroup_Add, Anim_SetGroup_Cut, Anim_OverLoad, Anim_FactoryList;
};

}  // namespace velkars
