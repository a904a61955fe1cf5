/*
 * Draws one doll of the team with her unit count and battles left, and turns button taps into
 * notifications or calls on the team panel. SetUI ties the card to a doll id and ends in
 * UpdateCard, which can be called again alone to redraw after a change. The handlers read back
 * which button UpdateCard left active, so what is drawn also decides what a tap does.
 */
#include "bossrush/team/BossRushTeamCard.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "bossrush/BossRushDetailRoot.h"
#include "bossrush/team/BossRushSetTeamPanel.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollReadiness.h"
#include "model/doll/DollsDataProxy.h"
#include "ui/dolls/DollHold.h"
#include "ui/locks/UnlockEvent.h"
#include "ui/team/MemberFace.h"

namespace velkars {

namespace {

BossRushDetailRoot* TeamCardRoot() { return GameMediator::Shown<BossRushDetailRoot>(); }

}  // namespace

REGISTER_COMPONENT(BossRushTeamCard);

void BossRushTeamCard::Bind(Binder& bind) {
  BIND(bind, Face, AddRoot, OrderRoot, BossRushCountRoot, BossRushCountBG, BossRushCountText, Hold, BRCountBGSprites,
       OnBtnAdd, OnBtnDelete);
}

void BossRushTeamCard::SetUI(const std::string& charId) {
  CharId = charId;
  Hold->CharId = charId;
  // A long press leaves for the character scene: the panel redraws its cards when it shows again.
  Hold->BeforeOpen = {this, [] {
                        BossRushDetailRoot* root = TeamCardRoot();
                        if (!root) return;
                        GameDataCache::Instance().CacheTex = root->Tex();
                        root->SetTeamPanel->teamrefresh = true;
                      }};
  UpdateCard();
  Face->SetBadge(MemberFace::Badge::Job);
}

// Below full, units in stock bring up the add button; with no stock the order button shows
// instead, once the factory is unlocked. At 40 of 50 units, a stock of 5 gives add and a stock of
// 0 gives order; at 50 neither shows.
void BossRushTeamCard::UpdateCard() {
  const Doll* doll = Model().DollData()->GetDollData(CharId);
  if (!doll) return Log::Error("the boss rush team holds a doll that the player lacks: {}", CharId);
  const Arms& arms = WornArms(*doll);
  Face->Show(*doll);
  TotalCount = MaxUnitCount(*doll);
  NowCount = arms.ArmsCount;
  const bool belowFull = arms.ArmsCount < static_cast<float>(TotalCount);
  AddRoot->SetActive(belowFull && arms.StockCount != 0);
  OrderRoot->SetActive(belowFull && arms.StockCount == 0 && UnlockEvent::IsCleared(UnlockEvent::UnlockFactory));
}

bool BossRushTeamCard::ShowsBusyTag() const {
  const Doll* doll = Model().DollData()->GetDollData(CharId);
  return doll && !doll->GetStateStr().empty();
}

void BossRushTeamCard::SetBossRushCount() {
  BossRushCountRoot->SetActive(true);
  const Doll* doll = Model().DollData()->GetDollData(CharId);
  // A doll with BossRushNum 1 shows "2/3" on sprite 1, and with 3 she shows "0/3" on sprite 2. A
  // doll that isn't found counts as unused, "3/3".
  const int left = kUses - (doll ? doll->BossRushNum : 0);
  BossRushCountText->SetText(fmt::format("{}/{}", left, kUses));
  BossRushCountBG->SetSprite(BRCountBGSprites.at(left <= 0 ? 2 : left < kUses ? 1 : 0));
  BossRushCount = left;
}

void BossRushTeamCard::OnBtnAdd() {
  const Doll* doll = Model().DollData()->GetDollData(CharId);
  if (!doll) return;
  if (AddRoot->IsActive()) {
    if (ShowsBusyTag() && IsOnExpeditionMap(*doll)) return Toast(CodeText("311"));
    // The panel learns which card asked before the notification goes out, so a handler that runs
    // at once already finds it.
    if (auto* root = TeamCardRoot()) root->SetTeamPanel->HandlingSupply = this;
    return NotificationHandler::Send("ArmsSupply", {doll->CharID});
  }
  if (OrderRoot->IsActive()) NotificationHandler::Send("ChangeOrderScene", {WornArms(*doll).ArmsID});
}

void BossRushTeamCard::OnBtnDelete() {
  if (auto* root = TeamCardRoot()) root->SetTeamPanel->DeleteChar(CharId);
}

void BossRushTeamCard::OpenRestFX() { Face->OpenRestFX(); }

void BossRushTeamCard::SetShowType(int type) {
  Face->FadeToBadge(type == 0 ? MemberFace::Badge::Job : MemberFace::Badge::GunType);
}

}  // namespace velkars
