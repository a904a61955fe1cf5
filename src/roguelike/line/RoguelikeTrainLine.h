#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "roguelike/hud/RoguelikePanel.h"
#include "roguelike/line/RoguelikeLineRules.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ItemSmallBox;
class RogueMapRoom;
class Roguelike_SetTrainLine;
class Roguelike_TrainEditor;
class Roguelike_TrainList;
class Roguelike_TrainSelectMainUnit;
class ScrollRectArrow;
class Text;
struct RoguelikeTrainUnit;
struct Sprite;
struct UserRoguelikeTrainLine;

// One line of the list: its number, main unit, progress and the yield of a delivery.
class Roguelike_TrainList_Label : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetLineData(Roguelike_TrainList* SetScript, std::shared_ptr<UserRoguelikeTrainLine> SetData);
  // Answers whether the yield row shows.
  bool UpdateLine();
  void ClickLabel();
  void CopyData(const Roguelike_TrainList_Label& SetData);
  void Stop();

  Ref<Image> BackGround, TrainMainImage, Title_Image, Bar_RoundStatus;
  Ref<Node> RunPanel, ResLabel;
  Ref<Text> Text_LineIndex, Text_RoundStatus;
  std::vector<std::shared_ptr<Sprite>> UseSprite;  // Running and stopped backgrounds, then titles.
  std::shared_ptr<UserRoguelikeTrainLine> LineData;
  Ref<Roguelike_TrainList> MyPanelScrpit;
};

// The lines of the run inside the train-line panel, with the button for a new one.
class Roguelike_TrainList : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_SetTrainLine* SetScript);
  Tween ShowHide(bool isShow, bool SetStart, float AnimTime);
  void UpdataLineStatus();
  void ClickLabel(Roguelike_TrainList_Label* ClickObject);
  void NewTrainLine();

  Ref<Image> AddEffect;
  Ref<CanvasGroup> ShowList;
  Ref<Node> ListRoot;
  std::vector<Ref<Roguelike_TrainList_Label>> LineList;
  std::vector<int> ShowRes;
  Ref<Roguelike_SetTrainLine> MainScript;
  int NewIndex = 1;

 private:
  Tween Anim_AddEffect, Anim_ShowHide;
};

// One running line in front of the list: its yield, its rooms marked on the map, and its stop.
class Roguelike_TrainInfo : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_SetTrainLine* SetScript);
  void ShowLineInfo(Roguelike_TrainList_Label* SelectLabel);
  void CloseInfo();
  void LineStop();

  Ref<Roguelike_TrainList_Label> ShowLabel;
  Ref<CanvasGroup> InfoPanel;
  std::vector<Ref<Image>> ResList;
  std::vector<Ref<Text>> ResCount;
  Ref<Roguelike_SetTrainLine> MainScript;
  Ref<Roguelike_TrainList_Label> HideLabel;
  std::vector<Ref<RogueMapRoom>> MyRoomList;

 private:
  Tween Anim_Change;
  BackKeyHold key_{this};
  std::optional<Vec2> labelRest_;  // Where the shown label sits in the detail.
};

// One counter of the train: the main unit, the cargo cars or the armed cars.
class Roguelike_TrainEditor_UnitLabel : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetUnit(bool isNull, const std::string& ID, int Count);
  void UpdateCount(bool isCreate);
  void UnitCut();
  void UnitAdd();

  int Kind = 0;  // 1 the main unit, 2 cargo cars, 3 armed cars, 0 no counter.
  std::vector<Ref<Image>> AddEffect;
  Ref<Node> NullObject, UnitObject;
  Ref<Image> UnitImage, BackGround;
  Ref<Text> TextUnit;
  std::vector<Ref<Button>> SetCount;  // Minus, plus.
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  int CurCount = 0;
  const RoguelikeTrainUnit* CurUnit = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Tween Anim_AddEffect;
};

// The train part of the editor: its units and the figures they give the line.
class Roguelike_TrainEditor_Train : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_TrainEditor* SetScript);
  void SetData(int LineIndex, const UserRoguelikeTrainLine* LineData);
  void ChangeMainUnit(const std::string& SetMainID);
  void ShowPanel(float AnimTime);
  void ClosePanel(float AnimTime);
  // Bit 0: a monster reduction shows; bit 1: an HP gain shows.
  int UpdateTrainLine();
  void OpenSelectMainUnit();

  Ref<CanvasGroup> CG_Root;
  Ref<Text> LineID;
  std::vector<Ref<Roguelike_TrainEditor_UnitLabel>> UnitList;
  bool SetMainUnit = false;
  int LoadResourceCapacity = 0;
  int Speed = 0;
  bool Overload = false;
  Ref<Node> LineInfo;
  Ref<Text> Text_Weight, Text_Speed, Text_Enemy, Text_HP;
  Ref<Text> Text_Enemy_Effect, Text_HP_Effect;
  Ref<Roguelike_TrainEditor> MainScript;

 private:
  void SetFigure(Text& figure, Text& burst, Tween& anim, const std::string& text);
  Tween Anim_ChangeText_A, Anim_ChangeText_B, Anim_Show;
};

// The link part: whether the route reaches a base, the rounds of a run, the yield of a delivery and the departure.
class Roguelike_TrainEditor_LinkInfo : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_TrainEditor* SetScript);
  void ShowPanel(float AnimTime);
  void ClosePanel(float AnimTime);
  // 2 the route links a resource room to a base, 1 resources without a base, 0 no resource room.
  int UpdateTrainLine();
  void ClickGoto();

  Ref<CanvasGroup> CG_Root;
  Ref<Button> Button_Goto;
  Ref<Text> Text_NeedRound, Text_Length;
  Ref<Node> UnLinkTip, ItemList_Root;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<Ref<ItemSmallBox>> ItemList;
  std::array<int, rogue_line::kResources> CurItem{};
  bool GotoCheck = false;
  Ref<Roguelike_TrainEditor> MainScript;
  bool LinkBase = false;
  bool LinkRes = false;

 private:
  void Send();
  std::array<Tween, rogue_line::kResources> ItemAnim;
  Tween Anim_Show;
};

// A held main unit, or one that drives a line.
class Roguelike_TrainSelectMainUnit_Card : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetCard(Roguelike_TrainSelectMainUnit* SetScript, const RoguelikeTrainUnit* ShowUnit, bool isUse);
  void ClickSelect();

  Ref<Image> TrainMainImage;
  Ref<Text> Text_Name, Text_Weight, Text_Speed;
  Ref<Node> UseMask, SelectButton;
  Ref<Roguelike_TrainSelectMainUnit> MyTrainSelectMainUnit;
  std::string SetUnit;
};

// The held main units, those in use, and the way to the shop.
class Roguelike_TrainSelectMainUnit : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init(Roguelike_TrainEditor* SetScript);
  void OpenView();
  void SelectUnit(const std::string& UnitID);
  void CloseView();
  void OpenTrainShop();

  std::vector<Ref<Roguelike_TrainSelectMainUnit_Card>> CardList;
  Ref<ScrollRectArrow> MyArrowGroup;
  Ref<Node> ShopButton;
  Ref<Roguelike_TrainEditor> MySetTrainLine;

 private:
  Ref<Roguelike_TrainSelectMainUnit_Card> Card(size_t k);
  BackKeyHold key_{this};
};

// The editor of one line: its train, its route over the map and its departure.
class Roguelike_TrainEditor : public Component {
 public:
  static constexpr float AnimTime = 0.25f;

  void Bind(Binder& bind) override;
  void Init(Roguelike_SetTrainLine* SetScript);
  void ShowPanel(int TrainIndex);
  void ClosePanel();
  void ClearRoomList(bool OpenEdit);
  void SelectRoom(RogueMapRoom* room);
  void UpdataEditLine(bool UpTrainCount);

  Ref<Image> BackEffect;
  std::string UnitID_HuoChe, UnitID_WuZhuang;
  std::vector<Ref<RogueMapRoom>> RoomList;
  Ref<Roguelike_TrainEditor_Train> MyTrain;
  Ref<Roguelike_TrainEditor_LinkInfo> MyLinkInfo;
  Ref<Roguelike_TrainSelectMainUnit> MySelectMainUnit;
  Ref<Roguelike_SetTrainLine> MainScript;
  int TrainLineIndex = 0;
  std::vector<Ref<RogueMapRoom>> SelectRoomList;

 private:
  Tween Anim_BackButton;
  BackKeyHold key_{this};
};

// A train unit of the shop, with its price in a run resource.
class Roguelike_TrainShop_Card : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetCard(const RoguelikeTrainUnit* SetData);
  void ShowBuyTip();
  void Buy();

  Ref<Image> MainUnitImage, Res_Icon;
  Ref<Text> Text_Name, Text_Dec, Text_Speed, Text_Weight, Text_Gold;
  const RoguelikeTrainUnit* UnitData = nullptr;
  bool NotBuy = false;
  int Price = 0;
};

// Every main unit for sale; closing reopens the main-unit choice.
class Roguelike_TrainShop : public Roguelike_Panel {
 public:
  Roguelike_TrainShop() : Roguelike_Panel(Behind::Blur) {}
  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before);
  void SetCurPanel() override;
  void CloseView();

  Ref<ScrollRectArrow> MyArrowGroup;
  std::vector<Ref<Roguelike_TrainShop_Card>> CardList;
};

// The railway panel of a run: the line list, the detail and the editor, with the map in its train-setting mode.
class Roguelike_SetTrainLine : public Roguelike_Panel {
 public:
  Roguelike_SetTrainLine() : Roguelike_Panel(Behind::Map) {}
  void Bind(Binder& bind) override;
  void Init();
  void SetCurPanel() override;
  void OpenView(Callback<> Before);
  void CloseView();
  // What one delivery of a line brings, by resource index.
  static rogue_line::Yield GetLineRes(const std::vector<int>& LineRoomList, int LoadResourceCapacity, bool isCreate,
                                      const OrderedMap<int, int>& ResSetList);

  Ref<Roguelike_TrainList> MyTrainList;
  Ref<Roguelike_TrainInfo> MyTrainInfo;
  Ref<Roguelike_TrainEditor> MyTrainEditor;
  std::vector<Ref<RogueMapRoom>> BaseRoomList;
};

// The HUD's summary of the lines: a label per line with its progress, or a prompt to lay one.
class Roguelike_MainTrainInfo_Label : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetLineData(std::shared_ptr<UserRoguelikeTrainLine> SetData);
  void UpdateLine();

  Ref<Image> Title_Image, Bar_RoundStatus;
  Ref<Text> Text_RoundStatus, Text_LineIndex;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::shared_ptr<UserRoguelikeTrainLine> LineData;
};

class Roguelike_MainTrainInfo : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void UpdataLineStatus();
  void ClickInfo();

  std::vector<Ref<Node>> ModeObject;  // The prompt, the list.
  Ref<Image> AddEffect;
  Ref<Node> ListRoot;
  std::vector<Ref<Roguelike_MainTrainInfo_Label>> LineList;

 private:
  Tween Anim_AddEffect;
};

}  // namespace velkars
