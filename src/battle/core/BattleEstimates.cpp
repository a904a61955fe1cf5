// The director's estimates and lookups. The server decides every outcome; these only feed tips.
#include "app/Game.h"
#include "app/UnitLabels.h"
#include "battle/core/BattleScene.h"
#include "battle/field/Piece.h"
#include "model/skill/Skill.h"

namespace velkars {
namespace {

// Names that a buff value may multiply by, matched exactly and with case by GetBuffValue. "hp" is
// the current value and "HPMax" the full one.
constexpr std::pair<std::string_view, int BattleCharInfo::*> kAttributes[] = {{"hit", &BattleCharInfo::Hit},
                                                                              {"dodge", &BattleCharInfo::Dodge},
                                                                              {"HPMax", &BattleCharInfo::FullHp},
                                                                              {"hp", &BattleCharInfo::NowHp},
                                                                              {"armorPenetration", &BattleCharInfo::AP},
                                                                              {"reac", &BattleCharInfo::Reac},
                                                                              {"powerAG", &BattleCharInfo::PowerAG},
                                                                              {"powerAA", &BattleCharInfo::PowerAA},
                                                                              {"luck", &BattleCharInfo::Luck},
                                                                              {"armor", &BattleCharInfo::Armor}};

// Keyed by the first three letters of an icon name. No prefix begins another, so the order of the
// rows doesn't matter.
const std::pair<std::string_view, Color> kSkillColors[] = {
    {"RED", {1, 0.35f, 0.32f, 1}},     {"ORA", {1, 0.58f, 0.2f, 1}},  {"YEL", {1, 0.8f, 0.15f, 1}},
    {"GRE", {0.36f, 0.84f, 0.61f, 1}}, {"BLU", {0.33f, 0.69f, 1, 1}}, {"PUR", {0.72f, 0.5f, 1, 1}},
    {"RGB", {1, 0.55f, 0.85f, 1}}};

// Adds up one effect over the piece's buffs, working out attribute-based values from the piece's
// own data. Values of 20 and -5 give 15; no match gives 0.
int SumOfEffect(const Piece& piece, std::string_view effect) {
  int sum = 0;
  for (const Buff& buff : piece.BuffList) {
    // Types and values are paired by index, so a buff with lists of different length is left out
    // rather than read past its end.
    if (buff.effectType.size() != buff.effectValue.size()) continue;
    for (std::size_t index = 0; index < buff.effectType.size(); ++index) {
      if (buff.effectType[index] == effect) sum += BattleScene::GetBuffValue(buff.effectValue[index], *piece.CharData);
    }
  }
  return sum;
}

// Turns percentage points into a fraction: 25 becomes 0.25.
float EffectShare(const Piece& piece, std::string_view effect) { return SumOfEffect(piece, effect) / 100.0f; }

// The kind of the struck unit picks which power of the striker counts.
float MeleePower(const Piece& striker, const Piece& struck) {
  return static_cast<float>(struck.IsSky() ? striker.PowerAA() : striker.PowerAG());
}

}  // namespace

// Estimates the chance to hit from the attacker's share of hit plus dodge. With a hit of 50, a
// dodge of 50 and a weight of 1000, the share is 0.5, and (0.2 * 35000 + 1000) / 10000 gives 0.8.
// The result is at least 0.1 but has no upper limit, so it can exceed 1.
float BattleScene::Calculation_MingZhong(const Piece& attacker, const Piece& target) {
  const int weight = target.CharData->CharType == field::kSky ? attacker.HitWeightAA() : attacker.HitWeightAG();
  const int total = attacker.Hit() + target.Dodge();
  // With neither hit nor dodge the share is 0, which avoids a division by zero.
  const float share = total == 0 ? 0 : static_cast<float>(attacker.Hit()) / total;
  return std::max(((share - 0.3f) * 35000 + weight) / 10000, 0.1f);
}

// Maps penetration as a whole percentage of armor to a damage factor. A penetration of 2 against
// an armor of 3 is 200 / 3 = 66, hence 0.45. Armor below 1 counts as 1, and the 64-bit product
// can't overflow.
float BattleScene::Calculation_ZhuangJia(const Piece& attacker, const Piece& target) {
  const int64_t ratio = int64_t{attacker.ArmorPenetration()} * 100 / std::max(target.Armor(), 1);
  if (ratio < 55) return 0.2f;
  if (ratio < 70) return 0.45f;
  if (ratio < 85) return 0.7f;
  return ratio < 100 ? 0.9f : 1.1f;
}

// Compares the damage the attacker would deal with what the target would deal back. It returns 1
// when the attacker deals at least twice as much, 2 from half up to twice, and 3 below half.
int BattleScene::Calculation_Melee(const Piece& attacker, const Piece& target) {
  const BattleCharInfo& own = *attacker.CharData;
  const BattleCharInfo& other = *target.CharData;
  // In the order of the formula: the products are of 32-bit floats, whose rounding depends on it.
  const float answer = std::max(0.0f, 1 + EffectShare(target, "damageValue")) *
                       std::max(0.0f, other.SkillMeleeValue + EffectShare(target, "damagePlus")) * other.NowHp *
                       MeleePower(target, attacker) * other.NowStack * Calculation_ZhuangJia(target, attacker) *
                       std::max(0.0f, 1 - EffectShare(attacker, "damageReduction"));
  // A target that deals nothing back gives the best grade and must not reach the division below.
  if (answer == 0) return 1;
  // The clamp keeps the index inside the four effect names used below; a resistance missing from
  // the target's list counts as 0.
  const std::size_t bullet = std::clamp(attacker.CharData->BulletType, 0, 3);
  const auto& resistances = target.BaseArmorResistancestr;
  const int resistance = bullet < resistances.size() ? resistances[bullet] : 0;
  // A whole number, not a fraction.
  const int factor = (resistance + SumOfEffect(target, std::array{"BAA", "BAB", "BAC", "BAD"}[bullet])) / 10000;
  // A resistance sum of 21000 gives a factor of 2, while 9999 gives 0, which makes the whole
  // output 0 and the grade 3.
  const float output = std::max(0.0f, 1 - EffectShare(target, "damageReduction")) *
                       std::max(0.0f, 1 + EffectShare(attacker, "damageValue")) *
                       std::max(0.0f, own.SkillMeleeValue + EffectShare(attacker, "damagePlus")) * own.NowHp *
                       MeleePower(attacker, target) * own.NowStack * Calculation_ZhuangJia(attacker, target) * factor;
  const float ratio = output / answer;
  if (ratio < 0.5f) return 3;
  return ratio < 2 ? 2 : 1;
}

// Reads a number, or an attribute times a number, with an optional leading minus. For "-hit*0.5"
// and a Hit of 40 the parts are "hit" and "0.5", so the result is -20. The number must come last:
// "0.5*hit" gives 0, as do three or more parts.
int BattleScene::GetBuffValue(std::string_view buffValue, const BattleCharInfo& charData) {
  const bool isNegative = buffValue.starts_with('-');
  const std::vector<std::string> parts = Split(buffValue.substr(isNegative ? 1 : 0), '*');
  if (parts.size() > 2) return 0;
  float value = TryParseFloat(parts.back()).value_or(0);
  for (const auto& [name, attribute] : kAttributes) {
    // An unknown name leaves the number unscaled, so "foo*3" gives 3.
    if (parts.size() == 2 && parts.front() == name) value *= charData.*attribute;
  }
  // The clamp keeps the value within the range of int before the cast, which drops the fraction
  // toward zero.
  return static_cast<int>(std::clamp(isNegative ? -value : value, -1e9f, 1e9f));
}

// Both ends of the range count, and a null skill gives false, as in the two checks below.
bool BattleScene::CheckSkill_isJJ(const Skill* skill) {
  return skill && skill->SkilltypeMini >= 13 && skill->SkilltypeMini <= 16;
}

bool BattleScene::CheckSkill_isBuff(const Skill* skill) { return skill && skill->SkilltypeMini == 19; }

bool BattleScene::CheckSkill_isDebuff(const Skill* skill) { return skill && skill->SkilltypeMini == 10; }

Color BattleScene::GetSkillColor(std::string_view skillIcon) {
  // A name shorter than four letters gets yellow before the prefixes are tried, so a bare "RED"
  // isn't red. Longer names without a known prefix get white.
  if (skillIcon.size() < 4) return {1, 235 / 255.0f, 4 / 255.0f, 1};
  for (const auto& [prefix, color] : kSkillColors) {
    if (skillIcon.starts_with(prefix)) return color;
  }
  return {1, 1, 1, 1};
}

SpritePtr BattleScene::GetJobIcon(int jobId) {
  // Ids from 101 to 99999 use the roguelike names; 100 and below, or 100000 and above, use the
  // plain pattern.
  return ResMgr::GetIcon(jobId > 100 && jobId < 100000 ? RoguelikeJobIconName(jobId)
                                                       : fmt::format("Icon_Job{}", jobId));
}

// Drops a leading R, then keeps empty ids and those starting with "EG" as they are. Otherwise only
// the last character survives: "RG3" becomes "EA0003", and "REG5" becomes "EG5".
std::string BattleScene::ChangeSkyID(std::string_view cubeId) {
  if (cubeId.starts_with('R')) cubeId.remove_prefix(1);
  if (cubeId.empty() || cubeId.starts_with("EG")) return std::string(cubeId);
  return fmt::format("EA000{}", cubeId.back());
}

void BattleScene::CheckJJ() {
  for (Piece* piece : ActivePieces()) piece->UpdateLine();
}

void BattleScene::CheckMoveJJ(Piece* movePiece) {
  // Asks the side opposite to the moving piece.
  for (Piece* other : ActivePieces(!movePiece->isEnemy)) other->MoveCheckJJ(movePiece);
}

// True when a visible-side query finds at least one piece with the light bulb whose kind the given
// reach covers; an empty side gives false.
bool BattleScene::CheckLightBulb(int isAirOrGround, bool isEnemy) const {
  return std::ranges::any_of(ActivePieces(isEnemy), [isAirOrGround](const Piece* piece) {
    return piece->isLightBulb && field::Reaches(isAirOrGround, piece->CharData->CharType);
  });
}

}  // namespace velkars
