/*
 * Presents the result of a surprise attack and decides what follows it. OpenView stores the
 * result, draws both numbers and asks for the two skeletons, which reach the figures through
 * OnPlayer and OnEnemy. The stored result matters again in CloseView: zero leads into the battle
 * scene, anything else returns to the previous panel.
 */
#include "bossrush/node/BossRushAttackWindow.h"

#include "app/Game.h"
#include "bossrush/BossRushDetailRoot.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushAttackWindow);

namespace {

BossRushDataProxy& BossRushAttackRush() { return *Model().BossRushData(); }

}  // namespace

void BossRushAttackWindow::Bind(Binder& bind) {
  BIND(bind, Root, ButtonRoot, PlayerAttackNum, EnemyAttackNum, AttackResult, NumberSprites, ResultSprites,
       PlayerFigure, EnemyFigure, CloseView);
}

// Shows the last two decimal digits, tens first: 7 becomes 0 and 7, while 123 becomes 2 and 3. The
// value must not be negative, since a negative remainder has no sprite.
void BossRushAttackWindow::ShowNumber(const std::vector<Ref<Image>>& digits, int value) {
  digits.at(0)->SetSprite(NumberSprites.at(value / 10 % 10));
  digits.at(1)->SetSprite(NumberSprites.at(value % 10));
}

void BossRushAttackWindow::OpenView(int result, int num) {
  TopBarManager::Instance().HideTopBar();
  this->result = result;
  this->num = num;
  const BossRushDataProxy& run = BossRushAttackRush();
  ShowNumber(PlayerAttackNum, run.ConfigSet.AttackBaseNum + run.CacheAttack);
  ShowNumber(EnemyAttackNum, num);
  // ResultSprites is laid out in pairs, one pair per image, with the zero result first: image 1
  // uses sprite 2 for result 0 and sprite 3 for any other.
  for (int k = 0; k < std::ssize(AttackResult); ++k)
    AttackResult[k]->SetSprite(ResultSprites.at((result != 0) + 2 * k));

  const BossRushTeam& team = run.TeamData.at(run.ActiveTeamIndex);
  // The figure is the first doll of the ground list; the air list is used only when no ground doll
  // is in the team.
  const auto& side = team.GroundCharList.empty() ? team.AirCharList : team.GroundCharList;
  const DollsDataProxy& dolls = *Model().DollData();
  const Doll* doll = side.empty() ? nullptr : dolls.GetDollData(side.front());
  if (const Arms* arms = doll ? dolls.GetArmsData(doll->NowArmsID) : nullptr)
    ResMgr::GetArmSkeleton(arms->Skinid(), {this, &BossRushAttackWindow::OnPlayer});

  const auto [floor, pos] = run.OrgPos;
  const BossRushNode* node = run.CurrentStage ? run.CurrentStage->FindNode(floor, pos) : nullptr;
  std::string eventId = node ? node->NodeID : "";
  // A node of type 3 may have turned into another event, recorded under its floor and position;
  // that event's id then replaces the node's own in the lookup.
  if (node && node->NodeType == 3 && run.RandomEventTrigger.contains({floor, pos}))
    eventId = run.RandomEventTrigger.at({floor, pos});
  // The cast gives null both for a missing event and for one that is not a battle; the enemy
  // figure is then left as it is.
  const auto* battle = dynamic_cast<const BossRushEventBattle*>(Lookup(run.EventDic, eventId));
  if (battle && !battle->EnemyList.empty())
    ResMgr::GetEnemySkeleton(battle->EnemyList.front().SkinID(), {this, &BossRushAttackWindow::OnEnemy});
  ButtonRoot->SetActive(true);
  Root->SetActive(true);
}

void BossRushAttackWindow::OnPlayer(std::shared_ptr<SkeletonData> data) {
  if (!data) return;
  PlayerFigure->SetData(std::move(data));
  PlayerFigure->Play(0, "attack");
  // The attack plays first and the looping hold is queued behind it on the same track, so the
  // figure does not stop after the blow.
  PlayerFigure->Queue(0, "hold", Repeat::Loop);
}

void BossRushAttackWindow::OnEnemy(std::shared_ptr<SkeletonData> data) {
  if (!data) return;
  EnemyFigure->SetData(std::move(data));
  EnemyFigure->Play(0, "hold", Repeat::Loop);
}

void BossRushAttackWindow::CloseView() {
  if (result != 0) {
    TopBarManager::Instance().ShowTopBar();
    PanelManager::Instance().PanelBack();
    Root->SetActive(false);
    return;
  }
  GameManager::Instance->EndBlurEffect();
  // This mode's top panel is taken off its scene's stack before the battle scene is requested.
  PanelManager::Instance().PanelStack[BossRushDetailRoot::kScene].pop_back();
  NotificationHandler::Send("ChangeBattleScene");
}

}  // namespace velkars
