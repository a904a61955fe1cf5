#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class Image;
class ItemSmallBox;
class SkeletonView;
class Slider;
class Text;
struct QuestSimpleData;
struct SkeletonData;
struct Sprite;
struct Vote;
struct VoteGroupData;
struct VoteUserRank;

// The monster vote that the scene shows; kept for the whole run, so that a scene entered again shows the same event.
struct MonsterVoteSceneState {
  static inline std::string ActityId;
  static inline std::string QuestTypeId;
};

// "UID:" and the player's id, then the nickname.
std::string MonsterVotePlayerLine();

// One boss track: its votes push the boss marker past three story points.
class MonsterVoteTrackItem : public Component {
 public:
  static constexpr int kWidth = 839, kHeight = 180;

  void ComputerPos();
  void OnBtnAvgClick(int index);
  void OnBtnGoClick() {}
  void OnEnable() override;

  void Bind(Binder& bind) override;

  Ref<Text> TextSpeedTime, TextMi, TextTotalMi, TextAvgMi1, TextAvgMi2, TextAvgMi3;
  Ref<Node> RectBoss, TrfAvgRead1, TrfAvgRead2, TrfAvgRead3, TrfAvgLock1, TrfAvgLock2, TrfAvgLock3;
  Ref<Image> ImageBossIcon, ImageType, ImageBg, ImageGo;
  Ref<Button> BtnGo;
  std::shared_ptr<const VoteGroupData> VoteGroupData;
  int64_t VoteCount = 0;
  int Index = 0;

 private:
  Ref<Node> Read(int index) const;
  Ref<Node> Lock(int index) const;
};

// A milestone of the distance gained over all tracks; claimed once reached.
class MonsterVoteRewardItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Node> TrfRewarded, TrfLock;
  Ref<Text> TextMi;
  Ref<Button> BtnReward;
  std::string QuestId;
};

// The first view: the player, the distance over all tracks along the milestones, and one track per boss group.
class MonsterVoteMainView : public UIPanel {
 public:
  // The first of n marks stands at kFirstMark, the others kMarkSpan / n apart, on a bar kBarLength long.
  static constexpr int kFirstMark = 324, kMarkSpan = 543, kBarLength = 843;

  void OpenView();
  void GetInfoCallBack();
  void OnBtnGoGroup(MonsterVoteTrackItem* item);
  void OnBtnDollRankClick();
  void OnBtnDesClick();
  void OnBtnDollHisRankClick();
  void OnBtnUserRankClick();
  void OnBtnGetRewardClick(MonsterVoteRewardItem* item);
  void OnBtnQuestClick();
  void OnBtnDollClick() {}
  void CloseView();
  void OnPanelClose() override;
  // Whether the activity shown is over: the go controls then refuse.
  static bool HasEnded();
  // The fill of the total bar for a distance against the milestones' distances, in their order.
  static float TotalFill(int64_t total, const std::vector<int>& targets);

  void Bind(Binder& bind) override;

  Ref<Image> ImageBg, ImageLeftDoll, ImageTitle, ImageTotalSlider;
  Ref<Text> TextTopInfo, TextTotalSliderValue;
  Ref<Node> TrfRedIcon, RewardItemRoot;
  std::vector<Ref<MonsterVoteTrackItem>> MonsterVoteTrackItemArray;
  Template MonsterVoteRewardItem;
  std::vector<Ref<velkars::MonsterVoteRewardItem>> MonsterVoteRewardItemList;
};

// A doll of the group shown by the doll view.
class MonsterVoteDollItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Node> TrfSelected;
  Ref<Image> ImageDoll;
  Ref<Text> TextDollName;
  Ref<Button> BtnCard;
  std::string dollId;
};

// One boss group: its boss, its dolls by nationality, the vote item held and the distance they gained.
class MonsterVoteDollView : public UIPanel {
 public:
  static constexpr int kNationalities = 5;

  void OpenView(const std::string& groupId, int index);
  void UpdateDoll();
  void OnBtnClick(MonsterVoteDollItem* item);
  void OnBtnVoteClick();
  void OnBtnHisClick();
  void OnBtnSort0Click();
  // Nationality 1 to 5.
  void OnBtnSortClick(int nationality);
  void CloseView();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  Ref<Image> ImageBg, ImageDoll, ImageBoss, ImageBtnFlight, ImageItemIcon;
  std::vector<Ref<Node>> TrfSelectedArray;
  std::vector<Ref<MonsterVoteDollItem>> MonsterVoteDollItemList;
  Template MonsterVoteDollItem;
  Ref<Text> TextTopInfo, TextDollName, TextBossName, TextMi, TextItemCount;
  std::vector<Ref<Image>> ImageTypeArray;
  Ref<Node> TrfEmpty, TrfDoll, RectSlider, TrfGroup;
  Ref<Button> BtnVote;
  std::string groupId, BossSkinId;
  int trackIndex = 0;
  Ref<velkars::MonsterVoteDollItem> LastDollItem;

 private:
  // The chosen doll's area, or the prompt to choose one; the vote button only acts with a doll chosen.
  void ShowChoice();
  // Cards of the group's dolls that the filter lets through; the sum of their votes.
  int64_t FillCards(bool filtered);
  void ClearCards();
  void OnBossPicture(std::shared_ptr<Sprite> sprite);
  void OnDollPicture(std::shared_ptr<Sprite> sprite);
};

// The base of the scene's small popups: opening makes their closing the back key's.
class MonsterVotePop : public PopupWindow {
 public:
  void Close() { Dismiss(); }
  void Bind(Binder& bind) override;

 protected:
  void Show() { Present({this, &MonsterVotePop::Close}); }
};

// How many vote items to spend on one doll; once the server took them, the doll shoots the boss.
class MonsterVoteToDollPop : public MonsterVotePop {
 public:
  void OpenPop(const std::string& dollId, const std::string& bossSkinId);
  void OnBtnAddClick();
  void OnBtnSubClick();
  void OnVoteSliderChanged(float value);
  void EnterVote();
  void ShowAnim();
  void ClosePop() { Close(); }

  void Bind(Binder& bind) override;

  Ref<Text> TextItemName, TextDes, TextCount;
  Ref<Image> ImageItemIcon;
  Ref<Slider> VoteSlider;
  Ref<SkeletonView> DollFigure, BossFigure;
  std::string dollId, ItemId;
  int CurrCount = 0, TotalCount = 0;

 protected:
  void OnHidden() override;

 private:
  void ShowCount();
  void SetSliderFromCount();
  void OnDollSkeleton(std::shared_ptr<SkeletonData> data);
  void OnBossSkeleton(std::shared_ptr<SkeletonData> data);
  Routine Shot();

  RoutineHandle shot_;
};

// A doll of the doll ranking.
class MonsterVoteDollRankItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Text> TextNumber, TextName, TextSchool, TextVoteCount;
};

// A player of the voters' ranking.
class MonsterVoteUserRankItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Text> TextRank, TextUID, TextName, TextServer, TextVoteCount;
};

// A doll that the player gave votes.
class MonsterVoteHisItem : public Component {
 public:
  void Bind(Binder& bind) override;

  Ref<Text> TextName, TextCount;
};

// The dolls of one boss group with their votes, a tab per group.
class MonsterVoteDollRankPop : public MonsterVotePop {
 public:
  static constexpr int kTabs = 4;

  void Open();
  void OnBtnSortClick(int sort);
  void UpdateShow();

  void Bind(Binder& bind) override;

  std::vector<Ref<Node>> TrfBtnSelected;
  std::vector<Ref<MonsterVoteDollRankItem>> MonsterVoteDollRankItemList;
  Template ItemPre;
  Ref<Node> TrfGroup;
};

// The players who gave the most votes.
class MonsterVoteUserRankPop : public MonsterVotePop {
 public:
  void Open(const std::vector<VoteUserRank>& list);

  void Bind(Binder& bind) override;

  Template MonsterVoteUserRankItemPre;
  std::vector<Ref<MonsterVoteUserRankItem>> MonsterVoteUserRankItemList;
  Ref<Node> TrfGroup;
};

// The votes the player gave each doll.
class MonsterVoteHisPop : public MonsterVotePop {
 public:
  void Open(const std::vector<Vote>& userVoteInfo);

  void Bind(Binder& bind) override;

  Template MonsterVoteHisItemPre;
  Ref<Node> TrfGrop;
  std::vector<Ref<MonsterVoteHisItem>> MonsterVoteHisItemList;
};

// The rules.
class MonsterVoteDesPop : public MonsterVotePop {
 public:
  void Open() { Show(); }

  void Bind(Binder& bind) override;

  Ref<Text> TextDes;
};

// The result ranking, one picture.
class MonsterVoteRankView : public UIPanel {
 public:
  void OpenView();
  void CloseView() { SetVisible(false); }
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  Ref<Image> ImageRank, ImageBg;
};

// A quest of the event: its text, state and up to three rewards.
class MonsterVoteQuestItem : public Component {
 public:
  static constexpr int kBoxes = 3;

  void SetData(std::shared_ptr<QuestSimpleData> questSimpleData);

  void Bind(Binder& bind) override;

  Ref<Node> TrfState1, TrfState2, TrfRewarded, TrfUnFinish;
  Ref<Button> TrfBtnReward;
  Ref<Text> TextDes;
  std::vector<Ref<Node>> TrfEmptyRewardArray;
  std::vector<Ref<ItemSmallBox>> ItemSmallBoxArray;
  std::shared_ptr<QuestSimpleData> qSimpleData;
};

// The event's quests, claimable first and claimed last.
class MonsterVoteQuestView : public UIPanel {
 public:
  void OpenView();
  void UpdateQuest();
  void ClearAll();
  void CloseView();
  void OnPanelClose() override;
  void OnBtnQuestReward(MonsterVoteQuestItem* item);

  void Bind(Binder& bind) override;

  std::vector<Ref<MonsterVoteQuestItem>> MonsterVoteQuestItemList;
  Template MonsterVoteQuestItemPre;
  Ref<Node> TrfGroup;
  Ref<Text> TextTopInfo;
  Ref<Image> ImageBg, ImageDoll;
};

// A part of the scene's template that only holds the views.
class MonsterVoteInfoView : public Component {};

// The root of "MonsterVoteScene".
class MonsterVoteController : public SceneRoot {
 public:
  static constexpr char kScene[] = "MonsterVoteScene";

  void LoadComplete(UIPanel* panel) override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void InitializeScene() override;
  void OnExitScene() override;

  MonsterVoteQuestView* QuestView() { return View<MonsterVoteQuestView>("MonsterVoteQuestView"); }
  MonsterVoteMainView* MainView() { return View<velkars::MonsterVoteMainView>("MonsterVoteMainView"); }
  MonsterVoteDollView* DollView() { return View<velkars::MonsterVoteDollView>("MonsterVoteDollView"); }
  MonsterVoteRankView* RankView() { return View<velkars::MonsterVoteRankView>("MonsterVoteRankView"); }
  MonsterVoteToDollPop* ToDollPop() { return toDollPop_.Under(RectPopCanvas); }
  MonsterVoteDollRankPop* DollRankPop() { return dollRankPop_.Under(RectPopCanvas); }
  MonsterVoteDesPop* DesPop() { return desPop_.Under(RectPopCanvas); }
  MonsterVoteUserRankPop* UserRankPop() { return userRankPop_.Under(RectPopCanvas); }
  MonsterVoteHisPop* HisPop() { return hisPop_.Under(RectPopCanvas); }
  // None until it has been made.
  MonsterVoteQuestView* FoundQuestView() const { return FindPanel<MonsterVoteQuestView>("MonsterVoteQuestView"); }

  void Bind(Binder& bind) override;

  std::string ActityId, QuestTypeId;

 private:
  template <class T>
  T* View(const std::string& name) {
    return Panel<T>(name);
  }
  Ref<Node> RectCanvas, RectPopCanvas;
  Lazy<MonsterVoteToDollPop> toDollPop_{"Prefabs/MonsterVoteScene/MonsterVoteToDollPop"};
  Lazy<MonsterVoteDollRankPop> dollRankPop_{"Prefabs/MonsterVoteScene/MonsterVoteDollRankPop"};
  Lazy<MonsterVoteDesPop> desPop_{"Prefabs/MonsterVoteScene/MonsterVoteDesPop"};
  Lazy<MonsterVoteUserRankPop> userRankPop_{"Prefabs/MonsterVoteScene/MonsterVoteUserRankPop"};
  Lazy<MonsterVoteHisPop> hisPop_{"Prefabs/MonsterVoteScene/MonsterVoteHisPop"};
};

}  // namespace velkars
