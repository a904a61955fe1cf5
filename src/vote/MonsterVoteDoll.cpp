/*
 * Lets the player pick a doll of one voting group and spend items on votes for her. The view makes
 * a card for each matching entry of the cached votes, and a tapped card becomes LastDollItem,
 * whose doll the vote button passes to the popup together with the boss's skin. The popup picks a
 * count by slider or buttons, and EnterVote sends it. ShowAnim then plays the shot, has the view
 * rebuild its cards from the cache and closes the popup. Pictures and skeletons arrive through
 * callbacks.
 */
#include <cmath>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonView.h"
#include "engine/ui/Ui.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/doll/DollsDataProxy.h"
#include "model/enemy/Enemy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/vote/Vote.h"
#include "vote/MonsterVoteScene.h"

namespace velkars {

REGISTER_COMPONENT(MonsterVoteDollView);
REGISTER_COMPONENT(MonsterVoteDollItem);
REGISTER_COMPONENT(MonsterVoteToDollPop);

namespace {

// Track 0 holds the standing pose, and this one the movement above it, so a shot replaces the
// march without touching the pose.
constexpr int kShotTrack = 1, kSliderMost = 100;

// Null while the vote's controller is not shown, so callers check it.
MonsterVoteController* MonsterVoteDollRoot() { return GameMediator::Shown<MonsterVoteController>(); }
std::string MonsterVoteDollActivity() {
  const auto* root = MonsterVoteDollRoot();
  return root ? root->ActityId : "";
}

const Arms* BaseArmsOf(const std::string& dollId) { return Model().DollData()->GetBaseArms(dollId); }

std::string NameOf(const std::string& dollId) {
  const Arms* arms = BaseArmsOf(dollId);
  return arms ? arms->ArmsName : dollId;
}

// Null both before the votes have been loaded and for a doll without an entry.
std::shared_ptr<VoteCount> CachedEntry(const std::string& dollId) {
  const auto& cache = GameDataCache::Instance().VoteDic;
  return cache && cache->contains(dollId) ? cache->at(dollId) : nullptr;
}

// A figure whose skeleton hasn't arrived has no animation, which lets Shot pass over it.
bool Has(const SkeletonView& figure, std::string_view animation) {
  return figure.Data() && figure.Data()->FindAnimation(animation);
}

}  // namespace

void MonsterVoteDollItem::Bind(Binder& bind) { BIND(bind, TrfSelected, ImageDoll, TextDollName, BtnCard); }

// The view.

void MonsterVoteDollView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ImageBg, ImageDoll, ImageBoss, ImageBtnFlight, ImageItemIcon, TrfSelectedArray, MonsterVoteDollItem,
       TextTopInfo, TextDollName, TextBossName, TextMi, TextItemCount, ImageTypeArray, TrfEmpty, TrfDoll, RectSlider,
       TrfGroup, BtnVote, OnBtnVoteClick, OnBtnHisClick, OnBtnSort0Click, OnBtnSortClick);
}

void MonsterVoteDollView::OpenView(const std::string& group, int index) {
  ImageBtnFlight->SetSprite(ResMgr::GetIconOther("MonsterVoteBtnFlight"));
  // Indexes 0 to 2 have a badge of their own, and any other takes the fourth. Picture names count
  // from 1, so index 0 shows "MonsterVoteType1B".
  const int badge = index >= 0 && index <= 2 ? index : 3;
  for (int k = 0; k < std::ssize(ImageTypeArray); ++k) ImageTypeArray[k]->SetVisible(k == badge);
  if (badge < std::ssize(ImageTypeArray)) {
    ImageTypeArray[badge]->SetSprite(ResMgr::GetIconOther(fmt::format("MonsterVoteType{}B", badge + 1)));
    ImageTypeArray[badge]->SetNativeSize();
  }
  ImageBg->SetSprite(ResMgr::GetIconOther("MonsterVoteBg"));
  TextTopInfo->SetText(MonsterVotePlayerLine());
  TrfSelectedArray[0]->SetActive(true);
  for (int k = 1; k <= kNationalities; ++k) TrfSelectedArray[k]->SetActive(false);
  // Has to be set before FillCards, which picks the entries by it.
  groupId = group;
  trackIndex = index;
  const int64_t sum = FillCards(false);

  // Cleared first, so that a group without a known boss doesn't keep the last one's skin; the
  // popup asks for no boss skeleton when this is empty.
  BossSkinId.clear();
  for (const auto& row : BaseDataLibrary::Instance().VoteGroupDataList) {
    if (row->GroupId != groupId) continue;
    if (const Enemy* boss = BaseDataLibrary::Instance().GetEnemyData(row->BossId)) {
      TextBossName->SetText(boss->Name);
      BossSkinId = boss->SkinId;
      ResMgr::GetEnemyResource(BossSkinId, EnemyResourceType::Avatar_Card, {this, &MonsterVoteDollView::OnBossPicture});
    }
    // Only the first row of the group counts, even when its boss is unknown.
    break;
  }
  TextMi->SetText(fmt::format("遠征距離：{}km", sum));
  // FillCards has destroyed the cards, so an earlier choice no longer stands for anything.
  LastDollItem = nullptr;
  ShowChoice();
  SetVisible(true);
  ReportLoaded();
}

void MonsterVoteDollView::OnBossPicture(std::shared_ptr<Sprite> sprite) {
  if (sprite) KeltoHelper::ChangeImageSize(ImageBoss.Get(), sprite, true);
}

void MonsterVoteDollView::ClearCards() { DestroyNodes(MonsterVoteDollItemList); }

// Replaces all cards by those of the current group and returns the sum of their votes. With
// `filtered`, the sum covers just the nationalities whose markers are on, so the distance shown
// follows the filter.
int64_t MonsterVoteDollView::FillCards(bool filtered) {
  ClearCards();
  const auto& cache = GameDataCache::Instance().VoteDic;
  if (!cache) return 0;
  int64_t sum = 0;
  bool first = true;
  const bool all = TrfSelectedArray[0]->IsActive();
  for (const auto& [dollId, count] : *cache) {
    if (count->GroupId != groupId) continue;
    const Arms* arms = BaseArmsOf(dollId);
    if (filtered && !all) {
      const int nationality = arms ? arms->Nationality() : 0;
      // A doll without arms data counts as nationality 0 and is left out under any filter but
      // "all".
      if (nationality < 1 || nationality > kNationalities || !TrfSelectedArray[nationality]->IsActive()) continue;
    }
    // The item's icon and the player's stock come from the first card made. If the filter leaves
    // no card, both stay as they were.
    if (std::exchange(first, false)) {
      const Item* item = Model().ItemData()->GetItem(count->ItemId);
      ImageItemIcon->SetVisible(item != nullptr);
      if (item) ImageItemIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
      TextItemCount->SetNumber(Model().ItemData()->Count(count->ItemId));
    }
    sum += count->Counts;
    // The class needs its namespace here, because the view has a member of the same name that
    // hides it.
    auto* card = MonsterVoteDollItem.Instantiate<velkars::MonsterVoteDollItem>(TrfGroup);
    card->GetNode()->SetName("Doll" + dollId);
    card->dollId = dollId;
    card->TextDollName->SetText(NameOf(dollId));
    card->TrfSelected->SetActive(false);
    if (arms) ResMgr::ShowArmPicture(card->ImageDoll.Get(), arms->InitialSkinid, ArmResourceType::Avatar_C, true);
    card->BtnCard->Clicked.Set(this, [this, card] { OnBtnClick(card); });
    card->SetVisible(true);
    MonsterVoteDollItemList.emplace_back(card);
  }
  return sum;
}

// Serves both a changed filter and a finished vote. The cards are new afterwards, so the choice is
// dropped and the vote button is off until another tap.
void MonsterVoteDollView::UpdateDoll() {
  const int64_t sum = FillCards(true);
  TextMi->SetText(CodeText("MonsterVoteMi2", sum));
  LastDollItem = nullptr;
  ShowChoice();
}

// Marker 0 stands for all nationalities and excludes the others. Switching it off leaves no marker
// on, and then FillCards makes no cards.
void MonsterVoteDollView::OnBtnSort0Click() {
  const bool wasOn = TrfSelectedArray[0]->IsActive();
  TrfSelectedArray[0]->SetActive(!wasOn);
  if (!wasOn) {
    for (int k = 1; k <= kNationalities; ++k) TrfSelectedArray[k]->SetActive(false);
  }
  UpdateDoll();
}

void MonsterVoteDollView::OnBtnSortClick(int nationality) {
  if (nationality < 1 || nationality > kNationalities) return;
  Node& marker = *TrfSelectedArray[nationality];
  if (marker.IsActive()) {
    marker.SetActive(false);
  } else {
    marker.SetActive(true);
    // Once the last missing nationality is switched on, marker 0 takes over and the single ones go
    // off; otherwise marker 0 is off.
    bool every = true;
    for (int k = 1; k <= kNationalities; ++k) every = every && TrfSelectedArray[k]->IsActive();
    TrfSelectedArray[0]->SetActive(every);
    if (every) {
      for (int k = 1; k <= kNationalities; ++k) TrfSelectedArray[k]->SetActive(false);
    }
  }
  UpdateDoll();
}

void MonsterVoteDollView::OnBtnClick(velkars::MonsterVoteDollItem* item) {
  // The old mark goes before the new one is set; the other way round, a second tap on the same
  // card would unmark it.
  if (LastDollItem) LastDollItem->TrfSelected->SetActive(false);
  LastDollItem = item;
  item->TrfSelected->SetActive(true);
  ShowChoice();
  TextDollName->SetText(NameOf(item->dollId));
  if (const Arms* arms = BaseArmsOf(item->dollId))
    ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Avatar_Battle,
                           {this, &MonsterVoteDollView::OnDollPicture});
}

void MonsterVoteDollView::ShowChoice() {
  const bool chosen = static_cast<bool>(LastDollItem);
  TrfDoll->SetActive(chosen);
  TrfEmpty->SetActive(!chosen);
  BtnVote->GreyWithLook(*ImageBtnFlight);
  if (Text* caption = BtnVote->GetNode()->GetInChildren<Text>()) BtnVote->GreyWithLook(*caption);
  BtnVote->SetInteractable(chosen);
}

void MonsterVoteDollView::OnDollPicture(std::shared_ptr<Sprite> sprite) {
  if (!sprite) return;
  ImageDoll->SetSprite(std::move(sprite));
  ImageDoll->SetNativeSize();
}

void MonsterVoteDollView::OnBtnVoteClick() {
  auto* root = MonsterVoteDollRoot();
  // The skin is handed over as well because the popup doesn't know the group.
  if (root && LastDollItem) root->ToDollPop()->OpenPop(LastDollItem->dollId, BossSkinId);
}

void MonsterVoteDollView::OnBtnHisClick() {
  NotificationHandler::Send("getUserMonsterVoteInfo", {MonsterVoteDollActivity()});
}

void MonsterVoteDollView::CloseView() { SetVisible(false); }

void MonsterVoteDollView::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

// The vote.

void MonsterVotePop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Close);
}

void MonsterVoteToDollPop::Bind(Binder& bind) {
  MonsterVotePop::Bind(bind);
  BIND(bind, TextItemName, TextDes, TextCount, ImageItemIcon, VoteSlider, DollFigure, BossFigure, OnBtnAddClick,
       OnBtnSubClick, OnVoteSliderChanged, EnterVote);
}

void MonsterVoteToDollPop::OpenPop(const std::string& doll, const std::string& bossSkinId) {
  // A shot still running from the last vote would end by closing the popup that is being opened.
  shot_.Stop();
  // Set silently, since OnVoteSliderChanged would otherwise work with the total of the doll
  // before.
  VoteSlider->SetValueWithoutNotify(0);
  CurrCount = 0;
  dollId = doll;
  TextDes->SetText(fmt::format("{} の遠征に貢献する", NameOf(dollId)));
  const std::shared_ptr<VoteCount> entry = CachedEntry(dollId);
  // Without an entry the id is empty and is shown in place of the item's name.
  ItemId = entry ? entry->ItemId : "";
  TotalCount = Model().ItemData()->Count(ItemId);
  const Item* item = Model().ItemData()->GetItem(ItemId);
  TextItemName->SetText(fmt::format("消費{}", item ? item->Name : ItemId));
  if (item) ImageItemIcon->SetSprite(ResMgr::GetIcon("Icon_Item_" + item->Icon));
  ShowCount();
  VoteSlider->SetInteractable(TotalCount != 0);
  // Both stay hidden until their own skeleton arrives, so no figure of an earlier vote is seen.
  DollFigure->SetVisible(false);
  BossFigure->SetVisible(false);
  // Open before asking: a skeleton loaded before is handed over at once, and an unopened popup would drop it.
  Show();
  if (const Arms* arms = BaseArmsOf(dollId))
    ResMgr::GetArmSkeleton(arms->InitialSkinid, {this, &MonsterVoteToDollPop::OnDollSkeleton});
  if (!bossSkinId.empty()) ResMgr::GetEnemySkeleton(bossSkinId, {this, &MonsterVoteToDollPop::OnBossSkeleton});
}

void MonsterVoteToDollPop::OnDollSkeleton(std::shared_ptr<SkeletonData> data) {
  // The popup may have been closed while the skeleton was loading.
  if (!data || !IsOpen()) return;
  DollFigure->SetData(std::move(data));
  DollFigure->Play(0, "hold", Repeat::Loop);
  DollFigure->Play(kShotTrack, "march", Repeat::Loop);
  DollFigure->SetVisible(true);
}

void MonsterVoteToDollPop::OnBossSkeleton(std::shared_ptr<SkeletonData> data) {
  if (!data || !IsOpen()) return;
  BossFigure->SetData(std::move(data));
  BossFigure->Play(0, "hold", Repeat::Loop);
  BossFigure->Play(kShotTrack, "march", Repeat::Loop);
  BossFigure->SetVisible(true);
}

void MonsterVoteToDollPop::ShowCount() { TextCount->SetText(fmt::format("{}/{}", CurrCount, TotalCount)); }

void MonsterVoteToDollPop::SetSliderFromCount() {
  // Whole percents, rounded down: 1 of 3 puts the slider at 33. Read back, that would give 0.99
  // and so a count of 0, which is why the slider is set without notifying.
  VoteSlider->SetValueWithoutNotify(TotalCount == 0 ? 0.f : static_cast<float>(CurrCount * kSliderMost / TotalCount));
}

void MonsterVoteToDollPop::OnVoteSliderChanged(float value) {
  // Rounded down: with 7 items, the slider at 50 chooses 3.
  CurrCount = static_cast<int>(static_cast<float>(TotalCount) * value / kSliderMost);
  ShowCount();
}

void MonsterVoteToDollPop::OnBtnAddClick() {
  // With a total of 0 the count stays 0.
  CurrCount = std::min(CurrCount + 1, TotalCount);
  SetSliderFromCount();
  ShowCount();
}

void MonsterVoteToDollPop::OnBtnSubClick() {
  CurrCount = std::max(CurrCount - 1, 0);
  SetSliderFromCount();
  ShowCount();
}

void MonsterVoteToDollPop::EnterVote() {
  if (CurrCount == 0) return;
  NotificationHandler::Send("DoMonsterVote", {MonsterVoteDollActivity(), dollId, CurrCount, ItemId});
  // A second press sends nothing until a count has been chosen again.
  CurrCount = 0;
}

// The mediator has counted the votes already.
void MonsterVoteToDollPop::ShowAnim() {
  // Two shots at once would play on the same track, and the earlier one would close the popup
  // under the later.
  shot_.Stop();
  shot_ = StartRoutine(Shot());
}

Routine MonsterVoteToDollPop::Shot() {
  // The first of the two that the doll has is played and waited for; with neither, the boss's part
  // follows at once.
  for (const char* shot : {"shoot1", "shootM1"}) {
    if (!Has(*DollFigure, shot)) continue;
    co_await DollFigure->Play(kShotTrack, shot);
    break;
  }
  if (Has(*BossFigure, "underattackM1")) {
    BossFigure->Play(kShotTrack, "underattackM1");
    BossFigure->Queue(kShotTrack, "underattackM2");
    // Only the last of the three is waited for, as queued animations play one after another.
    co_await BossFigure->Queue(kShotTrack, "underattackM3");
  }
  Toast(CodeText("317"));
  if (auto* root = MonsterVoteDollRoot()) root->DollView()->UpdateDoll();
  // Last, because OnHidden stops this very routine and a later step could be lost.
  ClosePop();
}

void MonsterVoteToDollPop::OnHidden() {
  shot_.Stop();
  DollFigure->SetVisible(false);
  BossFigure->SetVisible(false);
}

}  // namespace velkars
