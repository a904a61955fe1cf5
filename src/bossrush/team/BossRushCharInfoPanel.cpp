/*
 * Lists the player's dolls with the boss rush battles they have left, and in add mode lets a tap
 * put one into the team. OpenView stores the mode and copies the active team's members, then
 * refreshes the doll list; the list fills a cell through FillCard, which passes the pair on to
 * SetItemData. A cell finds the panel again through the shown detail root, so mode, team and sort
 * order are read from there and not stored per cell. An accepted tap ends in the set-up panel's
 * AddChar, followed by a step back.
 */
#include "bossrush/team/BossRushCharInfoPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/team/BossRushSetTeamPanel.h"
#include "bossrush/team/BossRushTeamCard.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Ui.h"
#include "model/GameDataCache.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/doll/TempDollWithArms.h"
#include "ui/dolls/DollHold.h"
#include "ui/dolls/DollList.h"

namespace velkars {

REGISTER_COMPONENT(BossRushCharacterCard);
REGISTER_COMPONENT(BossRushCharacterCardRoot);
REGISTER_COMPONENT(BossRushCharInfoPanel);

namespace {

BossRushDetailRoot* CharListRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

constexpr float kShowSeconds = 0.5f, kShowGap = 0.02f;
constexpr char kShowTween[] = "SetTeamSceneCharacterCard";

}  // namespace

void BossRushCharacterCard::Bind(Binder& bind) {
  CharacterCard::Bind(bind);
  BIND(bind, BossRushCountRoot, BossRushCountBG, BossRushCountText, BRCountBGSprites);
}

void BossRushCharacterCard::UpdateBossRushCount() {
  // A card without a doll counts as unused. If kUses were 3, a doll with BossRushNum 1 would show
  // 2/3 on sprite 1; sprite 0 stands for a full count and 2 for none left, so the list needs three
  // sprites.
  const int left = BossRushTeamCard::kUses - (DollWithArms ? DollWithArms->Doll->BossRushNum : 0);
  BossRushCountText->SetText(fmt::format("{}/{}", left, BossRushTeamCard::kUses));
  BossRushCountBG->SetSprite(BRCountBGSprites.at(left <= 0 ? 2 : left < BossRushTeamCard::kUses ? 1 : 0));
}

void BossRushCharacterCard::SetBossRushCount(bool onoff) { BossRushCountRoot->SetActive(onoff); }

void BossRushCharacterCard::SetShowType(int showType) {
  // The base class goes first, so that whatever it shows for this sort order can be hidden again
  // below.
  CharacterCard::SetShowType(showType);
  if (showType != static_cast<int>(DollSortKey::BossRushUses)) return;
  for (const Ref<Image>& image : {ImgMop, ImgCount, ImgStar, ImgFavorableNum}) {
    if (image) image->SetVisible(false);
  }
  if (MarryRoot) MarryRoot->SetActive(false);
}

void BossRushCharacterCardRoot::Bind(Binder& bind) {
  BIND(bind, CGRoot, BtnClick, TrfInTeamMask, characterCard, OnBtnCard);
}

void BossRushCharacterCardRoot::SetItemData(const DollPair& pair, int position, bool isFirstOpen) {
  index = position;
  dollWithArms = pair;
  BossRushDetailRoot* root = CharListRoot();
  if (!root) return;
  const BossRushCharInfoPanel& panel = *root->CharacterPanel;
  const DollList& list = *panel.Dolls;
  GetNode()->SetName(pair->Doll->CharID);
  characterCard->Init(pair, static_cast<int>(list.SortType), list.ShowUnitTypeAndJob);
  characterCard->UpdateBossRushCount();
  characterCard->SetStateType();
  auto* hold = BtnClick->GetNode()->Require<DollHold>();
  hold->CharId = pair->Doll->CharID;
  hold->BeforeOpen = {this, [] {
                        if (auto* shown = CharListRoot()) GameDataCache::Instance().CacheTex = shown->Tex();
                      }};
  // Cards filled during the opening come in one after another: position 5 waits 0.1 s and position
  // 20 waits 0.4 s, while from position 21 on there is no delay.
  Show(isFirstOpen && position < BossRushCharInfoPanel::kCardsShownInTurn ? position * kShowGap : 0);
  const bool masked = panel.OpenType == BossRushCharInfoPanel::kAddMode && panel.InTeam(pair->Doll->CharID);
  SetInTeamMask(masked);
}

void BossRushCharacterCardRoot::Show(float delay) {
  // Cells are reused for other dolls, so a fade still running from the last fill is stopped before
  // the start values are set.
  Tween::KillAll(this);
  CGRoot->SetAlpha(0);
  CGRoot->GetNode()->SetAnchoredPosition({-20, 20});
  CGRoot->GetNode()->SetLocalScale(1.2f);
  Tween::Sequence(this)
      .Insert(delay, Tween::Fade(CGRoot, 1, kShowSeconds))
      .Insert(delay, Tween::AnchorPos(CGRoot, {0, -7}, kShowSeconds))
      .Insert(delay, Tween::Scale(CGRoot, 1.0f, kShowSeconds))
      .Id(kShowTween);
}

void BossRushCharacterCardRoot::SetInTeamMask(bool b) {
  TrfInTeamMask->SetActive(b);
  // As the last sibling, the mask is drawn over the card.
  if (b) TrfInTeamMask->SetAsLastSibling();
  BtnClick->SetInteractable(!b);
}

void BossRushCharacterCardRoot::OnBtnCard() {
  if (!dollWithArms) return;
  const Doll& doll = *dollWithArms->Doll;
  // The busy checks come before the mode check, so these notices appear in browse mode too.
  if (IsOnExpeditionMap(doll)) return Toast(CodeText("312"));
  if (IsOnMopup(doll)) return Toast(CodeText("326"));
  BossRushDetailRoot* root = CharListRoot();
  if (!root || root->CharacterPanel->OpenType != BossRushCharInfoPanel::kAddMode) return;
  root->SetTeamPanel->AddChar(doll.CharID);
  PanelManager::Instance().PanelBack();
}

void BossRushCharInfoPanel::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, Root, Dolls, OnBtnBack);
}

void BossRushCharInfoPanel::OnBtnBack() { PanelManager::Instance().PanelBack(); }

void BossRushCharInfoPanel::OnWake() {
  Dolls->FillCell = std::bind_front(&BossRushCharInfoPanel::FillCard, this);
  // Finishes the running fades under the shared tween id at once, so a changed list starts with
  // its cards in their final place.
  Dolls->Changed = [] { Tween::CompleteId(kShowTween); };
}

void BossRushCharInfoPanel::FillCard(Node& cell, const DollPair& pair, int position) {
  cell.Require<BossRushCharacterCardRoot>()->SetItemData(pair, position, IsFirstOpen);
}

void BossRushCharInfoPanel::OpenView(int Type, int opentype) {
  Dolls->Filter.SortTypeList = {};
  Dolls->Filter.SortJobList = {};
  TeamCharList.clear();
  CurrType = Type;
  OpenType = opentype;
  BossRushDetailRoot* root = CharListRoot();
  if (!root) return;
  if (opentype == kBrowseMode) root->StartBlurEffect();
  if (opentype == kAddMode) {
    // This copy must be ready before UpdateShowCard, because filling a cell asks InTeam.
    const BossRushTeam& team = Model().BossRushData()->GetActiveTeam();
    TeamCharList = team.AirCharList;
    TeamCharList.insert(TeamCharList.end(), team.GroundCharList.begin(), team.GroundCharList.end());
  }
  IsFirstOpen = true;
  Root->SetActive(true);
  UpdateShowCard();
  // 21 cards at 0.02 s make 0.42 s; cells filled after that, as by scrolling, appear without a
  // delay.
  After(kCardsShownInTurn * kShowGap, [this] { IsFirstOpen = false; });
  IsOpened = true;
  root->LoadComplete(this);
  if (opentype == kAddMode) UpateStaticShowCard();
}

void BossRushCharInfoPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  UpdateShowCard();
  if (OpenType == kAddMode) UpateStaticShowCard();
}

void BossRushCharInfoPanel::UpdateShowCard() {
  Tween::CompleteId(kShowTween);
  Dolls->CurrType = CurrType;
  Dolls->UpdateShowCard();
}

bool BossRushCharInfoPanel::InTeam(const std::string& dollId) const {
  return std::ranges::find(TeamCharList, dollId) != TeamCharList.end();
}

void BossRushCharInfoPanel::UpateStaticShowCard() {
  const BossRushTeam& team = Model().BossRushData()->GetActiveTeam();
  const auto holds = [&team](const std::string& id) {
    return std::ranges::find(team.AirCharList, id) != team.AirCharList.end() ||
           std::ranges::find(team.GroundCharList, id) != team.GroundCharList.end();
  };
  // Masks the cells on screen from the live team, whereas SetItemData masks them from the copy
  // taken when the panel opened.
  for (const auto& [position, cell] : Dolls->List->ShownItems()) {
    auto* root = cell->Require<BossRushCharacterCardRoot>();
    if (root->dollWithArms) root->SetInTeamMask(holds(root->dollWithArms->Doll->CharID));
  }
}

void BossRushCharInfoPanel::OnPanelClose() {
  UIPanel::OnPanelClose();
  CloseView();
}

void BossRushCharInfoPanel::CloseView() {
  Dolls->Clear();
  isClosing = false;
  Root->SetActive(false);
  IsOpened = false;
  // OpenType still holds the mode of the last opening, so the blur is ended only for the mode in
  // which OpenView starts it.
  if (auto* root = CharListRoot(); root && OpenType == kBrowseMode) root->EndBlurEffect();
}

}  // namespace velkars
