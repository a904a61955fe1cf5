/*
 * Turns the numbers of units, weights, jobs and amounts into icon names and labels, and packs the
 * attributes of arms into 32-bit masks for filters. The labels come from fixed tables and one code
 * text, while the masks are read from the model's DollData. Tests on a doll build on those for
 * arms and count only the arms that are unlocked.
 */
#include "app/UnitLabels.h"

#include "app/Shortcuts.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

constexpr std::array kTypeNames = {"Fighter", "Attacker", "Bomber", "Tank", "TD", "Flak", "SPG"};
constexpr std::array kWeightNames = {"Heavy", "Medium", "Light"};

// The index wraps at 32, which keeps the shift defined but makes Bit(33) the same as Bit(1).
uint32_t Bit(int index) { return 1u << (index & 31); }
bool IsBetween(int value, int first, int last) { return value >= first && value <= last; }

// Works on a copy of the list, so erasing the locked ids leaves the doll as it is.
std::vector<std::string> UnlockedArms(const std::string& dollId) {
  std::vector<std::string> ids = Model().DollData()->getDolls(dollId).ArmsIdList;
  std::erase_if(ids, [](const std::string& id) { return !Model().DollData()->RequireArms(id).IsUnlock; });
  return ids;
}

}  // namespace

// 9999999 still gives "9999K" and 10000000 gives "10M". Negative amounts take the first branch and
// are written in full.
std::string ShortAmount(int64_t amount) {
  if (amount < 10000) return std::to_string(amount);
  if (amount < 10000000) return fmt::format("{}K", amount / 1000);
  return fmt::format("{}M", amount / 1000000);
}

// Types count from 1, so 3 reads index 2, "Bomber"; the order of kTypeNames has to follow the type
// numbers.
std::string UnitTypeName(int unitType) { return IsBetween(unitType, 1, 7) ? kTypeNames[unitType - 1] : ""; }

std::string ChangeUnitTypeforIconName(int unitType) {
  return IsBetween(unitType, 1, 7) ? "Icon_UnitType_" + UnitTypeName(unitType) : "";
}

// Enemy type 7 shares the icons of type 6: 7 with resistance 2 gives "Icon_UnitType_Enemy_6_2".
std::string ChangeUnitTypeforIconName(int enemyType, int resistance) {
  return fmt::format("Icon_UnitType_Enemy_{}_{}", enemyType == 7 ? 6 : enemyType, resistance);
}

std::string ChangeUnitWeightforIconName(int weight) {
  return IsBetween(weight, 1, 3) ? fmt::format("Icon_UnitWeight_{}", kWeightNames[weight - 1]) : "";
}

// The range is tested here as well, since an unknown weight would otherwise give "Small" instead
// of an empty name.
std::string ChangeUnitWeightSmallforIconName(int weight) {
  return IsBetween(weight, 1, 3) ? ChangeUnitWeightforIconName(weight) + "Small" : "";
}

// Only the last two digits count: 104 and 204 both read index 3 and give "Icon_Job6". 200 gives
// index -1 and so the plain "Icon_Job".
std::string RoguelikeJobIconName(int jobId) {
  constexpr int kIcons[] = {1, 2, 3, 6, 5, 7, 9, 10, 11, 12, 13, 14, 15, 16};
  const int index = jobId % 100 - 1;
  return index >= 0 && index < std::ssize(kIcons) ? fmt::format("Icon_Job{}", kIcons[index]) : "Icon_Job";
}

std::string JobIconName(int jobId) {
  constexpr int kFirstRoguelikeJob = 101, kLastRoguelikeJob = 999;
  if (jobId >= kFirstRoguelikeJob && jobId <= kLastRoguelikeJob) return RoguelikeJobIconName(jobId);
  return fmt::format("Icon_Job{}", jobId);
}

// Weights are parts 0 to 2, classes 3 to 9 and enemy weights 10 to 14. Weight 2 with class 4 joins
// parts 1 and 6; an enemy of weight 1 reads part 10. A missing text does not split into 15 parts
// and gives the placeholder.
std::string GetArmType(int armClass, int armWeight, bool isEnemy) {
  // Three weights, seven classes, five enemy weights.
  const std::vector<std::string> parts = Split(CodeText("provak_BT_26"), ',');
  if (parts.size() != 15) return "?????";
  if (isEnemy) return IsBetween(armWeight, 1, 5) ? parts[9 + armWeight] : "?????";
  return (IsBetween(armWeight, 1, 3) ? parts[armWeight - 1] : "???") +
         (IsBetween(armClass, 1, 7) ? parts[2 + armClass] : "????");
}

// Class 3, variant 1 and nationality 2 set bits 19, 9 and 2, which is 0x80204. The groups stay
// apart only while variant and nationality are below 8.
uint32_t GetArmsInfoSortMask(const std::string& armsId) {
  const Arms& arms = Model().DollData()->RequireArms(armsId);
  return Bit(arms.CharClass + 16) | Bit(arms.Variant + 8) | Bit(arms.Nationality());
}

bool SortArmsInfoByMask(const std::string& armsId, uint32_t mask) { return (GetArmsInfoSortMask(armsId) & ~mask) == 0; }

// One unlocked arms must pass all three conditions by itself; a doll without any fails under every
// mask.
bool SortCharInfoByMask(const std::string& dollId, uint32_t mask) {
  return std::ranges::any_of(UnlockedArms(dollId), [&](const auto& id) { return SortArmsInfoByMask(id, mask); });
}

uint32_t GetArmsJobSortMask(const std::string& armsId) {
  uint32_t mask = 0;
  // Jobs above 31 are left out because Bit would wrap them onto another job, such as 101 onto bit
  // 5.
  for (const int job : Model().DollData()->RequireArms(armsId).Jobids) mask |= job <= 31 ? Bit(job) : 0;
  return mask;
}

uint32_t GetCharJobSortMask(const std::string& dollId) {
  uint32_t mask = 0;
  for (const std::string& id : UnlockedArms(dollId)) mask |= GetArmsJobSortMask(id);
  return mask;
}

// An empty mask shares no bit and so lets nothing pass.
bool SortArmsJobByMask(const std::string& armsId, uint32_t mask) { return GetArmsJobSortMask(armsId) & mask; }
bool SortCharJobByMask(const std::string& dollId, uint32_t mask) { return GetCharJobSortMask(dollId) & mask; }

uint32_t SetUintBit(uint32_t value, int index, bool flag) { return flag ? value | Bit(index) : value & ~Bit(index); }
uint32_t GetUintBit(uint32_t value, int index) { return (value & Bit(index)) != 0; }

}  // namespace velkars
