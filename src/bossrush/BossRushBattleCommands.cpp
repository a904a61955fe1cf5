/*
 * Starts, settles and abandons boss rush battles on the server and writes the replies into the
 * model. A start yields the rounds of a battle or, in mode "2", possibly a result without one.
 * Settling brings the settlements, rewards and score, and a retreat brings the summary. The run
 * data is shared by these commands, and the values given to Carry have a fixed order that
 * listeners depend on.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "bossrush/BossRushAttendance.h"
#include "engine/core/Strings.h"
#include "model/battle/BattlePhaseRound.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

BossRushDataProxy& Rush() { return *Model().BossRushData(); }

// Starts a battle on the current node; in the attack mode the server may settle the node without one.
class BossRushBattle : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("bossRush/bossRushBattle", {{"ex", note.Text(0)}, {"tid", note.Int(1)}}, "BossRushBattleBack");
  }

  void OnSuccess(const Json& reply) override {
    const std::string& ex = Request().Text(0);
    Carry(ex);
    if (ex == "1") {
      // A cost of "abc_2" becomes AddItem(-2) on item "abc"; an item that the player lacks is
      // skipped.
      const auto [itemId, count] = row::Pair(reply.Text("itemCost"), '_');
      if (Item* item = Model().ItemData()->GetItem(itemId)) item->AddItem(-count);
    }
    // Other modes carry ex and the rounds. Mode "2" carries ex, result and roll, and adds the
    // rounds only when the result is 0.
    if (ex != "2") return Carry(InitBattle(reply));

    BossRushDataProxy& run = Rush();
    // Taken before the reply's run data is stored, since that may replace the floor and position.
    run.OrgPos = {run.CurrentFloor, run.CurrentPos};
    const int result = reply.Int("result"), roll = reply.Int("attackRandomNum");
    if (const Json* user = reply.Find("userBossRush")) run.SetUserBossRushData(*user);
    // The key only shows that a node came along; the reader is given the whole reply.
    if (reply.Has("userBossRushNode")) run.SetBossRushStageFromJson(reply);
    Carry(result);
    Carry(roll);
    // InitBattle reads the attendance itself, so the lines below serve only a node settled without
    // a battle.
    if (result == 0) return Carry(InitBattle(reply));
    if (const Json* actors = reply.Find("userActors")) ReadBossRushAttendance(*actors);
    if (const Json* items = reply.Find("item")) run.SetItemReward(*items);
    if (const Json* score = reply.Find("sc")) run.BattleScore = score->Int();
  }

  // Pays the supply cost, loads the battle into the shared proxy and returns its rounds for the
  // caller to carry. A cost of 30 becomes AddOil(-30).
  static std::vector<std::shared_ptr<BattlePhaseRound>> InitBattle(const Json& reply) {
    BattleSystemProxy& battle = *Model().BattleSystem();
    Model().PlayerData()->AddOil(-reply.Int("supplycost"));
    battle.InitBattleData(reply["battledata"], BattleSystemProxy::BattleMode::BossRush);
    battle.UpdateBattleCharData();
    auto rounds = BattlePhaseRound::NewRoundFromJson(reply["battledata"]["battleDataRounds"]);
    battle.m_logs.clear();
    // The whole reply becomes the first entry of a log that was just emptied, so nothing of an
    // earlier battle remains.
    battle.m_logs.push_back(reply.Dump());
    if (const Json* actors = reply.Find("userActors")) ReadBossRushAttendance(*actors);
    return rounds;
  }
};
REGISTER_COMMAND("BossRushBattle", BossRushBattle);

class EndBossRushBattle : public RequestCommand {
  void Execute(const Notification&) override { Post("bossRush/endBossRushBattle", {}, "BossRushSettlementBack"); }
  void OnSuccess(const Json& reply) override {
    std::vector<std::shared_ptr<Settlement>> settlements;
    // The new entry is filled in place, so the settlements keep the order of the reply.
    for (const Json& row : reply["settlement"].Items())
      settlements.emplace_back(std::make_shared<Settlement>())->SetData(row);
    BossRushDataProxy& run = Rush();
    // This part and those below are optional, and a missing one leaves the stored value as it was.
    if (const Json* user = reply.Find("userBossRush")) run.SetUserBossRushData(*user);
    if (reply.Has("userBossRushNode")) run.SetBossRushStageFromJson(reply);
    if (const Json* oil = reply.Find("supplycostreturn")) Model().PlayerData()->AddOil(oil->Int());
    if (const Json* items = reply.Find("item")) run.SetItemReward(*items);
    if (const Json* score = reply.Find("sc")) run.BattleScore = score->Int();
    Carry(std::move(settlements));
  }
};
REGISTER_COMMAND("BossRushSettlement", EndBossRushBattle);

// Ends the run. Every doll's attendance starts afresh whatever the answer.
class retreatBattle : public RequestCommand {
  void Execute(const Notification&) override { Post("bossRush/retreatBattle", {}, "BossRushRetreatBack"); }
  void OnSuccess(const Json& reply) override {
    Rush().Summary.SetDataFromJson(reply);
    ResetAttendance();
  }
  void OnFailure(const std::string&, const Json&) override { ResetAttendance(); }

  static void ResetAttendance() {
    // Goes through the whole collection, not just the dolls that fought.
    for (auto& [id, doll] : Model().DollData()->DollDic) doll->refreshBossRushNum(0);
  }
};
REGISTER_COMMAND("BossRushRetreat", retreatBattle);

}  // namespace
}  // namespace velkars
