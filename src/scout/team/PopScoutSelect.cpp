/*
 * Lets the player put the scout team together from the owned dolls. The team is not held here: it
 * is ListTeamCharIds of the shown ScoutSceneController, which the cards read for their marks and
 * which a tap changes at once, without waiting for the confirm button. Opening makes one entry per
 * doll, sorts them by value and sets the number of rows, and FillRow puts five entries on each
 * row. A tap passes from card to popup to the shared list, then redraws the rows and the team's
 * slots.
 */
#include "scout/team/PopScoutSelect.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/render/RenderAttributes.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "scout/ScoutSceneController.h"
#include "scout/team/ScoutTeamController.h"
#include "ui/dolls/CharacterCard.h"

namespace velkars {

namespace {

// Null while the scene is not shown. It is looked up at each use, and callers do without the team
// in that case.
ScoutSceneController* ScoutSelectRoot() { return GameMediator::Shown<ScoutSceneController>(); }

}  // namespace

REGISTER_COMPONENT(ScoutDollCard);
REGISTER_COMPONENT(ScoutDollCardGroup);
REGISTER_COMPONENT(PopScoutSelect);

void ScoutDollCard::Bind(Binder& bind) {
  BIND(bind, TrfSelect, TrfSelectBreath, TrfFull, TrfCombat, TrfCardRoot, TxtCombatNum);
}

CharacterCard* ScoutDollCard::Card() {
  // The click is connected where the card is made, not in SetItemData, which runs at each refill
  // of a row and would connect it again.
  return characterCard.Under(
      TrfCardRoot, [this](CharacterCard& made) { made.BtnCard->Clicked.Connect(this, &ScoutDollCard::OnClick); });
}

void ScoutDollCard::SetItemData(std::shared_ptr<ScoutTmpDollData> data, PopScoutSelect* pop) {
  TmpDollData = std::move(data);
  pop_ = pop;
  CharacterCard& card = *Card();
  card.Init(TmpDollData->DollWithArms, 1, 1);
  card.TrfUnitType->SetActive(true);
  card.TrfJobType->SetActive(false);
  card.ImgStar->SetVisible(false);
  card.GetNode()->SetAsFirstSibling();
  TrfCombat->SetActive(true);
  TxtCombatNum->SetText(std::to_string(TmpDollData->CombatValue));
  // Comes after both the data and the popup are stored, since the state is worked out from them.
  SetCardState();
}

void ScoutDollCard::SetCardState() {
  const bool selected = TmpDollData && pop_ && pop_->InTeam(TmpDollData->DollWithArms->Doll->CharID);
  TrfSelect->SetActive(selected);
  TrfSelectBreath->SetActive(selected);
  // Marks only dolls outside a full team; those in it stay unmarked, as they can still be taken
  // out.
  TrfFull->SetActive(!selected && pop_ && pop_->TeamCount() >= PopScoutSelect::kTeamSize);
}

void ScoutDollCard::OnClick() {
  if (pop_) pop_->CardClick(*this);
}

void ScoutDollCardGroup::Bind(Binder& bind) { BIND(bind, mItemList); }

void PopScoutSelect::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, BtnBack, BtnConfirm, ImgPreTerrain, ImgHundred, ImgTen, ImgOne, TxtInfo, SptNums, ListST_DollCards,
       DollList, CloseView, OnBtnConfirmClick);
}

void PopScoutSelect::Init() {
  HideNow();
  tempDollWithArmseList.clear();
  DollList->Show<ScoutDollCardGroup>(0, [this](ScoutDollCardGroup& row, int index) { FillRow(row, index); });
}

void PopScoutSelect::OpenView(const std::vector<std::string>& charIds, const std::string& mapSkin) {
  TxtInfo->SetText(CodeText("tarmeln_0136"));
  TopBarManager::Instance().HideTopBar();
  ImgPreTerrain->SetSprite(ResMgr::GetResFormType<Sprite>("PopSelectDoll_PreTerrain_" + mapSkin, "scoutscene_res"));
  Present({this, &PopScoutSelect::CloseView});
  UpdateShowCard();
  SetTeamShow(charIds);
}

void PopScoutSelect::UpdateShowCard() {
  tempDollWithArmseList.clear();
  DollList->ScrollToStart();
  // The list is empty at this point, so the count drops to 0 before the new entries are made and
  // no row refers to an old one.
  Rebuild();
  InitTempDollWithArms();
  UpdateCharacterCard();
}

void PopScoutSelect::InitTempDollWithArms() {
  tempDollWithArmseList.clear();
  for (Doll* doll : Model().DollData()->GetUnLockDollList(0)) {
    // The value is worked out as the entry is made, so it holds for this opening and does not
    // follow later changes to the doll.
    tempDollWithArmseList.push_back(std::make_shared<ScoutTmpDollData>(TempDollWithArms::OfOwned(*doll)));
  }
}

void PopScoutSelect::UpdateCharacterCard() {
  // Completed before being killed, so that running tweens end in their final state instead of
  // halfway.
  Tween::CompleteId("CharacterCardGroup");
  Tween::KillId("CharacterCardGroup");
  GetDollListBySort(tempDollWithArmseList);
  DollList->Refresh();
  Rebuild();
}

void PopScoutSelect::GetDollListBySort(std::vector<std::shared_ptr<ScoutTmpDollData>>& list) {
  // Highest value first; being stable, the sort leaves equal dolls in the model's order.
  std::ranges::stable_sort(list, std::greater(), &ScoutTmpDollData::CombatValue);
}

void PopScoutSelect::Rebuild() {
  // Must be set before RowCount reads it: 11 dolls make (11 + 4) / 5 = 3 rows.
  mListItemTotalCount = static_cast<int>(tempDollWithArmseList.size());
  DollList->SetCount(RowCount());
}

void PopScoutSelect::FillRow(ScoutDollCardGroup& row, int index) {
  if (index < 0) return;
  for (std::size_t column = 0; column < row.mItemList.size(); ++column) {
    ScoutDollCard& card = *row.mItemList[column];
    // Row 2, column 3 is doll 13. With 11 dolls, row 2 fills its first card and hides the other
    // four.
    const std::size_t doll = static_cast<std::size_t>(index * kRowSize) + column;
    card.GetNode()->SetActive(doll < tempDollWithArmseList.size());
    if (doll < tempDollWithArmseList.size()) card.SetItemData(tempDollWithArmseList[doll], this);
  }
}

bool PopScoutSelect::InTeam(const std::string& dollId) const {
  const ScoutSceneController* root = ScoutSelectRoot();
  return root && std::ranges::count(root->ListTeamCharIds, dollId) > 0;
}
std::size_t PopScoutSelect::TeamCount() const {
  const ScoutSceneController* root = ScoutSelectRoot();
  return root ? root->ListTeamCharIds.size() : 0;
}

void PopScoutSelect::CardClick(ScoutDollCard& card) {
  if (card.Data()) CardClick(*card.Data());
}

// Toggles a doll. The team slots' cancel button comes through here too, and as its doll is in the
// team, the call takes her out.
void PopScoutSelect::CardClick(const ScoutTmpDollData& data) {
  ScoutSceneController* root = ScoutSelectRoot();
  if (!root) return;
  std::vector<std::string>& team = root->ListTeamCharIds;
  const std::string& id = data.DollWithArms->Doll->CharID;
  if (const auto held = std::ranges::find(team, id); held != team.end()) {
    // The dolls behind her move up one slot.
    team.erase(held);
  } else if (team.size() < kTeamSize) {
    team.push_back(id);
  } else {
    Toast(CodeText("tarmeln_0123"));
  }
  // Refreshes all shown cards, not just the tapped one, because filling or leaving the last place
  // changes the full mark on the others.
  DollList->Refresh();
  Rebuild();
  // Kept last: a call from a slot passes the slot's own entry, which this replaces, so neither
  // `data` nor `id` may be used afterwards.
  SetTeamShow(team);
}

void PopScoutSelect::SetTeamShow(const std::vector<std::string>& charIds) {
  std::vector<std::shared_ptr<ScoutTmpDollData>> shown;
  for (std::size_t slot = 0; slot < ListST_DollCards.size(); ++slot) {
    // A slot past the team's end, or an id that is not an owned doll, gets null, which empties the
    // slot and adds nothing to the total.
    auto doll = slot < charIds.size() ? ScoutTmpDollData::Of(charIds[slot]) : nullptr;
    ListST_DollCards[slot]->SetData(doll, true);
    shown.push_back(std::move(doll));
  }
  SetTotalValueSprite(TotalValue(shown), ImgHundred, ImgTen, ImgOne, SptNums);
}

void PopScoutSelect::CloseView() {
  // The top bar hidden by OpenView comes back only when the popup really goes.
  if (!Dismiss()) return;
  TopBarManager::Instance().UpdateTopBar();
  TopBarManager::Instance().ShowTopBar();
}

void PopScoutSelect::OnBtnConfirmClick() {
  CloseView();
  ScoutSceneController* root = ScoutSelectRoot();
  if (!root) return;
  ScoutTeamController& team = *root->ScpScoutTeamCtr();
  // The panel redraws from the shared list that the taps have already changed; its button follows
  // because an empty team blocks it.
  team.SetTeamShow(&root->ListTeamCharIds);
  team.SetBtnScout();
}

void PopScoutSelect::DestroyAll() { tempDollWithArmseList.clear(); }

}  // namespace velkars
