/*
 * Fills the boss rush side panels: quests, ranking with reward classes, and the info panel with
 * its area tabs. Opening a panel activates its root and fades it in; closing fades it out and then
 * deactivates the root. The quest and rank panels also send a request for the quest list when they
 * open, and LoadQuest and UpdateRewardData draw from the quest data held in the model. The info
 * panel builds its content from the run data at once, and its tabs reach it through the detail
 * root to change the enemy list.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/BossRushTexts.h"
#include "bossrush/enemy/BossRushEnemyPanel.h"
#include "bossrush/info/BossRushInfoPanel.h"
#include "bossrush/info/BossRushQuestPanel.h"
#include "bossrush/info/BossRushRankPanel.h"
#include "bossrush/items/BossRushResourceCard.h"
#include "bossrush/words/BossRushDescPop.h"
#include "bossrush/words/BossRushWordCard.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/quest/Quest.h"
#include "model/quest/QuestDataProxy.h"
#include "ui/items/ItemBox.h"
#include "ui/quest/QuestCardScript.h"

namespace velkars {

REGISTER_COMPONENT(BossRushQuestPanel);
REGISTER_COMPONENT(RankPlayerBar);
REGISTER_COMPONENT(RankClassGroup);
REGISTER_COMPONENT(BossRushRankPanel);
REGISTER_COMPONENT(BussRushInfoButtonGroup);
REGISTER_COMPONENT(BossRushInfoPanel);

namespace {

constexpr float kFade = 0.3f, kRewardScale = 0.55f;
constexpr int kQuestType = 88, kItems = 5, kFolded = 6;

BossRushDataProxy& BossRushInfoPanelsRush() { return *Model().BossRushData(); }
BossRushDetailRoot* BossRushInfoRushRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

// Gives null for an id that is not in the list, so callers must test the result.
std::shared_ptr<QuestSimpleData> BossRushQuest(const std::string& id) {
  const auto* quest = Model().QuestData()->BossRushQuestList.Find(id);
  return quest ? *quest : nullptr;
}

// The root is deactivated when the fade ends, not before, or the panel would vanish at once. The
// Ref is copied into the callback because this function has returned long before that.
void FadeOut(UIPanel& panel, const Ref<CanvasGroup>& group, const Ref<Node>& root) {
  Tween::Fade(group, 0, kFade).OnComplete(&panel, [root] { root->SetActive(false); });
}

}  // namespace

void AddBlackBackdrop(Node& root) {
  // The backdrop is found by its name, which lets every panel call this on each opening without
  // stacking up more of them.
  if (root.Find("BlackBG")) return;
  Node* backdrop = Node::Create("BlackBG", &root);
  backdrop->SetAsFirstSibling();
  backdrop->Add<Image>()->SetColor(Color(0, 0, 0, 1));
  // Anchors at opposite corners with zero offsets stretch the backdrop over the whole root,
  // whatever its size.
  backdrop->SetAnchors({0, 0}, {1, 1});
  backdrop->SetOffsets({0, 0}, {0, 0});
}

void BossRushQuestPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, ContentRoot, RootCG, ImgBG, CardObj);
}

void BossRushQuestPanel::LoadPanel() {
  AddBlackBackdrop(*Root);
  if (auto* root = BossRushInfoRushRoot()) root->PanelState = BossRushDetailRoot::kQuest;
  ImgBG->SetSprite(BossRushSprite("QuestBG_" + BossRushInfoPanelsRush().ConfigSet.Background));
  Root->SetActive(true);
  // Alpha is not reset here, so the fade starts from the value the last close left behind.
  Tween::Fade(RootCG, 1, kFade);
  // No quest cards are made during opening; LoadQuest builds them from the model's list.
  NotificationHandler::Send("GetBossrushQuestList", {QuestType});
  ReportLoaded();
}

void BossRushQuestPanel::LoadQuest() {
  ContentRoot->DestroyChildren();
  // Quests whose reward can be collected come first, then unfinished ones, then those already
  // received. Complete separates unfinished from finished, and a CompleteFlag of 0 marks a
  // finished quest whose reward is still waiting. Within a group the order of the list is kept.
  std::vector<std::shared_ptr<QuestSimpleData>> ready, going, received;
  for (const auto& [id, state] : Model().QuestData()->BossRushQuestList) {
    const Quest* quest = Model().QuestData()->GetQuestDataByID(id);
    // Quests with a Cycle of 2 are left out. One without quest data cannot be tested for this and
    // stays in.
    if (quest && quest->Cycle == 2) continue;
    (!state->Complete ? going : state->CompleteFlag == 0 ? ready : received).push_back(state);
  }
  for (const auto* group : {&ready, &going, &received}) {
    for (const auto& state : *group)
      CardObj.Instantiate(ContentRoot.Get())->Require<QuestCardScript>()->SetQuestData(state);
  }
}

void BossRushQuestPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  FadeOut(*this, RootCG, Root);
}

void RankPlayerBar::Bind(Binder& bind) {
  BIND(bind, SelectRoot, TxtRank, TxtPlayerName, TxtPlayerScore, PlayerNameColor);
}

void RankPlayerBar::SetData(const UserRank& rankdata) {
  // Ranks count from 0 in the data, so rank 0 is shown as 1位.
  TxtRank->SetText(FormatText("{0}位", rankdata.Rank + 1));
  TxtPlayerName->SetText(rankdata.Name);
  TxtPlayerScore->SetNumber(rankdata.Score);
}

// When the selection is removed, the rank turns white, while name and score go back to the bound
// PlayerNameColor.
void RankPlayerBar::SetSelect(bool b) {
  SelectRoot->SetActive(b);
  const Color black(0, 0, 0, 1);
  TxtRank->SetColor(b ? black : Color(1, 1, 1, 1));
  TxtPlayerName->SetColor(b ? black : PlayerNameColor);
  TxtPlayerScore->SetColor(b ? black : PlayerNameColor);
}

void RankClassGroup::Bind(Binder& bind) {
  BIND(bind, RewardRoot, MaskRoot, ImgBG, ImgBtn, TxtRankNum, BtnText, ItemBoxObj, TxtColor, BGSprites, BtnSprites,
       OnBtnCard);
}

void RankClassGroup::SetData(int index) {
  RewardRoot->DestroyChildren();
  const velkars::BossRushReward* reward = Lookup(BossRushInfoPanelsRush().BossRushReward, index);
  if (!reward) return;
  qsimpledata = BossRushQuest(reward->QuestId);
  questdata = Model().QuestData()->GetQuestDataByID(reward->QuestId);
  TxtRankNum->SetNumber(reward->RankNum);
  const auto box = [this] {
    ItemSmallBox* made = ItemBoxObj.Instantiate(RewardRoot.Get())->Require<ItemSmallBox>();
    made->GetNode()->SetLocalScale(kRewardScale);
    return made;
  };
  if (questdata) {
    // The position in PriceReward is the resource number, and amounts of 0 get no box: {0, 300, 0,
    // 50} makes two boxes, for resources 1 and 3.
    for (int r = 0; r < std::ssize(questdata->PriceReward); ++r) {
      if (questdata->PriceReward[r] > 0) box()->SetRes(r, questdata->PriceReward[r], 0.8f);
    }
    for (const auto& [itemId, count] : questdata->ItemReward) {
      ItemSmallBox* made = box();
      made->SetItemData(Model().ItemData()->GetItem(itemId));
      made->SetCount(count);
    }
  }
  // The class is in one of three states: received, reached but not yet received, or not reached.
  // The bool reached then serves as an index, 0 or 1, into the sprite and colour lists. A received
  // class therefore uses entry 0 for background and colour, and is told apart by its mask and the
  // hidden button.
  const bool received = qsimpledata && qsimpledata->CompleteFlag == 1;
  const bool reached = !received && qsimpledata && qsimpledata->Complete;
  ImgBG->SetSprite(BGSprites.at(reached));
  TxtRankNum->SetColor(TxtColor.at(reached));
  ImgBtn->SetVisible(!received);
  if (!received) ImgBtn->SetSprite(BtnSprites.at(reached));
  if (!received) BtnText->SetVisible(reached);
  MaskRoot->SetActive(received);
}

// The button is also visible on a class not yet reached, so the state is tested again here and
// such a click sends nothing.
void RankClassGroup::OnBtnCard() {
  if (qsimpledata && qsimpledata->CompleteFlag == 0 && qsimpledata->Complete)
    NotificationHandler::Send("SubmitQuest", {qsimpledata->QuestID});
}

void BossRushRankPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, RankRoot, ContentRoot, RootCG, RankObj, RewardObj, TxtScore, SRectRank, SRectReward);
}

void BossRushRankPanel::LoadPanel() {
  AddBlackBackdrop(*Root);
  if (auto* root = BossRushInfoRushRoot()) root->PanelState = BossRushDetailRoot::kRank;
  Root->SetActive(true);
  Tween::Fade(RootCG, 1, kFade);
  TxtScore->SetNumber(BossRushInfoPanelsRush().ScoreMax);
  RefreshRankList();
  NotificationHandler::Send("GetBossrushQuestList", {kQuestType});
  ReportLoaded();
}

// Divides by rows, so rows must be above 0; RefreshRankList checks this before it calls.
float BossRushRankPanel::ScrollFor(double playerrank, int rows) {
  return 1.f - static_cast<float>(playerrank) / static_cast<float>(rows);
}

void BossRushRankPanel::RefreshRankList() {
  RankRoot->DestroyChildren();
  const UserRankAll& ranking = BossRushInfoPanelsRush().RankAll;
  // A value of -1 means the player has no rank. The later tests of playerrank rely on it to avoid
  // reading a null userRank.
  playerrank = ranking.userRank ? ranking.userRank->RankPercent * 100 : -1;
  for (const UserRank& row : ranking.userRankList) {
    auto* bar = RankObj.Instantiate(RankRoot.Get())->Require<RankPlayerBar>();
    bar->SetData(row);
    if (playerrank >= 0) bar->SetSelect(row.Rank == ranking.userRank->Rank);
  }
  const int rows = static_cast<int>(ranking.userRankList.size());
  if (playerrank > -1 && playerrank < 100 && rows > 0) {
    // The rows have just been created, so the layout is brought up to date before the scroll
    // position is set against it.
    Layout::Rebuild(RankRoot.Get());
    SRectRank->SetVerticalPosition(ScrollFor(playerrank, rows));
  }
}

void BossRushRankPanel::UpdateRewardData() {
  const int rows = static_cast<int>(BossRushInfoPanelsRush().BossRushReward.size());
  const bool making = CardDic.empty();
  // Runs from the highest class down, so that the highest is created first under ContentRoot. The
  // groups are made on the first call and kept in CardDic; later calls refresh them in place.
  for (int row = rows; row >= 1; --row) {
    if (making) CardDic[row] = RewardObj.Instantiate(ContentRoot.Get())->Require<RankClassGroup>();
    CardDic[row]->SetData(row);
  }
  // Scrolls to the top on the first fill after opening. Later refreshes, such as after a reward is
  // received, leave the player's scroll position alone; OnPanelClose sets the flag again.
  if (std::exchange(firstload, false)) {
    ReportLoaded();
    SRectReward->SetVerticalPosition(1);
  }
}

void BossRushRankPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  firstload = true;
  FadeOut(*this, RootCG, Root);
}

void BussRushInfoButtonGroup::Bind(Binder& bind) {
  BIND(bind, BtnObjects, ImgTitle, BtnSprites, TitleSprites, OnBtnClick);
  BIND_OPTIONAL(bind, offset1, offset2, posx1, posx2, posy1, posy2);
}

// Each position adds a gap to the one before, and the gaps on both sides of the active tab are the
// wide offset1. With the default offsets, index 0 gives -115, 10.5, 85 and 159.5, and index 2
// gives -159.5, -85, 40.5 and 166.
std::array<float, 4> BussRushInfoButtonGroup::Positions(int index) const {
  std::array<float, 4> x{index == 0 ? posx1 : posx2};
  for (int i = 0; i < 3; ++i) x[i + 1] = x[i] + (i == index - 1 || i == index ? offset1 : offset2);
  return x;
}

void BussRushInfoButtonGroup::ActivateBtn(int index) {
  // ActiveBtnIndex starts at 0, so a first call with 0 changes nothing; the bound layout must
  // already show tab 0 as active.
  if (index == ActiveBtnIndex) return;
  const std::array<float, 4> x = Positions(index);
  for (int i = 0; i < std::ssize(BtnObjects); ++i) {
    Node* tab = BtnObjects[i]->GetNode();
    const Vec3 place(x[i], i == index ? posy1 : posy2, tab->LocalPosition().z);
    tab->SetLocalPosition(place);
    // Each tab owns two neighbouring sprites, the even one for active and the odd one for
    // inactive: tab 1 uses entry 2 when active and entry 3 otherwise.
    BtnObjects[i]->SetSprite(BtnSprites.at(i == index ? 2 * index : 2 * i + 1));
    BtnObjects[i]->SetNativeSize();
    // Set once more in case the resize has moved the tab.
    tab->SetLocalPosition(place);
  }
  ImgTitle->SetSprite(TitleSprites.at(index));
  ActiveBtnIndex = index;
}

void BussRushInfoButtonGroup::OnBtnClick(int index) {
  ActivateBtn(index);
  if (auto* root = BossRushInfoRushRoot()) root->InfoPanel->OnSelectArea(index);
}

void BossRushInfoPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, ContentRoot, RootCG, EnemyLoader, BtnGroup, ItemObj, ItemCardObj, GainWordObj, FoldBtnObj, ExpandObj,
       BadWordObj, WordCardObj, OnBtnExpand);
}

void BossRushInfoPanel::LoadPanel() {
  AddBlackBackdrop(*Root);
  RootCG->SetAlpha(0);
  // LoadInfo destroys the old expand node and makes a new one only if there are enough words, so a
  // pointer from the last opening must not survive.
  ExpandRoot = nullptr;
  LoadInfo();
  Root->SetActive(true);
  Tween::Fade(RootCG, 1, kFade);
  BtnGroup->ActivateBtn(0);
  // Called directly because ActivateBtn changes just the look of the tabs and returns early when
  // tab 0 is already active.
  OnSelectArea(0);
  ReportLoaded();
}

void BossRushInfoPanel::LoadInfo() {
  ContentRoot->DestroyChildren();
  std::vector<std::string> good, bad;
  for (const auto& [id, levels] : BossRushInfoPanelsRush().WordEventDic) {
    // Level 1 stands for the whole word here; a word without that level is not listed. Its EventId
    // decides the group: a leading P means good, anything else bad.
    const BossRushEventWord* first = Lookup(levels, 1);
    if (!first) continue;
    (first->EventId.starts_with("P") ? good : bad).push_back(first->EventId);
  }
  Node* items = ItemObj.Instantiate(ContentRoot.Get());
  for (int i = 0; i < kItems; ++i) {
    auto* card = ItemCardObj.Instantiate(items->Require("ItemRoot"))->Require<BossRushResourceCard>();
    card->SetData2(i);
    if (card->BtnCard)
      card->BtnCard->Clicked.Connect(this, [i] {
        if (auto* root = BossRushInfoRushRoot()) root->DescPop->OpenWin(std::to_string(i), 2, 0);
      });
  }
  // The id is copied into the click handler, since the lists it comes from are local to LoadInfo.
  const auto word = [this](Node* parent, const std::string& id) {
    auto* card = WordCardObj.Instantiate(parent)->Require<BossRushWordCard>();
    card->SetWordData(id, 1);
    if (card->BtnCard)
      card->BtnCard->Clicked.Connect(this, [id] {
        if (auto* root = BossRushInfoRushRoot()) root->DescPop->OpenWin(id, 1, 1);
      });
  };
  Node* gains = GainWordObj.Instantiate(ContentRoot.Get());
  Node* fold = gains->Require("WordRootFold");
  // Folding starts at 8 good words, so the button never hides a single one: 7 words are all shown,
  // while 8 give six in view and two behind the button.
  const bool folds = good.size() >= kFolded + 2;
  for (int i = 0; i < std::ssize(good) && (!folds || i < kFolded); ++i) word(fold, good[i]);
  if (folds) {
    Node* button = FoldBtnObj.Instantiate(fold);
    if (auto* tap = button->Get<Button>()) tap->Clicked.Connect(this, &BossRushInfoPanel::OnBtnExpand);
    ExpandRoot = ExpandObj.Instantiate(ContentRoot.Get());
    // The remaining cards are built now but kept hidden, so OnBtnExpand has nothing to do but
    // activate the node. It never folds them again; the next LoadInfo does.
    ExpandRoot->SetActive(false);
    for (size_t i = kFolded; i < good.size(); ++i) word(ExpandRoot.Get(), good[i]);
  }
  Node* bads = BadWordObj.Instantiate(ContentRoot.Get());
  for (const std::string& id : bad) word(bads->Require("WordRoot"), id);
}

void BossRushInfoPanel::OnSelectArea(int area) {
  EnemyLoader->LoadEnemy(area);
  SelectedArea = area;
}

void BossRushInfoPanel::LoadEnemy(int area) { EnemyLoader->LoadEnemy(area); }

void BossRushInfoPanel::OnBtnExpand() {
  if (ExpandRoot && !ExpandRoot->IsActive()) ExpandRoot->SetActive(true);
}

void BossRushInfoPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  FadeOut(*this, RootCG, Root);
}

}  // namespace velkars
