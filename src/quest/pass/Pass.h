#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "model/quest/QuestDataProxy.h"

namespace velkars {

class ArchiveBinder;
class Button;
class MovieView;
class CanvasGroup;
class Image;
class ItemSmallBox;
class ScrollView;
class ShopSetBirthdayPop;
class Text;
struct BattlePassReward;
struct MainActivity;
struct Shop;

// The level table of the running season, in level order; empty without one.
std::vector<const BattlePassReward*> PassLevels();
const MainActivity* PassSeason();

// The level and the experience into it that an amount of pass experience gives.
struct PassProgress {
  int level = 1;
  int into = 0, span = 0;
  bool isMax = false;
  float Fill() const;

  static PassProgress Of(int experience, const std::vector<const BattlePassReward*>& levels);
};

// The level bar over every tab.
class PassTopCtrl : public Component {
 public:
  void Init();
  void SetUI();
  int Level = 1;

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextLv, TextTime, TextExp, TextWeakTopValue;
  Ref<Image> ExpSlider;
  Ref<Button> BtnUp;
  Ref<Node> TrfLevelMax, TrfDoubleTip;
};

class PassLvItem : public Component {
 public:
  void SetInfo(const BattlePassReward& record, int index, int shopFlag, int reached);
  void ClickEffect();

  void Bind(Binder& bind) override;

  Ref<Button> BtnClick;
  bool hasReward = false;
  int Level = 0;

 private:
  Ref<Text> TextLv;
  Ref<ItemSmallBox> SmallBoxUp, SmallBoxDown1, SmallBoxDown2;
  Ref<Node> TrfUpGet, TrfDownGet1, TrfDownGet2, TrfUpLock, TrfDownLock1, TrfDownLock2, TrfCanGet;
  Ref<Image> ImageClickEffet;

 protected:
  // The special row keeps its free card, and its content, where the level's free track pays nothing.
  bool keepsFreeCard = false;
};

// The next special level beyond the visible columns, fixed at the track's right edge.
class PassLvSpecialItem : public PassLvItem {
 public:
  PassLvSpecialItem() { keepsFreeCard = true; }
  void OnBtnClick();

 private:
  void OnWake() override;
};

// The level track with its three reward rows.
class PassInfo1Ctrl : public Component {
 public:
  void Init();
  void OpenView();
  void UpdateSetUI();
  void CloseView();
  // Whether a reached level has something to claim on a track the player owns.
  static bool HasClaimable(int shopFlag, int reached);
  // The first special level not yet scrolled into view at content position x, or the last one once past it.
  static int NextSpecial(const std::vector<float>& positions, float x);
  // Five columns show below 2:1, six from there.
  int VisibleColumns = 6;

  void Bind(Binder& bind) override;

 private:
  void Rebuild(bool scrolls);
  void OnStopScroll();
  void SetSpecialInfo(int newSpecial, int level);
  void OnBtnCardClick(PassLvItem& column);
  void OnBtnGetAllClick();

  Ref<ScrollView> NormalScrollRect;
  Ref<Node> NormalContent, TrfArrowLeft, TrfArrowRight, TrfFinishBuy, TrfLock1, TrfLock2, TrfCanNotGetAll;
  Ref<Button> BtnBuy, BtnLevelUp, BtnGetAll;
  Ref<PassLvSpecialItem> PassLvSpecialItem_;
  Template Column;
  std::vector<Ref<PassLvItem>> columns_;
  // For each special level in track order, the scroll position at which its column comes into view.
  std::vector<float> PosArray;
  int CurrSpecial = -1;
};

// One task of the day's chain, or one box of the week's and the season's tasks.
class PassTaskItem : public Component {
 public:
  void SetUI(std::shared_ptr<QuestSimpleData> state, int indexCount);
  void OnBtnItemClick();

  void Bind(Binder& bind) override;

 private:
  void OnBtnGetTask();

  Ref<Text> TextIndex, TextDes, TextCount;
  Ref<Button> BtnGetTask;
  Ref<Node> TrfLineOn, TrfLineOff, TrfLine1, TrfLine2, TrfGetted, TrfLock, TrfRoot;
  Ref<Image> ImageSlider;
  Ref<ItemSmallBox> ItemSmallBox_;
  std::shared_ptr<QuestSimpleData> questSimpleData;
};

// The task list of a cycle: a chain for the day's, boxes for the others.
class PassTaskList : public Component {
 public:
  void Init() { rows_.clear(); }
  void OpenView(const QuestStates& list);
  void CloseView();
  void GetAll();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> TrfRoot, TrfGetAll;
  Template Row;
  bool IsChain = false;
  std::vector<Ref<PassTaskItem>> rows_;
};

// The tabs: the level track and the tasks of the three cycles.
class PassLeftCtrl : public Component {
 public:
  void Init();
  void SetUI(int index);
  void UpdateRedIcon();
  void UpdateHasTime();
  // Until the next daily reset, at the season start's time of day; a full day at the moment itself.
  static int64_t UntilDailyReset(int64_t start, int64_t now);
  void GetTaskListCallBack(const QuestStates& list);
  void UpdateTaskList();
  void SetCharacterMovie();
  void SetTaskMovie();
  void CloseTaskMovie();
  int Selected() const { return SelectedType; }
  // The main view comes back afresh, with its opening.
  void Reset() { SelectedType = 0; }

  void Bind(Binder& bind) override;

 private:
  void ShowCycle(int cycle);
  void SwitchCycle(int cycle);
  void BackToTrack(const Ref<CanvasGroup>& group);
  void PlaceMovie();
  Tween FadeOut(const Ref<CanvasGroup>& group);
  void Opening();
  void OnCharacterBound(ArchiveBinder* binder);
  void OnFrame() override;

  std::vector<Ref<Button>> Tabs;
  std::vector<Ref<Node>> TrfRedIcons;  // The level track's, then the three cycles'.
  Ref<Text> TextTimeDay, TextTimeWeak;
  Ref<CanvasGroup> CGRoot1, CGRootTasks, CGRootTop, CGRootLeft;
  Ref<PassInfo1Ctrl> Track;
  Ref<PassTaskList> Chain, Boxes;
  Ref<MovieView> MyPlayer, MyPlayerForTask;
  Ref<Node> TrfMovieRoot1, TrfMovieRoot2, RectInfo1;
  int SelectedType = 0;
  bool LoadMovie = false;
  float guideAlpha_ = 1;
};

// The two paid tiers of the season, with what each opens on the track.
class PassBuyView : public UIPanel {
 public:
  void Init();
  void OpenView(std::vector<std::shared_ptr<Shop>> goods);
  void UpdateUI() { OpenView(TempShopList); }
  void UpdateUIMsg();
  void UpdatePanel() override { UpdateUI(); }
  void OnPanelClose() override;

  // The price of a good's first step: the amount, its icon, and whether it is paid with money; none for an item
  // that the item table does not know.
  struct Price {
    int amount = 0;
    SpritePtr icon;
    int held = 0;
    bool isMoney = false;
  };
  static std::optional<Price> PriceOf(const Shop& good);

  void Bind(Binder& bind) override;

 private:
  void OnBtnBuyLowClick();
  void OnBtnBuyHightClick();
  void Buy(const std::shared_ptr<Shop>& good);
  void AddCard(const Ref<Node>& row, size_t slot, int amount, bool owned);
  void AddItemCard(const Ref<Node>& row, const std::string& itemId, int count, bool owned);
  void FailToOpen();
  void PlayMovie(const Ref<MovieView>& player, const std::string& name);
  void OnFrame() override;

  Ref<MovieView> MyPlayer, MyPlayerLoop;
  bool showFirst = false;
  Ref<Node> TrfLowGroup, TrfLowUpGroup, TrfHightGroup, TrfBuyedLow, TrfBuyedHight;
  Ref<Image> ImagePriceLowIcon, ImagePriceHightIcon;
  Ref<Button> BtnBuyLow, BtnBuyHight;
  Ref<Text> TextPriceLow, TextPriceHight, TextPriceTotalHight;
  Template PassRewardItem;
  std::vector<std::shared_ptr<Shop>> TempShopList;
  int CurrCount = 0;
  bool IsUseMoney = false;
};

class PassMainView : public UIPanel {
 public:
  void Init();
  void OpenView();
  // Reports the panel loaded, once for each opening and only while it shows.
  void Settle();
  void OnPanelClose() override;
  PassTopCtrl& Top() { return *PassTopCtrl_; }
  PassLeftCtrl& Left() { return *PassLeftCtrl_; }
  PassInfo1Ctrl& Track() { return *PassInfo1Ctrl_; }
  // 1 below 2:1, 2 from there.
  int ScreenType = 1;
  // Where the guide's movie stands in the level view and in the task views.
  float MovieX(bool tasks) const;

  void Bind(Binder& bind) override;

 private:
  void Layout();

  Ref<PassTopCtrl> PassTopCtrl_;
  Ref<PassLeftCtrl> PassLeftCtrl_;
  Ref<PassInfo1Ctrl> PassInfo1Ctrl_;
  Ref<PassTaskList> PassInfo2Ctrl, PassInfo3Ctrl;
  Ref<Node> RectLoopListView, RectLoopListContent, RectSpecialReward, RectLeftTitle, RectArrowLeft, RectArrowRight;
  Ref<Node> RectLeftButton, RectTasks, RectMovie;
  bool loadPending_ = false;
};

// How the pass works, on the first visit or from the help button.
class PassHelpPop : public PopupWindow {
 public:
  void OpenView();
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> RectRoot;
};

// Buys pass experience a hundred at a time, up to the season's cap.
class PassLevelUpPop : public PopupWindow {
 public:
  void OpenView();
  void OnBtnCancelClick();
  void SetNumShow();

  void Bind(Binder& bind) override;

 private:
  void Change(int count);
  void OnBtnAddClick() { Change(1); }
  void OnBtnSubClick() { Change(-1); }
  void OnBtnBuyClick();

  Ref<Node> RectRoot;
  Ref<Text> TextTopValue, TextBuyCount, TextLv, TextExp, TextPrice;
  Ref<Image> ExpSlider, ImagePriceIcon;
  Ref<Button> BtnBuy, BtnMin, BtnSub, BtnAdd, BtnMax;
  int price = 0, hasRes = 0, nowcast = 0, itemNum = 0, mixcost = 0, resIndex = 0;
};

class PassSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "PassScene";
  static constexpr char kMainView[] = "PassMainView";

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;
  static constexpr char kBuyView[] = "PassBuyView";

  PassMainView* MainView() { return Panel<PassMainView>(kMainView); }
  PassBuyView* BuyView() { return Panel<PassBuyView>(kBuyView); }
  void ShowMask(bool shown);
  bool IsMaskShown() const;
  PassHelpPop* HelpPop();
  PassLevelUpPop* LevelUpPop();
  ShopSetBirthdayPop* BirthdayPop();
  void ShowHelpButton(bool shown);
  // The good last ordered through the payment channel: the channel's receipt is handed in for it.
  void PayForGood(std::shared_ptr<Shop> good) { paidGood_ = std::move(good); }
  const std::shared_ptr<Shop>& PaidGood() const { return paidGood_; }

  void Bind(Binder& bind) override;

  std::vector<int> LevelArray;

 private:
  std::shared_ptr<Shop> paidGood_;
  Ref<Node> TrfPopCanvasRoot, TrfMaskRoot;
  Ref<Button> BtnHelp;
  Lazy<PassHelpPop> helpPop_{"Prefabs/PassScene/PassHelpPop"};
  Lazy<PassLevelUpPop> levelUpPop_{"Prefabs/PassScene/PassLevelUpPop"};
  Lazy<ShopSetBirthdayPop> birthdayPop_{"Prefabs/StoreScene/ShopSetBirthdayPop"};
};

}  // namespace velkars
