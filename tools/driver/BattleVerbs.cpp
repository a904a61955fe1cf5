/*
 * Script verbs that start a battle, play it through and check it. StartBattle enters the battle
 * scene directly and registers a witness that compares the shown pieces with the server's referee
 * at each player turn. The other verbs mostly rest on WaitForBattle, which polls the scene for a
 * condition and fails the script when the battle stalls. Verbs that read the scene need a battle
 * to have been started first.
 */
#include "app/Game.h"
#include "app/net/NetFunc.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "battle/field/PlayerController.h"
#include "battle/result/SettlementRoot.h"
#include "engine/scene/Time.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/skill/Skill.h"
#include "sample/server/Server.h"
#include "sample/server/core/World.h"
#include "sample/server/modules/Battles.h"
#include "tools/driver/Driver.h"
#include "tools/driver/GameVerbs.h"
#include "tools/driver/ServerVerbs.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

using BattleStatus = BattleScene::BattleStatus;

// No single step of a replay takes this long.
constexpr float kStallSeconds = 30;
// The limit for a battle whose status keeps changing, which the stall limit would not catch.
constexpr float kLongestBattleSeconds = 3600;
constexpr int kMostRewardTaps = 30;

standin::Account& ServerAccount() { return ServedAccount(NetFunc::Uid); }

// Differences are logged as errors, and the battle goes on. A unit of the referee's that has no
// piece in the scene is passed over.
void CompareWithReferee() {
  std::vector<standin::Fighter> units;
  // The units are copied out inside With, so the comparison below works on its own list and not on
  // the server's battle.
  DriverServer().With([&] { units = standin::RunningBattle(ServerAccount()).Units(); });
  for (const standin::Fighter& unit : units) {
    Ref<Piece> piece = BattleScene::Instance->FindPiece(unit.tag);
    if (!piece) continue;
    const BattleCharInfo& shown = *piece->CharData;
    // For a unit that the referee counts as dead, only the piece's death matters: its cell and HP
    // may differ.
    const bool agrees =
        unit.hp > 0 ? piece->IsAlive() && shown.NowHp == unit.hp && shown.Pointx == unit.cell : !piece->IsAlive();
    if (agrees) continue;
    Log::Error("unit {} is shown {} in cell {} with {} HP, but the referee has it in cell {} with {} HP", unit.tag,
               piece->IsAlive() ? "alive" : "dead", shown.Pointx, shown.NowHp, unit.cell, unit.hp);
  }
}

// Holds the replay against the referee at the start of each of the player's turns.
class RefereeWitness : public Mediator {
 public:
  RefereeWitness() : Mediator("RefereeWitness") {
    On("Battle_PlayerMode", [](const Notification&) { CompareWithReferee(); });
  }
};

// Returns once the condition holds. Fails when the status has stayed the same for more than 30
// seconds of unscaled time, so that the battle's speed does not shift the limit. The clock also
// runs while there is no scene, so one that never appears fails in the same way.
void WaitForBattle(const std::function<bool(const BattleScene&)>& isReached) {
  BattleStatus last = BattleStatus::Standby;
  double changedAt = Time::Unscaled();
  const auto step = [&] {
    const BattleScene* scene = BattleScene::Instance.Get();
    if (scene && isReached(*scene)) return true;
    // The exchange stores the present status and yields the one before, so the clock restarts only
    // on a change.
    if (scene && std::exchange(last, scene->GetCurStatus()) != scene->GetCurStatus()) changedAt = Time::Unscaled();
    if (Time::Unscaled() - changedAt > kStallSeconds) Fail("the battle hangs in status {}", static_cast<int>(last));
    return false;
  };
  if (!Driver::WaitUntil(step, kLongestBattleSeconds)) Fail("the battle does not end");
}

void StartBattle(const DriverLine& line) {
  WaitUntilIdle();
  // Registered once and kept for later battles; a second witness would report each difference
  // twice.
  if (!Facade::Instance().RetrieveMediator<RefereeWitness>("RefereeWitness")) {
    Facade::Instance().RegisterMediator(std::make_unique<RefereeWitness>());
  }
  Model().ActiveStageData()->ActiveEventID = line.Word(0);
  // The team set-up, which this verb passes by, would have fetched the stage's agent team.
  DriverServer().With([&] {
    const Json* team = ServerAccount()["agentTeams"].Find(line.Word(0));
    // A stage without an agent team on the account leaves the campaign data as it is.
    if (team) Model().CampaignData()->SetEventBattleTeam(*team, line.Word(0));
  });
  // The second word may be left out and is then "1".
  NotificationHandler::Send("Battle", {line.Word(0), line.words.size() > 1 ? line.Word(1) : "1"});
  Driver::RunLine("expect scene BattleScene");
}

// False when the battle ends first.
bool WaitForTurn() {
  WaitForBattle([](const BattleScene& scene) {
    return scene.GetCurStatus() == BattleStatus::Instruction_Wait || scene.isBattleOver;
  });
  // The battle may end during this second, so isBattleOver is read again afterwards.
  Driver::Wait(1);
  return !BattleScene::Instance->isBattleOver;
}

void WaitForInput(const DriverLine&) {
  if (!WaitForTurn()) Fail("the battle is over");
}

// Runs the lines, which semicolons separate, in each of the player's turns until the battle ends.
void PlayEachTurn(const DriverLine& line) {
  while (WaitForTurn()) {
    for (const std::string& step : Split(line.text, ';')) Driver::RunLine(std::string(Trim(step)));
    // Without this wait, WaitForTurn would see the same turn still open and run the lines again.
    // The lines must therefore end the turn, or this fails as a stall.
    WaitForBattle([](const BattleScene& scene) { return scene.GetCurStatus() != BattleStatus::Instruction_Wait; });
  }
}

void WaitForResult(const DriverLine&) {
  WaitForBattle([](const BattleScene& scene) { return scene.ScpSettlement->IsVisible(); });
}

// An area skill of the side "doll" or "enemy" hits all of the other. It does no damage, as the referee is not told.
void ReplayBarrage(const DriverLine& line) {
  BattleScene& scene = *BattleScene::Instance;
  const bool byEnemy = line.Word(0) == "enemy";
  // Shared, because the phase queued below holds it after this verb has returned.
  const auto damage = std::make_shared<BattleDamageInfo>();
  for (const Piece* piece : scene.ActivePieces(byEnemy)) {
    for (const Skill* skill : piece->CharData->SkillList) {
      if (skill->SkillType != 1 || skill->TargetCount == 1 || skill->MaxDamageValue <= 0) continue;
      // Later matches overwrite earlier ones, so the last fitting skill is used. Skill and
      // attacker are set together and belong to the same piece.
      damage->skill = skill;
      damage->AtkerTag = piece->CharData->Tag;
    }
  }
  if (!damage->skill) Fail("nobody on that side has an area attack");
  for (const Piece* target : scene.ActivePieces(!byEnemy)) {
    // The target's present HP goes in unchanged, beside zeros.
    damage->TargetDatas.push_back({target->CharData->Tag, {0}, {0}, 0, target->CharData->NowHp});
  }
  damage->DamageMode = 1;
  damage->Atkflag = {static_cast<int>(damage->TargetDatas.size()), 0, 0};

  const auto phase = Model().BattleSystem()->BattlePhasesList.emplace_back(new BattlePhaseRound);
  phase->Phaseid = 1;
  phase->isPlayerData = !byEnemy;
  phase->BattleActionDatas.emplace_back(new BattlePhaseAction{.AtkerTag = damage->AtkerTag, .ActionObjects = {damage}});
  // The player's control is switched off before the status moves on to the queued phase.
  scene.MyPlayerController->SetMode(false);
  scene.ChangeMainStatus(BattleStatus::ChangeRound);
  // Returns when the actions start to play, not when they are over, so that the next line can look
  // at the attack under way.
  WaitForBattle([](const BattleScene& scene) { return scene.GetCurStatus() == BattleStatus::Action_ActionList; });
}

// Taps through the cards and whatever shows the rewards, until the buttons that leave the result screen can be reached.
void TakeRewards(const DriverLine&) {
  const auto canLeave = [scene = OrvSceneManager::NowScene()] {
    // Daily and search stages have no such buttons: the last tap leaves.
    if (OrvSceneManager::NowScene() != scene) return true;
    const auto buttons = Driver::FindAll("TrfBtnChilldRoot/BtnConfirm");
    // A button that exists may still be covered, so it has to be reachable too.
    return !buttons.empty() && UiProbe::ReachablePoint(*buttons.front());
  };
  // Checked before the first tap, so a screen that can be left already gets none. After 30 taps
  // without a way out, the verb fails.
  for (int taps = 0; !canLeave(); ++taps) {
    if (taps == kMostRewardTaps) Fail("the result screen offers no way on");
    UiProbe::Tap({8, 360});
    Driver::Wait(1);
  }
}

void ExpectTimeScale(const DriverLine& line) {
  if (!Driver::WaitUntil([&] { return Time::Scale() == line.Number(0); })) Fail("the time scale is {}", Time::Scale());
}

void ExpectTeamMP(const DriverLine& line) {
  // A reference, so that each poll and the message read the current value.
  const int& shown = BattleScene::Instance->TeamMPCount;
  if (!Driver::WaitUntil([&] { return shown == line.Number(0); })) Fail("the team has {} MP", shown);
}

// The lambda runs while the program's static objects are set up, which adds the verbs without a
// call from elsewhere. The bool only gives it something to initialise.
[[maybe_unused]] const bool kRegistered = [] {
  Driver::AddVerb("battle", StartBattle);
  Driver::AddVerb("battle input", WaitForInput);
  Driver::AddVerb("battle barrage", ReplayBarrage);
  Driver::AddVerb("battle rewards", TakeRewards);
  Driver::AddVerb("battle each", PlayEachTurn);
  Driver::AddVerb("battle finish", WaitForResult);
  // A mode that settles its battles itself shows no result screen: the battle has ended.
  Driver::AddVerb("battle over", [](const DriverLine&) { WaitForBattle(&BattleScene::isBattleOver); });
  // A pointer to a bool member serves as the condition: std::function reads that member of the
  // scene it is given.
  Driver::AddVerb("battle stage", [](const DriverLine&) { WaitForBattle(&BattleScene::AnimMode); });
  Driver::AddVerb("expect mp", ExpectTeamMP);
  Driver::AddVerb("expect time-scale", ExpectTimeScale);
  Driver::AddVerb("expect pref", [](const DriverLine& line) {
    // A missing key is reported apart from a wrong value.
    if (!Prefs::HasKey(line.Word(0))) Fail("there is no such setting");
    if (Prefs::GetInt(line.Word(0)) != ParseInt(line.Word(1))) Fail("it is {}", Prefs::GetInt(line.Word(0)));
  });
  return Driver::AddVerb("pref", [](const DriverLine& line) { Prefs::SetInt(line.Word(0), ParseInt(line.Word(1))); });
}();

}  // namespace
}  // namespace velkars
