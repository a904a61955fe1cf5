#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "base/workshop/WorkshopRules.h"
#include "engine/scene/Template.h"
#include "engine/ui/Ui.h"
#include "model/base/Workshop.h"
#include "ui/dolls/WorkshopSortWindow.h"

namespace velkars {

class ArchiveBinder;
class ItemSmallBox;
class MovieView;
class ScrollRectArrow;
class ScrollView;

// A doll on a work card, in a group place or in the dispatch grid.
class WorkshopCharCard : public Component {
 public:
  enum State { kFree = 0, kInTeam = 1, kInWork = 2, kExhausted = 3 };

  void SetCharData(const std::string& charId);
  void Clear();
  void SetWorkshopData();
  void SetFatigue(int fatigue);
  void SetState(int state);
  void SetSort(int type);

  void Bind(Binder& bind) override;

  std::string CharID;
  Ref<ItemSmallBox> Portrait;
  Ref<Image> ImgMask;
  Ref<Text> TxtFatigue, TxtSort, TxtMask;
  Ref<Node> SortRoot, FatigueRoot;
  Ref<Button> BtnCard;
  int state = -1;
  int sorttype = -1;
  bool Show = false;
};

// One of a work's three conditions with the group's progress toward it.
class WorkshopConditionItem : public Component {
 public:
  void SetData(const WorkCondition* condition);
  void SetValue(int value);

  void Bind(Binder& bind) override;

  Ref<Node> ImgCheck;
  Ref<Text> TxtCondition;
  const WorkCondition* ConditionInfo = nullptr;
  int CurrentValue = 0;
  bool Checked = false;
};

// Fills up to four reward cards and the rare one, shown with its caption, from a work's rewards; answers how many
// base cards it filled.
size_t ShowWorkRewards(const WorkInfo& work, const std::vector<Ref<ItemSmallBox>>& base, ItemSmallBox& rare,
                       Text& rareCaption);

// One work slot: idle with its rewards, running with its dolls and countdown, or finished.
class WorkshopWorkCard : public Component {
 public:
  enum State { kIdle = 0, kRunning = 1, kFinished = 2 };

  void SetWorkData(int slot);
  int64_t GetRemainingTime() const;
  static std::string TimeFormat(int64_t seconds);
  void SetState(int state);
  int GetState() const { return State_; }

  void Bind(Binder& bind) override;

  int Index = 0;

 private:
  void OnFrame() override;
  void SetCharData();
  void SetRewardData();
  void OnBtnCard();
  void OnBtnCorner();
  void Refresh();
  void Cancel();

  Ref<Node> RewardRoot, CharRoot, ImgComplete;
  Ref<Image> ImgBG, ImgLevel;
  Ref<Text> TxtTime, TxtWorkname, TxtLevel, TxtCorner, TxtRare;
  Ref<Button> BtnCard, BtnCorner;
  std::vector<Ref<WorkshopCharCard>> CharCards;
  std::vector<Ref<ItemSmallBox>> BaseRewardList;
  Ref<ItemSmallBox> RareReward;
  Ref<ScrollView> RewardSR;
  Ref<ScrollRectArrow> ArrCtrl;
  int State_ = -1;
  bool countdownenable = false;
  int64_t timeremain = 0;
  int64_t disptime = 0;
  const WorkInfo* workinfo = nullptr;
  std::shared_ptr<UserWorkInfo> currentwork;
};

// The level line, collect-all and one card per work slot.
class WorkshopMainPanel : public UIPanel {
 public:
  static constexpr char kName[] = "MainPanel";

  void LoadPanel();
  void UpdateWorkCard();
  void UpdateWorkCard(int slot);
  void UpdateWorkCard(const std::vector<int>& slots);
  void UpdateLevelInfo();
  Ref<const WorkshopWorkCard> FindCard(int slot) const;

  void Bind(Binder& bind) override;

 private:
  void OnBtnGetAll();
  void OnBtnUpgrade();

  Ref<Node> ContentRoot, ImgLvMax;
  Ref<Text> TxtLv, TxtLvDesc, TxtTitle;
  Ref<Button> BtnGetAll, BtnUpgrade;
  Template WorkCard;
  OrderedMap<int, Ref<WorkshopWorkCard>> WorkcardDic;
};

// What the grid knows of one doll while the window is open.
struct DispatchCardInfo {
  Ref<WorkshopCharCard> Card;
  bool show = true, exhausted = false, inwork = false, inteam = false;
};

// Forms a group of up to four dolls for an idle work and sends it out.
class WorkShopDispatchWindow : public PopupWindow {
 public:
  // The sort window of the scene, whose choices order and filter the dolls.
  void Init(WorkshopSortWindow& sort);
  void OpenWin(int slot, const WorkInfo& work);
  void CloseWin();
  void AddChar(const std::string& charId);
  void RemoveChar(const std::string& charId);
  void AutoDispatch();
  const std::vector<WorkshopDispatchCharacter>& Group() const { return DispatchCharList; }

  void Bind(Binder& bind) override;

 private:
  void OnBtnConfirm();
  void OnBtnUpDown();
  void OnSortEntered();
  bool PassesFilter(const std::string& charId) const;
  std::vector<std::string> SortedDolls() const;
  void UpdateCharCards();
  void UpdateConditionData();
  void UpdateGroupPlaces();
  WorkshopCharCard& CardOf(const std::string& charId);
  void ShowCard(WorkshopCharCard& card);
  void HideCard(WorkshopCharCard& card);
  void OnCardTapped(const std::string& charId);
  bool InGroup(const std::string& charId) const;

  Ref<Node> CardRoot, CardPool, AddIcon, OprMask;
  Ref<Button> BtnConfirm, BtnCancel, BtnAuto, BtnUpDown, BtnSort, BtnOrder;
  Ref<Text> TxtChance, TxtMin, TxtTitle, TxtRare;
  Ref<ScrollView> SRChar;
  std::vector<Ref<WorkshopConditionItem>> ConditionList;
  std::vector<Ref<WorkshopCharCard>> DispatchCards;
  std::vector<Ref<ItemSmallBox>> BaseRewardList;
  Ref<ItemSmallBox> RareReward;
  Template CharCard;
  Ref<WorkshopSortWindow> sort_;

  int DispatchIndex = 0;
  const WorkInfo* workinfo = nullptr;
  std::vector<WorkshopDispatchCharacter> DispatchCharList;
  std::vector<std::string> inWorkDollList, unlockDollList;
  OrderedMap<std::string, DispatchCardInfo> InfoDic;
  bool ready = false;
  int updown = 0;
  int basechance = 0, chance = 0;
};

// The next level's needs and the upgrade, or the price of a paid refresh.
class WorkshopUpgradeWindow : public PopupWindow {
 public:
  void OpenWin(int index);
  void CloseWindow();
  static std::string ConvertNumber(int64_t number);
  bool CanConfirm() const { return buttoncheck; }

  void Bind(Binder& bind) override;

 private:
  void OpenWin_Upgrade();
  void OpenWin_Refresh();
  ItemSmallBox& GetItemCard();
  void DisableUnusedItemCards();
  void SetButton();
  void OnBtnConfirm();

  Ref<Node> ContentRoot;
  Ref<Text> TxtContent, TxtTitle;
  Ref<Button> BtnConfirm, BtnCancel;
  Template ItemCard;
  std::vector<Ref<ItemSmallBox>> itemBoxList;
  size_t itemboxindex = 0;
  int opentype = 0;
  int index = 0;
  bool buttoncheck = false;
};

// The workshop's looping background movie.
class WorkshopBGController : public Component {
 public:
  // Starts the movie unless it plays already; the callback runs at once then.
  void LoadResource(std::function<void()> callback = nullptr);

  void Bind(Binder& bind) override;

 private:
  void OnBound(ArchiveBinder* binder);

  Ref<MovieView> BGPlayer;
};

// The workshop scene: its main panel and two windows.
class WorkshopSceneRoot : public SceneRoot {
 public:
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  // On arrival: the windows made ready, and the main panel opened.
  void Open();
  WorkshopMainPanel* MainPanel() { return Panel<WorkshopMainPanel>(WorkshopMainPanel::kName); }

  void Bind(Binder& bind) override;

  Ref<WorkShopDispatchWindow> DispatchWindow;
  Ref<WorkshopUpgradeWindow> UpgradeWindow;
  Ref<WorkshopSortWindow> SortWindow;
  Ref<WorkshopBGController> BGController;

 private:
  void OnDisable() override;
};

// The workshop's texts, from its string table.
std::string WorkshopText(std::string_view key);

}  // namespace velkars
