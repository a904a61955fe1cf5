#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/popup/GrowingPopup.h"
#include "app/scene/SceneRoot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace velkars {

class ArchiveBinder;
class Button;
class CanvasGroup;
class CharacterCard;
class Image;
class MovieView;
class QuestCardScript;
class RecyclingList;
class Text;
struct TempDollWithArms;
struct Vote;

// The vote that the scene shows; kept for the whole run, so that a scene entered again shows the same event.
struct VoteSceneState {
  static inline std::string ActityId = "00001";
  static inline std::string QuestTypeId;
  static constexpr int kReuseSeconds = 310;  // Fetched totals serve a return within this time.
};

// The dolls ranked by their votes, five to a row; with ended votes, a result picture per tab.
class VoteInfoViewController : public UIPanel {
 public:
  // Tabs: all, rarity 1 to 3, then all and nationality 1 to 5.
  static constexpr int kSchoolAll = 4, kTabs = 10;

  void Init();
  void OpenView();
  void UpdateTopRes();
  void UpdateShowTopState(int type);
  void CloseView();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  int CurrType = kSchoolAll;
  bool IsFirst = true;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;  // Medals of ranks 1 to 3.

 private:
  void SetSortType();
  void SetTabLook();
  void FillList();
  void Rebuild();
  Node* OnGetItemByIndex(int row);
  Routine ShowCard();
  void OnTab(int type);
  void OnMovieBound(ArchiveBinder* binder);

  Ref<CanvasGroup> CGRoot;
  Ref<MovieView> MyPlayer;
  Ref<RecyclingList> mLoopListView;
  Ref<Button> BtnHelp, BtnHelpItem, BtnPlayerInfo, BtnTask;
  std::vector<Ref<Button>> Tabs;       // In the order of CurrType.
  std::vector<Ref<Node>> TrfSelected;  // In the order of CurrType.
  Ref<Node> TrfNormalRoot, TrfEndRoot, TrfStarRoot, TrfSchoolRoot;
  Ref<Image> ImageEnd, ImageIcon;
  Ref<Text> TextResCount;
  std::vector<std::shared_ptr<TempDollWithArms>> tempDollWithArmseList;
  static constexpr int mItemCountPerRow = 5;
  int mListItemTotalCount = 0;
  bool ShowSchool = false;
  RoutineHandle showCard_;
};

// One card of the ranking: the doll, her rank and her votes.
class CharacterItemVote : public Component {
 public:
  void SetItemData(std::shared_ptr<TempDollWithArms> entry, int index, bool isFirst);
  void Show();
  void OnClick();
  int Index() const { return index_; }

  void Bind(Binder& bind) override;

 private:
  CharacterCard* Card();

  Ref<Image> ImageNum123;
  Ref<Node> TrfRoot, TrfNumOther, RectRoot;
  Ref<Text> TextWei, TextPiao;
  Ref<CanvasGroup> CGRoot;
  Lazy<CharacterCard> characterCard{"Prefabs/Common/CharacterCard"};
  std::shared_ptr<TempDollWithArms> entry_;
  int index_ = 0;
};

class CharacterVoteCardGroup : public Component {
 public:
  void Bind(Binder& bind) override;
  std::vector<Ref<CharacterItemVote>> mItemList;
};

// How many votes to give one doll.
class VoteEnterPop : public GrowingPopup {
 public:
  static constexpr int kMostAtOnce = 9999;

  VoteEnterPop() { FadeSeconds = 0.1f; }
  void Init();
  void OpenView(const std::shared_ptr<TempDollWithArms>& doll);
  void OnBtnEnterClick();
  void OnBtnMaxClick();
  void OnBtnMinClick();
  void OnBtnAddClick();
  void OnBtnSubClick();
  int CurrCount = 0, MaxCount = 0;

  void Bind(Binder& bind) override;

 private:
  void SetCountInfo();

  Ref<Button> BtnCancelMask, BtnEnter;
  Ref<Image> ImageAdd, ImageSub, ImageMax, ImageMin, ImageIcon;
  Ref<Text> TextValue, TextCount, TextCountDes;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;  // Minus, plus, least and most: usable, then not.
  std::string charId, itemId;
};

// The rules, worded with the event's own vote item.
class VoteFaAnPop : public GrowingPopup {
 public:
  VoteFaAnPop() { FadeSeconds = 0.1f; }
  void OpenView();

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextRules;
};

// The votes the player has given.
class VoteInfoPop : public GrowingPopup {
 public:
  VoteInfoPop() { FadeSeconds = 0.1f; }
  void OpenView(const std::vector<Vote>& list);

  void Bind(Binder& bind) override;

 private:
  Template Item;
  Ref<Node> TrfGroup;
  std::vector<Ref<Node>> ItemList;
};

// The event's quests, claimable first and claimed last.
class VoteQuestViewController : public UIPanel {
 public:
  void Init();
  void OpenView();
  void UpdateView();
  void ClearAll();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<QuestCardScript>> QuestList;
  Ref<Node> TrfGroup;
  Ref<CanvasGroup> RootCG;
  Ref<Button> BtnGetAll;
};

// The root of "VoteScene".
class VoteSceneController : public SceneRoot {
 public:
  static constexpr char kScene[] = "VoteScene";
  static constexpr char kInfoView[] = "VoteInfoView";
  static constexpr char kQuestView[] = "VoteQuestView";

  void InitializeScene() override;
  void LoadPanel(const std::string& name, const Body& values = {}) override;
  void OnExitScene() override;

  VoteInfoViewController* InfoView();
  VoteQuestViewController* QuestView() { return Panel<VoteQuestViewController>(kQuestView); }
  VoteEnterPop* EnterPop();
  VoteInfoPop* InfoPop();
  VoteFaAnPop* FaAnPop();

  void Bind(Binder& bind) override;

  std::string ActityId, QuestTypeId;
  bool ActityIsOpen = true;

 private:
  Ref<Node> RectPopCanvas;
  Lazy<VoteEnterPop> mVoteEnterPop{"Prefabs/VoteScene/VoteEnterPop"};
  Lazy<VoteInfoPop> mVoteInfoPop{"Prefabs/VoteScene/VoteInfoPop"};
  Lazy<VoteFaAnPop> mVoteFaAnPop{"Prefabs/VoteScene/VoteFaAnPop"};
  bool infoViewMade_ = false;
};

}  // namespace velkars
