/*
 * Declares the order scene as a tree of components: OrderSceneController hands out the list panel
 * and two popups, the list holds boxes, and each box holds its unit places. Server replies enter
 * through OrderSceneMed, which looks up the scene, asks it for OrderView() and then calls
 * InitOrderList or PutInCallBack on the list. A chosen doll enters the list through
 * OnCharacterItemClick together with the index of the box it is meant for. Boxes, popups and
 * callbacks refer to a slot by such an index, so the order of boxList must not change while one of
 * them is in use.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Ui.h"
#include "model/base/OrderDataProxy.h"
#include "ui/dolls/DollSorting.h"

namespace velkars {

// Declared without definitions, because this header only names them in pointers, references and
// handle types. A source file that calls into one of them has to include its own header.
struct Arms;
class CharacterCard;
struct Doll;
class DollList;
class ItemSmallBox;
class ScrollView;
struct Sprite;
class UITimer;

using OrderFrames = std::array<std::shared_ptr<Sprite>, 8>;

// One unit place of an order: waiting, building with its ring, or built.
class OrderBuildItem : public Component {
 public:
  // Unscoped, so its values convert to the int that currState and CurrState() use. OrderBoxItem
  // has a State of its own with other meanings for 1 and 3; compare each class's number only with
  // its own enum.
  enum State { kNull = 0, kWaitBuild = 1, kBuilding = 2, kBuilded = 3 };

  void SetNull();
  void SetWaitBuild();
  void SetBuilding();
  void SetBuiled();
  void SetCharQ(const OrderFrames& frames);
  void SetRing(float fill);
  void InEffect();
  void OutEffect();
  void UpMove();
  int CurrState() const { return currState; }

  void Bind(Binder& bind) override;

 private:
  void OnFixedStep() override;
  void StopTweens();
  void ShowLook(int state);

  Ref<Image> ImageWaitAdd, ImageAdded, ImageCharQ, ImageWaitBuildIcon, ImageRoundFill, ImageBuildFinish;
  // Frames are held by shared pointers, so a copy of the array shares the sprites and keeps them
  // alive. The array has eight entries even before it is filled, all null, so its size cannot tell
  // whether frames were given.
  OrderFrames SpriteArray{};
  bool hasFrames = false;
  float timer = 0;
  int spriteIndex = 0;
  int nowSpriteIndex = 0;
  int currState = kNull;
  int effectState = 0;
};

// One factory slot: its doll and stock, the count and cost of a new order, and a running order's units and time.
class OrderBoxItem : public Component {
 public:
  // CurrState starts at kEmpty. Here 1 is a box whose doll and count are being chosen, while 1 in
  // OrderBuildItem::State is a unit waiting to be built.
  enum State { kEmpty = 0, kChoosing = 1, kBuilding = 2, kBuilt = 3 };

  void SetOrderData(const OrderSimpleData& data, int index);
  void SelectedCharItemCallBack(const std::shared_ptr<TempDollWithArms>& pair);
  void PutInCallBack(const OrderSimpleData& data);
  void OnCountChanged(float value);
  // Moves the count slider as a finger would.
  void SlideTo(float value);
  int CurrentState() const { return CurrState; }
  bool IsInEffect() const { return InEffect; }
  // Null until a doll is set, so check it before use. The box does not own the doll.
  const Doll* ChosenDoll() const { return d; }
  int ChosenCount() const { return currWaitCreateCount; }

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnFixedStep() override;
  void SetDoll(const std::string& armsId);
  void ShowStockDigits(int stock);
  void ShowTime(const std::array<std::string, 4>& digits);
  void ShowTime(const std::string& all);
  void OnTotalTimerUpdate(int tenths);
  void OnTotalTimerFinish();
  void ChangeNullOrder();
  void ChangeWaidBuild();
  void ChangeBuilding();
  void StopHintTweens();
  Routine HintEffect();
  Routine DropEffect();
  Routine CollectEffect();
  void StopCollect();

  void CreateNewOrder();
  void OnBtnChangeCharClick();
  void CancelCreateNewOrder();
  void EnterCreate();
  void QuickBuild();
  void GetBuildedChar();
  void CancelBuild();

  Ref<Node> TrfCharacterRoot, TrfCountRoot, TrfGroupRoot, TrfGetOneRoot, CharCGRoot;
  Ref<Button> BtnCreateNewOrder, BtnCancelCreateNewOrder, BtnEnterCreate, BtnQuickBuild, BtnGetBuildedChar;
  Ref<Button> BtnCancelBuild;
  Ref<Slider> Slider;
  Ref<Text> TextTime4, TextTime3, TextTime2, TextTime1, TextH, TextT, TextO, TextRes1;
  Ref<Image> ImageWaitChoiceCountIcon, ImageNullRes;
  std::vector<Ref<OrderBuildItem>> OrderBuildItemArray;
  std::vector<Ref<Image>> HasImageCharQArray;
  std::vector<Ref<Node>> GetImageArray;
  Ref<UITimer> Timer;
  Ref<CanvasGroup> HasCountRootCGRoot, BuildItemGroupCGRoot, CountRootCGRoot, TimeCGRoot, ResRootCGRoot;
  Lazy<CharacterCard> characterCard{"Prefabs/Common/CharacterCard"};

  int index = 0;
  OrderSimpleData OrderData;
  OrderFrames SpriteCharQArray{};
  bool hasFrames = false;
  // Plain pointers that own nothing: the doll and arms must stay alive elsewhere for as long as
  // the box refers to them.
  Doll* d = nullptr;
  Arms* nowArm = nullptr;
  bool InEffect = false;
  float timer = 0;
  int CompleteCount = 0;
  int CurrState = kEmpty;
  int currWaitCreateCount = 0;
  int spriteIndex = 0;
  int nowSpriteIndex = 0;
  Tween TweenFadeWaitChoiceCount, TweenScaleWaitChoiceCount, TweenFadeBtnEnterCreate, TweenScaleBtnEnterCreate;
  float lastValue = 0;
  RoutineHandle hint_, drop_, collect_;
};

// The three order boxes, one per factory slot, in a scroll view.
class OrderViewController : public UIPanel {
 public:
  static constexpr char kName[] = "OrderView";
  // Means "no box". With three boxes the positions are 0 to 2, so 100 cannot be mistaken for one
  // of them.
  static constexpr int kNone = 100;

  void Init();
  void OpenView();
  // The mediator calls this for replies that are answered with Refresh, such as "1" after a new
  // order or a cancel, and also "101" after a refused submit.
  void InitOrderList();
  // Called after a submit is answered with "1", in place of InitOrderList.
  void PutInCallBack();
  void OnCharacterItemClick(const std::shared_ptr<TempDollWithArms>& pair, int orderIndex);
  void OnPanelClose() override;
  Ref<OrderBoxItem> Box(int position) const;
  int Count() const { return static_cast<int>(boxList.size()); }

  void Bind(Binder& bind) override;

  int GetOrderIndex = kNone;
  // Public because the mediator writes it: a reply whose code is in none of its answer tables sets
  // this back to kNone, which ends the pending request.
  int OtherIndex = kNone;

 private:
  void OnEnable() override;
  void OnFocus(bool focused) override;
  Routine OpeningEffect();
  void UpdateArrows();

  Ref<Node> RectContent, TrfArrowUp, TrfArrowDown;
  Ref<CanvasGroup> ScrollBarRoot;
  Ref<ScrollView> ScrollRectEx;
  Template OrderBox;
  std::vector<Ref<OrderBoxItem>> boxList;
  int AutoToIndex = 0;
  bool showArrow = false;
  RoutineHandle opening_;
};

// The player's unlocked dolls; a tap puts the doll into the box that opened it.
class OrderSelePopView : public PopupWindow {
 public:
  void Init();
  void OpenView(int orderIndex);
  void CloseView();
  // Only the presence of the key counts: an id stored with the value 0 is used as well.
  bool IsUsed(const std::string& dollId) const { return UsedCharIdDic.contains(dollId); }
  int ServedIndex() const { return OrderIndex; }

  void Bind(Binder& bind) override;

 private:
  void FillCard(Node& cell, const DollPair& pair);
  void OnBtnCharCardClick(const DollPair& pair);

  Ref<DollList> Dolls;
  std::map<std::string, int> UsedCharIdDic;
  // Starts at -1, not at OrderViewController::kNone, so ServedIndex() must not be compared with
  // kNone to learn whether a box was set.
  int OrderIndex = -1;
};

// Spends one fast-order item to finish a slot's order at once.
class OrderQuickUsePop : public PopupWindow {
 public:
  void Init();
  void OpenView(int orderIndex);
  void OnBtnBackClick();

  void Bind(Binder& bind) override;

 private:
  void OnBtnEnterClick();

  Ref<ItemSmallBox> mItemSmallBox;
  Ref<Node> TrfRoot;
  Ref<Text> TextName, TextCount, TextDes;
  Ref<Button> BtnEnter, BtnUnEnter, BtnBack;
  int orderId = 0;
};

// The order scene: the list of boxes and its popups, each made on first use.
class OrderSceneController : public SceneRoot {
 public:
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  OrderViewController* OrderView();
  OrderSelePopView* SelePopView();
  OrderQuickUsePop* QuickUsePop();

  void Bind(Binder& bind) override;

  // Separate from the static OrderSceneMed::AutoOrderArmsId, which the "ChangeOrderScene"
  // notification fills. Writing one does not change the other.
  std::string AutoOrderArmsId;

 private:
  Ref<Node> TrfPopCanvasRoot;
  Lazy<OrderSelePopView> _orderSelePopView{"Prefabs/OrderScene/OrderSelePopView"};
  Lazy<OrderQuickUsePop> _orderQuickUsePop{"Prefabs/OrderScene/OrderQuickUsePop"};
};

}  // namespace velkars
