/*
 * Runs a battle phase by phase and turns what happens into JSON for the caller. The constructor
 * plays the opening, with an enemy phase in it when the enemies go first; after that, one Play
 * call covers a player phase and the enemy's reply. PlayPhase moves a whole side before its units
 * act. The phases share field_, mp_, round_ and outcome_, and once EndIfDecided has settled the
 * outcome, Play refuses further calls.
 */
#include "sample/server/battle/Referee.h"

#include <algorithm>

#include "sample/server/Module.h"
#include "sample/server/battle/Records.h"

// The course of a battle. What a unit does in its action is in Actions.cpp.
namespace velkars::standin {
namespace {

// These numbers are written out as "phases", so renumbering them changes the output. The two
// endings are 4 and 5, which leaves 3 unused here.
enum Phase { kOpening, kPlayerPhase, kEnemyPhase, kVictory = 4, kDefeat };
constexpr int kBaseMpIncome = 6;
constexpr int kMostMp = 99;
constexpr int kAtStartOfPlayerPhase = 501, kAtStartOfEnemyPhase = 502;
constexpr char kRageBuff[] = "BF001";

}  // namespace

// An enemy phase played here runs while round_ is still 0, so it does not count towards the round
// limit. Unless the battle is already decided, the dolls' buffs are then aged once before the
// first input, as Play does between rounds.
Referee::Referee(const Json& start, uint64_t seed) : field_(start), dice_(seed), mp_(start.Int("mp")) {
  if (const Json* buffs = start.Find("firstTurnBuffs")) firstTurnBuffs_ = *buffs;
  opening_ = Json::Array({Open(start)});
  if (!start.Bool("playerFirst")) PlayEnemyPhase(opening_);
  if (!EndIfDecided(opening_)) BeginTurn(false);
}

Json Referee::Open(const Json& start) {
  Json phase = NewPhase(kOpening, false);
  if (const Json* records = start.Find("openingRecords")) {
    phase["actionBattle"].Append(Action(*field_.Side(true).front(), *records));
    // The client shows the new sky and ground for the rest of the battle, so it is fought in them too.
    for (const Json& record : *records) {
      if (record.Text("obj") == "ENVA") field_.ChangeSky(record.Text("environmentOldStr"));
      if (record.Text("obj") != "ENVL") continue;
      const std::vector<std::string> pairs = Split(record.Text("environmentOldStr"), ',');
      // Pairs of cell and ground: "3,G1,4,G2" changes cell 3 to G1 and cell 4 to G2. A last cell
      // without a ground is passed over.
      for (size_t at = 0; at + 1 < pairs.size(); at += 2) field_.ChangeGround(ParseInt(pairs[at]), pairs[at + 1]);
    }
  }
  // Passives come after the changes of sky and ground and before Natures, so the reported stats
  // are taken with both in place.
  for (Fighter& unit : field_.units) {
    Json records = Json::Array();
    for (const SkillRule& skill : unit.skills) {
      if (unit.IsOnField() && skill.type == SkillRule::kPassive) ApplyEffects(unit, skill, {}, records);
    }
    if (!records.empty()) phase["actionBattle"].Append(Action(unit, std::move(records)));
  }
  phase["battleActorNatures"] = Natures();
  return phase;
}

Json Referee::Play(std::string_view orders) {
  Require(outcome_ == Outcome::Running);
  ++round_;
  const bool isAutomatic = orders == "AutoMode" || orders == "AgentMode";
  const Orders given = isAutomatic ? Orders() : ReadOrders(orders);
  Json rounds = Json::Array({PlayPhase(false, isAutomatic ? nullptr : &given)});
  if (orders == "AgentMode") rounds.Items()[0]["aiType"] = AgentAlarm();
  if (EndIfDecided(rounds)) return rounds;

  PlayEnemyPhase(rounds);
  // At the limit the battle counts as lost, but EndIfDecided still makes it a win if no enemy is
  // left after this phase.
  if (round_ >= kRoundLimit) outcome_ = Outcome::Lost;
  if (EndIfDecided(rounds)) return rounds;

  // The next input is given with the points of this player phase and the stats of this enemy phase.
  BeginTurn(false);
  for (const Fighter* doll : field_.Side(false)) mp_ += doll->data.Int("mprc");
  // With 95 points left, an mprc sum of 3 and the base of 6, the total of 104 is cut to 99.
  mp_ = std::min(kMostMp, mp_ + kBaseMpIncome);
  for (Json& phase : rounds) phase["mp"] = mp_;
  rounds.Items().back()["battleActorNatures"] = Natures();
  return rounds;
}

// Reads groups of four: tag, pose, cells to move from the present cell, and a skill id or "N". So
// "7,1,-2,N" asks unit 7 to go two cells lower in pose 1 without a skill. Nothing is moved or
// spent here; PlayPhase does that.
Referee::Orders Referee::ReadOrders(std::string_view text) {
  const std::vector<std::string> items = SplitList(text);
  Require(items.size() % 4 == 0, kBadRequest);
  const auto number = [&](size_t index) {
    const std::optional<int> value = TryParseInt(items[index]);
    Require(value && std::abs(*value) < kReserveCell, kBadRequest);
    return *value;
  };
  Orders orders;
  int mp = 0;
  for (size_t at = 0; at < items.size(); at += 4) {
    const Fighter* unit = field_.Find(number(at));
    Require(unit && !unit->IsEnemy() && unit->IsOnField());
    const Order order{unit->cell + number(at + 2), number(at + 1), unit->FindSkill(items[at + 3])};
    // An unknown skill id is refused rather than read as no skill. So is an order for which Cost
    // gives no value, and a second order for the same tag, where emplace fails.
    Require((order.skill || items[at + 3] == "N") && field_.Cost(*unit, order) &&
            orders.emplace(unit->tag, order).second);
    if (order.skill) mp += order.skill->mp;
  }
  // Compared as a sum, since orders that are affordable one by one can be too much together: 6 and
  // 5 against 10 points are refused.
  Require(mp <= mp_, kNotEnough);
  return orders;
}

Json Referee::PlayPhase(bool isEnemy, const Orders* given) {
  Json phase = NewPhase(isEnemy ? kEnemyPhase : kPlayerPhase, isEnemy);
  const std::vector<Fighter*> side = field_.Side(isEnemy);
  std::vector<int> tags;
  std::map<int, std::string> chosen;
  for (Fighter* unit : side) {
    tags.push_back(unit->tag);
    // Without orders, a doll chooses from what the dolls before her have left of mp_, while each
    // enemy may use up to kMostMp and nothing is deducted. With orders, a doll who was given none
    // stays put and uses no skill.
    const Order order = !given                       ? ChooseOrder(field_, *unit, isEnemy ? kMostMp : mp_)
                        : given->contains(unit->tag) ? given->at(unit->tag)
                                                     : Order{unit->cell, unit->pose};
    // The id is kept instead of the pointer, which leads into the unit's own skill list, and is
    // looked up again when the unit acts.
    if (order.skill) chosen[unit->tag] = order.skill->id;
    if (order.skill && !isEnemy) mp_ -= order.skill->mp;
    if (order.cell == unit->cell && order.pose == unit->pose) continue;
    const Json move = Json::Object({{"obj", "MV"},
                                    {"attackid", unit->tag},
                                    {"epoint", order.cell},
                                    {"pose", order.pose == unit->pose ? 0 : order.pose},
                                    {"speed", 1}});
    phase["actionMove"].Append(Action(*unit, Json::Array({move})));
    unit->cell = order.cell;
    unit->pose = order.pose;
  }
  // Checked after the whole side has moved, because a cell that is full halfway through can be
  // left by a later unit.
  for (const Fighter* unit : side) Require(field_.Crowd(*unit, unit->cell) < kUnitsPerCell);
  phase["tagids"] = Join(tags);
  phase["battleActorNatures"] = Natures();

  if (!isEnemy && round_ == 1 && !side.empty()) {
    Json records = Json::Array();
    for (const Json& buff : firstTurnBuffs_.Items()) {
      records.Append(Bestow(*side.front(), buff.Text("skillid"), buff.Text("buffid"), side))["triggerType"] =
          kAtStartOfPlayerPhase;
    }
    if (!records.empty()) phase["actionBattle"].Append(Action(*side.front(), std::move(records)));
  }

  for (Fighter* unit : side) {
    // Asked again before each unit acts, since earlier actions may have taken it off the field or
    // emptied the other side.
    if (!unit->IsOnField() || field_.Side(!isEnemy).empty()) continue;
    Json records = Json::Array();
    if (!unit->transformedBy.empty()) {
      records.Append(Bestow(*unit, unit->transformedBy, kRageBuff, {unit}))["triggerType"] = kAtStartOfEnemyPhase;
    }
    for (Json& record : Act(*unit, unit->FindSkill(chosen[unit->tag]))) records.Append(std::move(record));
    if (!records.empty()) phase["actionBattle"].Append(Action(*unit, std::move(records)));
  }
  phase["mp"] = mp_;
  return phase;
}

void Referee::PlayEnemyPhase(Json& rounds) {
  BeginTurn(true);
  rounds.Append(PlayPhase(true, nullptr));
}

void Referee::BeginTurn(bool isEnemy) {
  for (Fighter* unit : field_.Side(isEnemy)) {
    unit->reactionsLeft = 0;
    for (Fighter::Buff& buff : unit->buffs) --buff.turns;
    // A buff with 2 turns outlasts one start of its bearer's side and is gone at the second.
    std::erase_if(unit->buffs, [](const Fighter::Buff& buff) { return buff.turns <= 0; });
  }
}

bool Referee::EndIfDecided(Json& rounds) {
  // The check for defeat comes second, so a battle that leaves both sides empty is lost.
  if (field_.Side(true).empty()) outcome_ = Outcome::Won;
  if (field_.Side(false).empty()) outcome_ = Outcome::Lost;
  if (outcome_ == Outcome::Running) return false;
  const bool isWon = outcome_ == Outcome::Won;
  const Json over = Json::Object({{"obj", "OV"}, {"phaseRound", round_}, {"isSuccess", int{isWon}}});
  rounds.Append(NewPhase(isWon ? kVictory : kDefeat, false))["actionBattle"].Append(
      Action(field_.units.front(), Json::Array({over})));
  return true;
}

Json Referee::NewPhase(int phase, bool isEnemy) {
  return Json::Object({{"rounds", round_},
                       {"phases", phase},
                       {"isPlayer", int{!isEnemy}},
                       {"mp", mp_},
                       {"tagids", ""},
                       {"actionMove", Json::Array()},
                       {"actionBattle", Json::Array()}});
}

Json Referee::Natures() {
  static constexpr std::pair<const char*, const char*> kKeys[] = {{"powerAG", "powerag"},
                                                                  {"powerAA", "poweraa"},
                                                                  {"reac", "reac"},
                                                                  {"hit", "hit"},
                                                                  {"hitWeightAG", "hitWeightAG"},
                                                                  {"hitWeightAA", "hitWeightAA"},
                                                                  {"dodge", "dodge"},
                                                                  {"armor", "armor"},
                                                                  {"targetWeight", "tw"},
                                                                  {"luck", "luck"},
                                                                  {"armorPenetration", "ap"},
                                                                  {"aprc", "aprc"}};
  Json natures = Json::Array();
  for (const Fighter& unit : field_.units) {
    if (!unit.IsOnField()) continue;
    Json& nature = natures.Append(Json::Object({{"tag", unit.tag}, {"hp", unit.hp}}));
    for (const auto& [key, stat] : kKeys) nature[key] = field_.Stat(unit, stat);
  }
  return natures;
}

int Referee::AgentAlarm() const {
  int hp = 0, fullHp = 0;
  for (const Fighter& unit : field_.units) {
    if (unit.IsEnemy()) continue;
    hp += unit.hp;
    fullHp += unit.fullHp;
  }
  // Fallen dolls still add to the full total. Out of 100, 24 hp give 3, 25 to 49 give 2, and 50 or
  // more give 1.
  return hp * 4 < fullHp ? 3 : hp * 2 < fullHp ? 2 : 1;
}

}  // namespace velkars::standin
