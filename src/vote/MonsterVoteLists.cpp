/*
 * Fills the vote's lists: the ranking of dolls, the ranking of voters, the player's own votes and
 * the quests with their rewards. They share one pattern, in which the old rows are destroyed, a
 * row is made from a template for each entry, and the rows are kept in a list for the next
 * clearing. The doll ranking reads the cached votes by itself, while the voters and the player's
 * votes are handed to Open. Quest rows come from the quest model, and their reward button sends a
 * request.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/quest/Quest.h"
#include "model/quest/QuestDataProxy.h"
#include "model/vote/Vote.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "vote/MonsterVoteScene.h"

namespace velkars {

REGISTER_COMPONENT(MonsterVoteDollRankItem);
REGISTER_COMPONENT(MonsterVoteUserRankItem);
REGISTER_COMPONENT(MonsterVoteHisItem);
REGISTER_COMPONENT(MonsterVoteDollRankPop);
REGISTER_COMPONENT(MonsterVoteUserRankPop);
REGISTER_COMPONENT(MonsterVoteHisPop);
REGISTER_COMPONENT(MonsterVoteDesPop);
REGISTER_COMPONENT(MonsterVoteRankView);
REGISTER_COMPONENT(MonsterVoteQuestItem);
REGISTER_COMPONENT(MonsterVoteQuestView);

namespace {

// The text number of nationality 1; the others follow, so nationality 3 has text 384.
constexpr int kNationalityTexts = 382;
// The resource of each reward index; index 6 is a second kind of token.
constexpr Currency kResources[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond, Currency::IntenCoin,
                                   Currency::BuildCoin, Currency::Token, Currency::Token};

MonsterVoteController* MonsterVoteListsRoot() { return GameMediator::Shown<MonsterVoteController>(); }

// The doll herself, whatever arms she wears.
std::string MonsterVoteDollName(const std::string& dollId) {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  return doll ? doll->CharName : dollId;
}

}  // namespace

void MonsterVoteDollRankItem::Bind(Binder& bind) { BIND(bind, TextNumber, TextName, TextSchool, TextVoteCount); }

void MonsterVoteUserRankItem::Bind(Binder& bind) { BIND(bind, TextRank, TextUID, TextName, TextServer, TextVoteCount); }

void MonsterVoteHisItem::Bind(Binder& bind) { BIND(bind, TextName, TextCount); }

// The doll ranking.

void MonsterVoteDollRankPop::Bind(Binder& bind) {
  MonsterVotePop::Bind(bind);
  BIND(bind, TrfBtnSelected, ItemPre, TrfGroup, OnBtnSortClick);
}

void MonsterVoteDollRankPop::Open() {
  // A tab names a front only while the vote has that many; past them it would open onto an empty list.
  const auto groups = std::ssize(BaseDataLibrary::Instance().VoteGroupDataList);
  // The first tab stays even when there is no group at all, so the popup always has one selected.
  for (int k = 0; k < std::ssize(TrfBtnSelected); ++k) {
    TrfBtnSelected[k]->SetActive(k == 0);
    if (Node* tab = TrfBtnSelected[k]->Parent()) tab->SetActive(k == 0 || k < groups);
  }
  // After the markers, because UpdateShow reads the chosen tab from them.
  UpdateShow();
  Show();
}

void MonsterVoteDollRankPop::OnBtnSortClick(int sort) {
  // Sorts 0 to 2 have a tab of their own, and any other number means the fourth.
  const int tab = sort >= 0 && sort <= 2 ? sort : 3;
  for (int k = 0; k < std::ssize(TrfBtnSelected); ++k) TrfBtnSelected[k]->SetActive(k == tab);
  UpdateShow();
}

void MonsterVoteDollRankPop::UpdateShow() {
  DestroyNodes(MonsterVoteDollRankItemList);
  // The markers are the only record of the chosen tab. If none of the earlier ones is on, the last
  // tab is taken.
  int tab = kTabs - 1;
  for (int k = 0; k < kTabs - 1 && k < std::ssize(TrfBtnSelected); ++k) {
    if (TrfBtnSelected[k]->IsActive()) {
      tab = k;
      break;
    }
  }
  const auto& groups = BaseDataLibrary::Instance().VoteGroupDataList;
  const auto& cache = GameDataCache::Instance().VoteDic;
  // The old rows are gone by now, so a tab without a group, or a vote whose counts haven't been
  // loaded, shows an empty list.
  if (tab >= std::ssize(groups) || !cache) return;
  const std::string& groupId = groups[tab]->GroupId;
  // Counts the rows of this group only, in the order in which the cache is walked; nothing is
  // sorted here.
  int number = 1;
  for (const auto& [dollId, count] : *cache) {
    if (count->GroupId != groupId) continue;
    auto* row = ItemPre.Instantiate<MonsterVoteDollRankItem>(TrfGroup);
    const Arms* arms = Model().DollData()->GetBaseArms(dollId);
    const int nationality = arms ? arms->Nationality() : 0;
    // Any other nationality, or a doll without arms data, leaves the template's own text.
    if (nationality >= 1 && nationality <= 5)
      row->TextSchool->SetText(ResMgr::GetCodeTxt(std::to_string(kNationalityTexts + nationality - 1)));
    row->TextName->SetText(MonsterVoteDollName(dollId));
    row->TextVoteCount->SetText(std::to_string(count->Counts));
    row->TextNumber->SetText(std::to_string(number++));
    row->SetVisible(true);
    MonsterVoteDollRankItemList.emplace_back(row);
  }
}

// The voters.

void MonsterVoteUserRankPop::Bind(Binder& bind) {
  MonsterVotePop::Bind(bind);
  BIND(bind, MonsterVoteUserRankItemPre, TrfGroup);
}

// The rank is the place in `list`, so the list has to come in order of rank. An empty one still
// opens the popup, without rows.
void MonsterVoteUserRankPop::Open(const std::vector<VoteUserRank>& list) {
  DestroyNodes(MonsterVoteUserRankItemList);
  int rank = 1;
  for (const VoteUserRank& voter : list) {
    auto* row = MonsterVoteUserRankItemPre.Instantiate<MonsterVoteUserRankItem>(TrfGroup);
    row->TextName->SetText(voter.userName);
    row->TextRank->SetText(std::to_string(rank++));
    row->TextUID->SetText(voter.userId);
    row->TextVoteCount->SetText(voter.totalNum);
    row->SetVisible(true);
    MonsterVoteUserRankItemList.emplace_back(row);
  }
  Show();
}

// The player's own votes.

void MonsterVoteHisPop::Bind(Binder& bind) {
  MonsterVotePop::Bind(bind);
  BIND(bind, MonsterVoteHisItemPre, TrfGrop);
}

void MonsterVoteHisPop::Open(const std::vector<Vote>& userVoteInfo) {
  DestroyNodes(MonsterVoteHisItemList);
  for (const Vote& vote : userVoteInfo) {
    auto* row = MonsterVoteHisItemPre.Instantiate<MonsterVoteHisItem>(TrfGrop);
    // A doll missing from the data is listed under her id.
    row->TextName->SetText(MonsterVoteDollName(vote.Dollid));
    row->TextCount->SetText(std::to_string(vote.Count));
    row->SetVisible(true);
    MonsterVoteHisItemList.emplace_back(row);
  }
  Show();
}

void MonsterVoteDesPop::Bind(Binder& bind) {
  MonsterVotePop::Bind(bind);
  BIND(bind, TextDes);
}

// The result ranking.

void MonsterVoteRankView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ImageRank, ImageBg);
}

void MonsterVoteRankView::OpenView() {
  ImageBg->SetSprite(ResMgr::GetIconOther("MonsterVoteBg"));
  ImageRank->SetSprite(ResMgr::GetIconOther("MonsterVoteRank"));
  ImageRank->SetNativeSize();
  SetVisible(true);
  ReportLoaded();
}

void MonsterVoteRankView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

// The quests.

void MonsterVoteQuestItem::Bind(Binder& bind) {
  BIND(bind, TrfState1, TrfState2, TrfRewarded, TrfUnFinish, TrfBtnReward, TextDes, TrfEmptyRewardArray,
       ItemSmallBoxArray);
}

// Meant for a row fresh from the template: boxes that get no reward are not hidden here, so a
// second call could leave old ones standing.
void MonsterVoteQuestItem::SetData(std::shared_ptr<QuestSimpleData> questSimpleData) {
  // From here on only the member may be used, as the parameter has been moved from.
  qSimpleData = std::move(questSimpleData);
  GetNode()->SetName("Quest" + qSimpleData->QuestID);
  const Quest* quest = Model().QuestData()->GetQuestDataByID(qSimpleData->QuestID);
  TextDes->SetText(quest ? quest->Content : "");
  // Three states follow: unfinished, claimable and claimed. Full progress with a flag of 0 is
  // claimable, which shows the button and neither of the other two marks. A flag of 1 counts as
  // claimed only with full progress.
  const bool done = qSimpleData->Progress() >= 1, claimed = done && qSimpleData->CompleteFlag == 1;
  TrfState1->SetActive(claimed);
  TrfState2->SetActive(!claimed);
  TrfRewarded->SetActive(claimed);
  TrfUnFinish->SetActive(!done);
  TrfBtnReward->SetVisible(done && !claimed);
  // Without the quest's data the state is still shown, just with no text and no rewards.
  if (!quest) return;

  const int boxes = std::min<int>(kBoxes, std::ssize(ItemSmallBoxArray));
  // Shared by the three steps below, so that items, then the doll, then resources fill the boxes
  // without gaps.
  int next = 0;
  for (const auto& [itemId, count] : quest->ItemReward) {
    if (next >= boxes) return;  // A fourth item ends the rewards.
    ItemSmallBox& box = *ItemSmallBoxArray[next++];
    box.SetItemData(itemId);
    box.SetCount(count);
    box.SetVisible(true);
    // The id is captured by value, because the handler runs long after the loop has ended.
    box.BtnCard->Clicked.Set(this, [itemId] { PopItemDesController::Shared()->OpenView(itemId); });
  }
  if (!quest->Charid.empty() && next < boxes) {
    ItemSmallBox& box = *ItemSmallBoxArray[next++];
    box.SetDoll(quest->Charid);
    box.SetCount(0);
    box.SetVisible(true);
  }
  // Stops at the shortest of three limits: the amounts given, the known resources and the free
  // boxes.
  for (int index = 0; index < std::ssize(quest->PriceReward) && index < std::ssize(kResources) && next < boxes;
       ++index) {
    const int amount = quest->PriceReward[index];
    // A resource of 0 uses up no box: amounts of 0, 50, 0, 0, 0, 2 take two boxes, for 50 iron and
    // 2 tokens.
    if (amount == 0) continue;
    ItemSmallBox& box = *ItemSmallBoxArray[next++];
    const Currency currency = kResources[index];
    box.SetCurrency(currency, amount);
    box.SetVisible(true);
    box.BtnCard->Clicked.Set(this, [currency] { PopItemDesController::Shared()->OpenCurrency(currency); });
  }
}

void MonsterVoteQuestView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, MonsterVoteQuestItemPre, TrfGroup, TextTopInfo, ImageBg, ImageDoll);
}

void MonsterVoteQuestView::OpenView() {
  ImageBg->SetSprite(ResMgr::GetIconOther("MonsterVoteBg"));
  ImageDoll->SetSprite(ResMgr::GetIconOther("MonsterVoteQuestDoll"));
  TextTopInfo->SetText(MonsterVotePlayerLine());
  UpdateQuest();
  SetVisible(true);
  ReportLoaded();
}

void MonsterVoteQuestView::UpdateQuest() {
  ClearAll();
  const auto* root = MonsterVoteListsRoot();
  // Type 0 stands in when the controller isn't shown or its type is not a number.
  const int questType = root ? TryParseInt(root->QuestTypeId).value_or(0) : 0;
  if (QuestStates* quests = Model().QuestData()->GetActivityQuestList(questType)) {
    for (const auto& state : *quests) {
      auto* row = MonsterVoteQuestItemPre.Instantiate<MonsterVoteQuestItem>(TrfGroup);
      row->SetData(state);
      // The handler keeps a pointer to its row and reads the quest's id from there when pressed.
      row->TrfBtnReward->Clicked.Set(this, [this, row] { OnBtnQuestReward(row); });
      row->SetVisible(true);
      MonsterVoteQuestItemList.emplace_back(row);
    }
  }
  // Claimable ones first, the last of them on top; claimed ones last.
  for (const Ref<MonsterVoteQuestItem>& row : MonsterVoteQuestItemList) {
    // Unfinished quests are not moved, so they keep their order between the two other kinds.
    if (!row->qSimpleData->Complete) continue;
    if (row->qSimpleData->CompleteFlag == 1) {
      row->GetNode()->SetAsLastSibling();
    } else if (row->qSimpleData->CompleteFlag == 0) {
      row->GetNode()->SetAsFirstSibling();
    }
  }
}

void MonsterVoteQuestView::OnBtnQuestReward(MonsterVoteQuestItem* item) {
  // Just asks for the reward; the row changes when UpdateQuest builds the list again.
  NotificationHandler::Send("SubmitQuest", {item->qSimpleData->QuestID});
}

void MonsterVoteQuestView::ClearAll() { DestroyNodes(MonsterVoteQuestItemList); }

void MonsterVoteQuestView::CloseView() {
  // The rows are not kept for a hidden view, as OpenView builds them again from the current
  // states.
  ClearAll();
  SetVisible(false);
}

void MonsterVoteQuestView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

}  // namespace velkars
