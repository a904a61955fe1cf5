#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/core/Random.h"
#include "sample/server/battle/Field.h"

namespace velkars::standin {

// Plays a battle out and words it as rounds. The same start, seed and orders always give the same battle.
class Referee {
 public:
  enum class Outcome { Running, Won, Lost };
  static constexpr int kRoundLimit = 20;

  // `start` is a "battledata" without its rounds. Its optional "openingRecords" are shown before the first turn, and
  // its optional "firstTurnBuffs" (each a "skillid" and a "buffid") go to every doll as her side's first phase begins.
  Referee(const Json& start, uint64_t seed);

  const Json& OpeningRounds() const { return opening_; }
  // Takes an order string, "AutoMode" or "AgentMode". Refuses orders that break the rules.
  Json Play(std::string_view orders);

  Outcome GetOutcome() const { return outcome_; }
  int Round() const { return round_; }
  const std::vector<Fighter>& Units() const { return field_.units; }

 private:
  using Orders = std::map<int, Order>;
  struct Volley {
    std::vector<int> damage, kinds;
    int shieldDamage = 0;
  };

  Json Open(const Json& start);
  Orders ReadOrders(std::string_view text);
  // Without orders the computer chooses.
  Json PlayPhase(bool isEnemy, const Orders* given);
  void PlayEnemyPhase(Json& rounds);
  void BeginTurn(bool isEnemy);
  bool EndIfDecided(Json& rounds);
  Json NewPhase(int phase, bool isEnemy);
  Json Natures();
  int AgentAlarm() const;

  Json Act(Fighter& unit, const SkillRule* skill);
  void Bleed(Fighter& unit, Json& records);
  void DrawReactions(Fighter& actor, Json& records);
  std::vector<Fighter*> PickTargets(const Fighter& user, const SkillRule& skill);
  void Attack(Fighter& attacker, const SkillRule& skill, const std::vector<Fighter*>& targets, Json& records);
  void Melee(Fighter& attacker, const SkillRule& skill, Fighter& target, Json& records);
  void Fire(const Fighter& attacker, Fighter& target, int power, int hits, bool isArea, Volley& volley);
  Json DamageRecord(const Fighter& attacker, std::string_view skillId, bool isArea,
                    const std::vector<std::pair<Fighter*, Volley>>& volleys) const;
  void Transform(Fighter& unit, Json& records);
  void ApplyEffects(Fighter& user, const SkillRule& skill, std::vector<Fighter*> targets, Json& records);
  Json Bestow(const Fighter& user, std::string_view skillId, std::string_view buffId,
              const std::vector<Fighter*>& targets);

  Field field_;
  Random dice_;
  int mp_;
  int round_ = 0;
  Outcome outcome_ = Outcome::Running;
  Json opening_;
  Json firstTurnBuffs_ = Json::Array();
};

}  // namespace velkars::standin
