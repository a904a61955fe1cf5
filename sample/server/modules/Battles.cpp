/*
 * Carries a campaign battle from the sortie to its settlement, and keeps the teams that can repeat
 * one. A running battle is stored as its start, its seed and its orders, and RunningBattle
 * rebuilds it by playing the orders again in a new Referee; PlayRound therefore only has to append
 * an order. Settle takes the battle out of the account, books the losses, and then either pays
 * through WinStage or gives back half of the oil. Other modules can use the functions outside the
 * inner namespace with a "context" of their own.
 */
#include "sample/server/modules/Battles.h"

#include "sample/server/Module.h"
#include "sample/server/battle/Muster.h"
#include "sample/server/modules/Attempts.h"
#include "sample/server/modules/Favor.h"
#include "sample/server/modules/Mopups.h"
#include "sample/server/modules/Progress.h"
#include "sample/server/modules/Teams.h"

// The battles of the campaign, and the teams that repeat them.
namespace velkars::standin {
namespace {

// The order matters: a lower number is a better result, anything above kWon is no victory, and
// PayForStage uses the grade minus one as an index. A stage's gradeid of 0 stands for not yet
// cleared, so the numbers start at 1.
enum Grade { kFlawless = 1, kWon, kDefeated, kWithdrawn };
enum EventType { kBossStage = 3, kLentTeamStage = 6 };
constexpr char kNothingThere[] = "101";
constexpr int kLongestAgentRecord = 15;
constexpr int kDollDropPercent = 30;
constexpr int kFavorPerVictory = 2;
constexpr int kSkies = 5;

// A recommendDegree of 300 gives 5. Anything below 140 gives 0, and the lower limit keeps easy
// stages from going negative.
int Strength(const Json& stage) { return std::max(0, (stage.Int("recommendDegree") - 100) / 40); }

// The commander learns more where more oil is spent; the rate brings a new player to level 10 at about the cape.
int PlayerExp(const Json& stage) { return (10 + stage.Int("staminaCount")) * 5 / 2; }

std::string SkyOf(const Json& stage) {
  // A boss stage has EA0004. Elsewhere the sky changes with every three steps of strength and
  // starts over after five: strength 7 gives EA0003, strength 15 EA0001 again.
  return fmt::format("EA{:04}", stage.Int("eventType") == kBossStage ? 4 : Strength(stage) / 3 % kSkies + 1);
}

Json EventInfo(Request& request) {
  const Json& stage = StageInfo(request.Text("e"));
  if (!stage.Has("mobData")) return {};
  return Json::Object({{"mobdata", stage["mobData"]},
                       {"tarmobdata", stage["tarMobData"]},
                       {"enviskillids", stage.Text("landEsid") + "," + SkyOf(stage)}});
}

// Notes what a doll wears at this moment. SwitchAgentTeam later reads dollsid, armsid and jobid
// from the same row, so these members belong together.
Json AgentRow(Account& account, const TeamMember& member) {
  const Json& arms = account.WornArms(member.dollId);
  return Json::Object({{"dollsid", member.dollId},
                       {"armsid", arms["armsid"]},
                       {"jobid", arms["jobid"]},
                       {"point", member.point},
                       {"classSuitId", arms["classSuit"]},
                       {"stack", arms["armsCount"]}});
}

Json BattlesStart(Request& request) {
  Account& account = request.Player();
  const std::string& eventId = request.Text("e");
  const Json& stage = StageInfo(eventId);
  Require(stage.Has("mobData") && account["stages"].Has(eventId));
  // The announcement comes before anything is paid or stored, because the attempts module listens
  // to it and refuses there when today's battles are used up.
  account.Announce("sortie", stage);

  Muster muster;
  Json team = Json::Array();
  if (stage.Int("eventType") == kLentTeamStage) {
    // With a lent team `team` stays empty, and OfferRecord later makes no record from an empty
    // team.
    muster.LentTeam(stage.Text("npcList"));
  } else {
    for (const TeamMember& member : TeamMembers(account, request.Int("ti"), eventId)) {
      Require(account.WornArms(member.dollId).Float("armsCount") > 0, kNotEnough);
      muster.Doll(account, member.dollId, member.point);
      team.Append(AgentRow(account, member));
    }
    // A team without members passes the loop above unchecked, so it is refused here.
    Require(!team.empty());
  }
  const bool isBossStage = stage.Int("eventType") == kBossStage;
  // A boss battle opens under EA0001; the opening record added below then tells of the change to
  // the stage's own sky.
  muster.Enemies(stage.Text("mobData"), Strength(stage))
      .Environments(stage.Text("landEsid"), isBossStage ? "EA0001" : SkyOf(stage));
  muster.start["isAgent"] = int{request.Int("ti") == kAgentTeam};
  // An encounter that a search turned up catches the team unready.
  if (eventId.starts_with("SVE")) muster.start["playerFirst"] = "false";
  if (isBossStage) {
    // A boss brings the storm with it.
    muster.start["openingRecords"].Append(
        Json::Object({{"obj", "ENVA"}, {"eventid", eventId}, {"environmentOldStr", SkyOf(stage)}}));
  }
  // The oil is paid after the checks on the team, so a team that is refused costs nothing.
  account.Pay(kOil, stage.Int("staminaCount"));
  return Json::Object(
      {{"supplycost", stage["staminaCount"]},
       {"battledata", StartBattle(account, muster.start, Json::Object({{"eventid", eventId}, {"team", team}}))},
       {StageMember(eventId), account["stages"][eventId]}});
}

Json PlayRound(Request& request) {
  Json rounds = RunningBattle(request.Player()).Play(request.Text("cc"));
  // The order is stored only once Play has returned. The referee used here is thrown away, so the
  // stored text is all that remains of the round, and each later rebuild plays it again.
  request.Player()["battle"]["orders"].Append(request.Text("cc"));
  return Json::Object({{"battledatarounds", std::move(rounds)}});
}

// Melees are fought out within their round, so there is nothing more to tell.
Json Melee(Request& request) {
  // Called for its refusal alone, when no battle is running.
  RunningBattle(request.Player());
  return {};
}

Json ProgressReply(Account& account, Json settlements) {
  Json reply = Json::Object({{"settlement", std::move(settlements)}});
  AddProgress(account, reply);
  return reply;
}

Grade GradeOf(const Referee& referee) {
  // A settlement may be asked for while both sides still stand, which counts as a withdrawal.
  if (referee.GetOutcome() == Referee::Outcome::Running) return kWithdrawn;
  if (referee.GetOutcome() == Referee::Outcome::Lost) return kDefeated;
  const auto hasFallen = [](const Fighter& unit) { return !unit.IsEnemy() && unit.hp == 0; };
  // One fallen unit on the player's side is enough to turn a flawless victory into a plain one.
  return std::ranges::any_of(referee.Units(), hasFallen) ? kWon : kFlawless;
}

// A flawless battle by hand, of a stage that has had one before, can become the stage's agent record.
void OfferRecord(Account& account, const Json& battle, Json& reply) {
  const Json& orders = battle["orders"];
  // One order that ends in "Mode" is enough to make the battle count as automatic.
  const auto isAutomatic = [](const Json& order) { return order.Text().ends_with("Mode"); };
  if (battle["context"]["team"].empty() || std::ranges::any_of(orders, isAutomatic)) return;
  const std::string& eventId = battle["context"].Text("eventid");
  const bool isShortEnough = std::ssize(orders) <= kLongestAgentRecord;
  if (isShortEnough) account["agentOffer"] = battle["context"];
  // A team saved earlier is not overwritten here. The offer stored above stays, and the player may
  // put it in place through UpdateAgentTeam.
  if (account["agentTeams"].Has(eventId)) return;
  reply["autoSave"] = int{isShortEnough};
  reply["eventid"] = eventId;
  if (isShortEnough) reply["userAgentTeam"] = account["agentTeams"][eventId] = battle["context"]["team"];
}

Json Settle(Request& request) {
  Account& account = request.Player();
  const Referee referee = RunningBattle(account);
  // Taking the battle out means that a second settlement request is refused, so one battle pays
  // once. The referee was rebuilt beforehand, as it needs the stored battle, and eventId refers
  // into this local copy.
  const Json battle = std::exchange(account["battle"], nullptr);
  const std::string& eventId = battle["context"].Text("eventid");
  const std::vector<std::string> dollIds = BookLosses(account, referee);
  const Grade grade = GradeOf(referee);
  // An offer from an earlier battle ends here, so that UpdateAgentTeam can save only what the
  // latest settled battle offered.
  account["agentOffer"] = nullptr;
  if (grade > kWon) {
    Json settlement = Reward(account).DollExp(dollIds, 0).Settlement();
    settlement["gradeid"] = int{grade};
    Json reply = ProgressReply(account, Json::Array({settlement}));
    // Half of the oil comes back, rounded down: a stage that costs 15 returns 7.
    const int refund = StageInfo(eventId).Int("staminaCount") / 2;
    account.Earn(PriceOf(kOil, refund));
    reply["supplycostreturn"] = refund;
    return reply;
  }
  // Has to be read before WinStage, which records the new grade for the stage.
  const bool wasFlawless = account["stages"][eventId].Int("gradeid") == kFlawless;
  Json settlements = WinStage(account, eventId, grade, dollIds);
  Json reply = ProgressReply(account, std::move(settlements));
  // A lost or abandoned battle has returned above, so only victories use up an attempt. The rows
  // below are read after the counting and show the new numbers.
  CountAttempts(account, StageInfo(eventId), 1);
  reply["usercampaigneventcount"] = DailyCountRows(account);
  reply["usercampaignmaineventcount"] = MainCountRows(account);
  // The mop-ups go with the counts of the main stages, which they share.
  AddMopups(account, reply);
  if (grade == kFlawless && wasFlawless) OfferRecord(account, battle, reply);
  return reply;
}

Json SettleStory(Request& request) {
  // Only a stage without enemies can be settled this way; one with mobData has to be fought.
  Require(!StageInfo(request.Text("e")).Has("mobData") || StageInfo(request.Text("e")).Text("mobData").empty());
  Json settlements = WinStage(request.Player(), request.Text("e"), kFlawless, {});
  return ProgressReply(request.Player(), std::move(settlements));
}

Json GetAgentTeam(Request& request) {
  const Json* team = request.Player()["agentTeams"].Find(request.Text("e"));
  Require(team, kNothingThere);
  return Json::Object({{"userAgentTeam", *team}});
}

Json UpdateAgentTeam(Request& request) {
  Account& account = request.Player();
  // The offer must be for the very stage that the request names, or a team would be saved under
  // another stage.
  Require(account["agentOffer"].TextOr("eventid") == request.Text("e"));
  account["agentTeams"][request.Text("e")] = account["agentOffer"]["team"];
  return GetAgentTeam(request);
}

// Dresses the dolls as they were when the record was made.
Json SwitchAgentTeam(Request& request) {
  Account& account = request.Player();
  Json reply;
  // The reply is held in a variable of the loop, because a reference into a temporary would not
  // outlive the loop's header.
  for (const Json team = GetAgentTeam(request); const Json& member : team["userAgentTeam"]) {
    Json &doll = account.Doll(member.Text("dollsid")), &arms = account.Arms(member.Text("armsid"));
    doll["armsid"] = member["armsid"];
    // The squads stand both in the doll's row and in that of her arms; the two are kept equal
    // here, as in BookLosses.
    doll["armsCount"] = arms["armsCount"];
    arms["jobid"] = member["jobid"];
    reply["userchar"].Append(doll);
    reply["userarms"].Append(arms);
  }
  return reply;
}

// The veteran can send an agent to the first stages at once.
void BattlesSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  for (const char* eventId : {"EVE0101101", "EVE0101102"}) {
    for (const TeamMember& member : TeamMembers(account, 1))
      account["agentTeams"][eventId].Append(AgentRow(account, member));
  }
  // The ninth stage's record was made with a class suit, which has gone back to the stock since.
  Json suited = AgentRow(account, TeamMembers(account, 1).front());
  suited["classSuitId"] = fmt::format("IS000{}", Row("ArmsSet", "armsid", suited.Text("armsid")).Int("charClass"));
  account.AddItem(suited.Text("classSuitId"), 1);
  account["agentTeams"]["EVE0101109"].Append(suited);
}

// "[first clear],[first S]"
std::string RewardGroup(const Json& stage, std::string_view key, size_t group) {
  // "[1,2],[3,4]" is cut into "[1,2" and "3,4]", and group 1 becomes "3,4" once the brackets are
  // gone. A group that is not there gives an empty text.
  const std::vector<std::string> groups = Split(stage.TextOr(key), "],[");
  return group < groups.size() ? RemoveChars(groups[group], "[]") : "";
}

Json FirstTimeReward(Account& account, const Json& stage, size_t group, std::string_view code) {
  Json settlement = Reward(account)
                        .Resources(ParsePrice(RewardGroup(stage, "firstPassPriceRewardStr", group)))
                        .Items(ParseItems(RewardGroup(stage, "firstPassItemRewardStr", group)))
                        .Settlement();
  settlement["code"] = code;
  return settlement;
}

// The reward multiple running now for the kind of stage, as "CampaignEventRewardMultipleSet" numbers the kinds.
const Json* RunningMultiple(std::string_view eventId) {
  static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
      {"EVE", "1"}, {"DVE", "2"}, {"SVE", "3"}, {"RVE", "4"}, {"EPE", "5"}};
  for (const auto& [prefix, kind] : kKinds) {
    if (!eventId.starts_with(prefix)) continue;
    const Json* row = FindRow("CampaignEventRewardMultipleSet", "eventType", kind);
    // The multiple applies strictly between the two times; outside them the caller gets null and
    // pays the plain amounts.
    return row && row->Long("startTimeT") < Now() && Now() < row->Long("endTimeT") ? row : nullptr;
  }
  return nullptr;
}

// A multiple of 0 in the table counts as 1, so a row that raises only one kind of reward does not
// wipe out the other.
int Times(const Json* multiple, std::string_view key) { return multiple ? std::max(1, multiple->Int(key)) : 1; }

const Module kBattles = ModuleBuilder("battles", 5)
                            .OnSeed(BattlesSeed)
                            .Route("VelkarsServer/battle/ei", EventInfo)
                            .Route("VelkarsServer/battle/b", BattlesStart)
                            .Route("VelkarsServer/battle/rc", PlayRound)
                            .Route("VelkarsServer/battle/m", Melee)
                            .Route("VelkarsServer/battle/settlement", Settle)
                            .Route("VelkarsServer/battle/plotsettlement", SettleStory)
                            .Route("VelkarsServer/battle/getAgentTeam", GetAgentTeam)
                            .Route("VelkarsServer/battle/updateAgentTeam", UpdateAgentTeam)
                            .Route("VelkarsServer/battle/switchAgentTeam", SwitchAgentTeam);

}  // namespace

Json StartBattle(Account& account, Json start, Json context) {
  const int seed = Dice().Range(0, 1 << 30);
  // The start is stored before the opening rounds are added to it. A rebuild needs the same start
  // and the same seed, or the orders played again would lead to another battle.
  account["battle"] =
      Json::Object({{"start", start}, {"seed", seed}, {"orders", Json::Array()}, {"context", std::move(context)}});
  start["battleDataRounds"] = Referee(start, seed).OpeningRounds();
  return start;
}

Referee RunningBattle(Account& account) {
  const Json& battle = account["battle"];
  Require(battle.IsObject(), kNothingThere);
  Referee referee(battle["start"], battle.Int("seed"));
  // The whole battle is fought again from its first order at each call, so a round's result may
  // depend on nothing but the start, the seed and the orders.
  for (const Json& orders : battle["orders"]) referee.Play(orders.Text());
  return referee;
}

std::vector<std::string> BookLosses(Account& account, const Referee& referee) {
  std::vector<std::string> dollIds;
  for (const Fighter& unit : referee.Units()) {
    // Enemies and lent units have no row in the account to write to.
    if (unit.IsEnemy() || unit.data.Bool("isNpc")) continue;
    const std::string& dollId = dollIds.emplace_back(unit.data.Text("charid"));
    account.Doll(dollId)["armsCount"] = account.WornArms(dollId)["armsCount"] = unit.Stacks();
  }
  return dollIds;
}

Json PayForStage(Account& account, const Json& stage, int grade, const std::vector<std::string>& dollIds, int runs) {
  const Json* multiple = RunningMultiple(stage.Text("eventID"));
  // Grades start at 1 and the list at 0, so grade 2 takes the second number. A grade without a
  // number in the list makes at() throw.
  const int gold = SplitInts(stage.Text("goldRewardStr")).at(grade - 1) * Times(multiple, "goldRewardMultiple");
  Reward reward(account);
  // Gold is given for one run with the number of runs beside it, while both kinds of experience
  // are multiplied here. At strength 5 each run brings the dolls 60 + 60 = 120.
  reward.Resources(PriceOf(kGold, gold), runs)
      .Exp(PlayerExp(stage) * runs)
      .DollExp(dollIds, (60 + 12 * Strength(stage)) * runs);
  const std::vector<std::string> finds = SplitList(stage.Text("charSet"));
  // Drops are drawn anew for each run, so ten runs at once have the same chances as ten single
  // ones.
  for (int run = 0; run < runs; ++run) {
    for (const std::string& itemId : SplitList(stage.Text("EventDrop")))
      reward.Item(itemId, Dice().Range(1, 3) * Times(multiple, "itemRewardMultiple"));
    // Range leaves out its upper end, as the index below relies on, so the draws 0 to 29 out of a
    // hundred bring a doll. The list is tested first, since nothing can be picked from an empty
    // one.
    if (!finds.empty() && Dice().Range(0, 100) < kDollDropPercent) {
      reward.Doll(finds[Dice().Range(0, static_cast<int>(finds.size()))]);
    }
  }
  Json settlement = reward.Settlement();
  settlement["gradeid"] = grade;
  // A victory brings the dolls who won it closer to the agent.
  if (grade == kFlawless || grade == kWon) {
    for (const std::string& dollId : dollIds) {
      // A doll without a row in "FavoriteSet" gains no favor and gets no entry in the settlement.
      if (!FindRow("FavoriteSet", "dollid", dollId)) continue;
      Json& favor = FavorOf(account, dollId);
      AddFavor(favor, kFavorPerVictory * runs);
      settlement["userFavorites"].Append(favor);
    }
  }
  return settlement;
}

Json WinStage(Account& account, std::string_view eventId, int grade, const std::vector<std::string>& dollIds) {
  const Json& stage = StageInfo(eventId);
  Require(account["stages"].Has(eventId));
  // The old grade decides which first-time rewards are due, so it is read before ClearStage
  // records the new one.
  const int earlierGrade = account["stages"][eventId].Int("gradeid");
  ClearStage(account, eventId, grade);

  Json settlements = Json::Array({PayForStage(account, stage, grade, dollIds)});
  if (earlierGrade == 0) settlements.Append(FirstTimeReward(account, stage, 0, "2"));
  // A first clear that is flawless pays both groups. A stage won before with grade 2 and now with
  // grade 1 pays only this one, and a repeated flawless win neither.
  if (earlierGrade != kFlawless && grade == kFlawless) settlements.Append(FirstTimeReward(account, stage, 1, "4"));
  PayCampaignRewards(account, eventId, settlements);
  // Done last, so that the settlements added after the battle's own carry the grade too.
  for (Json& settlement : settlements) settlement["gradeid"] = grade;
  return settlements;
}

}  // namespace velkars::standin
