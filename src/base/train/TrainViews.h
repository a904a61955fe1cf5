#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "base/train/TrainRules.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Ui.h"

namespace velkars {

class CharacterCard;
class DollExCard;
struct Doll;
struct ExpeditionCarriage;
struct ExpeditionRegion;
struct ExpeditionTrack;
class ItemSmallBox;
class MovieView;
class ScrollRectArrow;
class ScrollView;
struct Settlement;
class SkeletonView;
struct Sprite;

// Fills a row of reward boxes and the chance card from a track's rewards; the row's arrows show only when it scrolls.
void ShowTrackRewards(const ExpeditionTrack& track, const Template& boxTemplate, Node& parent, ItemSmallBox& chance,
                      std::vector<Ref<ItemSmallBox>>& boxes, ScrollRectArrow& arrows);

// One region of the list: its name plate, a lock while closed and a mark while a train of it waits to be met.
class RegionCard : public Component {
 public:
  void SetData(const std::string& regionId);
  void SetSelect(bool selected);
  void ShowNotice();
  const ExpeditionRegion* Region() const { return RegionData; }

  void Bind(Binder& bind) override;
  void OnFrame() override;

 private:
  void OnBtnCard();
  void OnBtnLock();

  Ref<Image> ImgIcon, ImgBG;
  Ref<Node> LockRoot, NoticeRoot;
  Ref<Button> BtnCard;
  std::vector<std::shared_ptr<Sprite>> BGSprites;
  const ExpeditionRegion* RegionData = nullptr;
};

// One track of the selected region: its cost, runs and rewards, and a go, cancel or collect button by its state.
class RouteCard : public Component {
 public:
  enum State { kBusy = 0, kReady = 1, kRunning = 2, kFinished = 3, kLimit = 4 };

  void SetBasicInfo(const std::string& trackId);
  void SetDrop();
  void SetData(const std::string& trackId);
  void UpdateData();
  void SetTime(int seconds);
  int GetTimeLeft() const;
  float GetProgress() const;
  void ChangeState(int state);
  int CardState() const { return state; }
  const ExpeditionTrack* Track() const { return RouteData; }

  void Bind(Binder& bind) override;

  Ref<Image> RouteIcon;

 private:
  void OnFrame() override;
  void OnBtnGo();
  void OnBtnGet();
  void OnBtnCancel();
  void OnBtnLimit();
  void OnBtnBusy();

  Ref<Image> ImgBG, ImgProgress;
  Ref<Node> DropRoot, CostRoot, ProgressRoot, ImgComplete, CompleteEff, LockMask, LimitMask, LimitRoot;
  Ref<ItemSmallBox> ChanceItem;
  Ref<ScrollRectArrow> DropIndicators;
  Ref<Text> TxtCostCount, TxtProgress, TxtLimit, TxtName;
  std::vector<Ref<Text>> TxtTime;
  Ref<Button> BtnGO, BtnCancel, BtnGet;
  std::vector<std::shared_ptr<Sprite>> BGSprites, ProgressSprites;
  std::vector<Color> ProgressColors;
  Template BoxObj;
  std::vector<Ref<ItemSmallBox>> boxes_;
  const ExpeditionTrack* RouteData = nullptr;
  int state = -1;
  bool enableupdate = false;
};

// The regions, the selected region's route map and tracks, and the trains in use.
class RegionSelectPanel : public UIPanel {
 public:
  static constexpr char kName[] = "RegionSelectPanel";

  void LoadPanel();
  void OnPanelClose() override;
  void UpdatePanelData();
  void OnSelectRegion(RegionCard& card);
  void ForceLoadRegion(RegionCard& card);
  void UpdateRouteCards();
  const std::vector<Ref<RouteCard>>& Routes() const { return RouteCardList; }

  void Bind(Binder& bind) override;

 private:
  void LoadRegionList();
  void LoadRouteList();
  void SelectCard(RegionCard& card);
  static bool HasArrived(const std::string& regionId);

  Ref<Node> RegionRoot, RouteRoot;
  Ref<CanvasGroup> RootCG;
  Ref<Image> ImgRoute;
  Ref<Text> TxtTrainCount;
  Ref<ScrollView> RouteScroll;
  Template RegionObj, RouteObj;
  std::vector<std::string> routeinuse;
  std::vector<Ref<RegionCard>> RegionCardList;
  std::vector<Ref<RouteCard>> RouteCardList;
  Ref<RegionCard> NowSelectRegion;
  bool firstload = false;
};

class CabinCharWindow;
class CabinSelectWindow;
class CabinSetupPanel;

// One cabin of the train: its carriage, its seat and what both add.
class Cabin : public Component {
 public:
  void SetCabinData(const std::string& carriageId);
  void SetEmpty(bool empty);
  void SetCharData(const std::string& dollId);
  void SetSpecData();
  bool Check(const std::string& dollId, bool anyKind) const;
  void GetEffectChar();
  void GetRandomChar();

  const ExpeditionCarriage* CabinData = nullptr;
  Doll* DollData = nullptr;
  Arms* ArmsData() const { return armsdata; }
  int CabinIndex = 0;
  CabinCount Count;
  Ref<CabinSetupPanel> Setup;  // The panel that made it.

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnBtnAdd();
  void OnBtnEmpty();
  void OnBtnRemove();
  void OnSkeleton(std::shared_ptr<struct SkeletonData> data);
  CabinSetupPanel& Panel() const;
  void SeatFirst(bool anyKind);

  Ref<Node> CabinRoot, SkeletonRoot, SpecsRoot;
  Ref<Image> ImgCabin, ImgCharSpec;
  Ref<Button> BtnAdd, BtnSetup, BtnEmpty, BtnChange, BtnRemove;
  Ref<Text> TxtName, TxtDesc, TxtCharSpec;
  std::vector<Ref<Image>> ImgSpecs;
  std::vector<Ref<Text>> TxtSpecs;
  std::vector<std::shared_ptr<Sprite>> SpecSprites;
  Ref<SkeletonView> Figure;
  Arms* armsdata = nullptr;
};

// Six cabins behind a locomotive: the carriages and dolls of one run, its sums, its cost and the departure.
class CabinSetupPanel : public UIPanel {
 public:
  static constexpr char kName[] = "CabinSetupPanel";
  static constexpr int cabincount = 6;

  void LoadPanel();
  void UpdateInfo();
  void UpdatePanel() override;
  void OnPanelClose() override;
  void OnSetCabin(const std::string& carriageId);
  void OnSetChar(const std::string& dollId);
  void ResetTrain();
  bool CheckCabin() const;
  void LoadRecommendSetup();
  void AutoSeat();
  void StartExpedition();
  const ExpeditionTrack* Route() const { return RouteData; }
  const std::vector<Ref<Cabin>>& Cabins() const { return CabinList; }
  std::shared_ptr<Sprite> SpecSprite(int kind) const { return SpecSprites.at(kind); }
  const std::string& Hint() const { return hintstr; }

  void Bind(Binder& bind) override;

  int SelectCabin = -1;
  // The scene's, handed over by its root; its cabins open them.
  Ref<CabinCharWindow> CharWindow;
  Ref<CabinSelectWindow> CarriageWindow;

 private:
  void LoadDrop();
  void LoadLocoMotive();
  void OnBtnReset();
  void OnBtnAuto();
  void OnBtnGo();
  void OnBtnNoGo();
  void OpenTrackInfo();
  void CloseTrackInfo();

  Ref<Node> CabinRoot, TrackInfoRoot, CostEXRoot, DropRoot;
  Ref<CanvasGroup> RootCG;
  Ref<Text> TxtRegionName, TxtRouteName, TxtHr, TxtMin, TxtSafe, TxtEff, TxtEffBonus, TxtBonus, TxtCabinCount;
  Ref<Text> TxtDollCount, TxtResCost, TxtCostEx;
  Ref<Button> BtnGo, BtnNoGo, BtnOpen, BtnClose;
  Ref<ItemSmallBox> ChanceItem;
  Ref<ScrollRectArrow> DropIndicators;
  Ref<Image> ImgTrackInfo, ImgOpenInfo;
  Ref<ScrollView> TrainScroll;
  Template CabinObj, BoxObj, tmpLocomotive;
  std::vector<std::shared_ptr<Sprite>> SpecSprites;
  int nowcabin = 0, dollneed = 0, nowdoll = 0;
  std::vector<Ref<ItemSmallBox>> dropList;
  std::vector<Ref<Cabin>> CabinList;
  const ExpeditionTrack* RouteData = nullptr;
  Ref<Node> LocomotiveObj;
  std::string hintstr;
};

// One carriage that the track allows, or the card that uncouples.
class CabinCard : public Component {
 public:
  void SetData(const ExpeditionCarriage& carriage);

  void Bind(Binder& bind) override;

  Ref<Button> BtnCard;

 private:
  Ref<Image> ImgCabin, ImgType;
  Ref<Text> TxtCabinName, TxtDesc;
  std::vector<Ref<Image>> ImgSpecs;
  std::vector<Ref<Text>> TxtSpecs;
  std::vector<std::shared_ptr<Sprite>> TypeSprites, SpecSprites;
};

// The carriages of the panel's track, for the cabin it works on.
class CabinSelectWindow : public PopupWindow {
 public:
  void OpenView();
  void CloseView();

  void Bind(Binder& bind) override;

  Ref<CabinSetupPanel> Setup;  // Handed over by the root.

 private:
  Ref<Node> CardRoot;
  Template CardObj, EmptyObj;
};

// One doll of the doll window, with the bonus she would earn.
class CabinCharacterCard : public Component {
 public:
  void SetData(const std::string& dollId);
  void SetAddEffect(const ExpeditionCarriage& carriage);
  void SetPressable(bool pressable);

  void Bind(Binder& bind) override;

  Ref<Node> InExpRoot, OnBoardRoot;
  Ref<CharacterCard> CCard;
  Doll* DollData = nullptr;

 private:
  Ref<Node> AddEffectRoot;
  std::vector<Ref<Image>> ImgEffectType;
  std::vector<Ref<Text>> AddValue;
  Ref<Text> TxtRegionName;
  std::vector<std::shared_ptr<Sprite>> TypeSprites;
};

// The player's dolls for a cabin: those of the carriage's kind first.
class CabinCharWindow : public PopupWindow {
 public:
  void OpenView();
  void CloseView();

  void Bind(Binder& bind) override;

  Ref<CabinSetupPanel> Setup;  // Handed over by the root.

 private:
  void AddEntry(const std::string& dollId, bool ofKind);

  Ref<Node> CardRoot;
  Template CardObj;
  std::vector<std::string> cacheCharList, templist;
  const ExpeditionCarriage* cabindata = nullptr;
};

// The departure movie, played once a train has left.
class TrainAnim : public Component {
 public:
  void BindAndPlay();
  void OnClickOver();
  bool IsPlaying() const { return isPlay; }

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnBound(class ArchiveBinder* binder);

  Ref<MovieView> MyPlayer;
  Ref<Button> BtnOver;
  bool isPlay = false;
};

// What a train brought back: its dolls, the player's level and the rewards, applied when the reward popup closes.
class TrainResultWindow : public Component {
 public:
  void OpenWindow(std::shared_ptr<Settlement> settlement);
  // Pays a run's reward, once however often it is called.
  static void CountReward(Settlement& settlement);
  void CompleteAllAnim();
  void ShowEXP();
  void ShowReward();
  void CloseView();
  bool IsOpen() const;

  void Bind(Binder& bind) override;

 private:
  void OnNext(void (TrainResultWindow::*step)());

  Ref<Node> Root, CardRoot;
  Ref<CanvasGroup> RootCG;
  Ref<Button> BtnNext;
  Template CardObj;
  std::vector<Ref<DollExCard>> CardList;
  std::shared_ptr<Settlement> s;
};

// The train scene: its two panels, two choice windows, the departure movie and the result.
class TrainSceneRoot : public SceneRoot {
 public:
  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;
  void OnEnterScene();
  RegionSelectPanel* Regions() { return Panel<RegionSelectPanel>(RegionSelectPanel::kName); }
  // Made on first use; it and the two windows are handed each other.
  CabinSetupPanel* Setup();

  void Bind(Binder& bind) override;

  Ref<CabinCharWindow> _CabinCharWindow;
  Ref<CabinSelectWindow> _CabinSelectWindow;
  Ref<TrainResultWindow> _ResultView;
  Ref<TrainAnim> TrainAnimScript;
  // The track chosen for set-up; the route card's go button writes it.
  static inline std::string SelectedRouteID;

 private:
  void OnDisable() override;
};

}  // namespace velkars
