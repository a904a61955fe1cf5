#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace velkars {

struct Job;
struct RoguelikeArmsBaseData;
struct RoguelikeCharBaseData;
struct RoguelikeDollInfo;
struct RoguelikeEquipment;
struct Skill;
struct UserRoguelikeItem;

// One piece of run equipment as the choice list shows it: the free pieces, and who wears the others.
struct RogueLikeMyEquipment {
  RogueLikeMyEquipment(std::string id, int count, const RoguelikeEquipment* record)
      : EquipmentID(std::move(id)), Count(count), Equipment(record) {}
  // The free pieces and the worn ones, a doll wearing it in both slots counting two.
  int Total() const;

  std::string EquipmentID;
  int Count = 0;
  const RoguelikeEquipment* Equipment = nullptr;
  OrderedMap<std::string, int> SetDoll;  // Char id: 1 worn in slot 0, 2 in slot 1, 3 in both.
};

// The rules that the run doll's panels compute from the records; the server decides every request.
namespace rogue_doll {

// Full strength: command value over the strength of one unit, 0 without one.
int SquadSize(int cmdValue, int foodNeed);
// The price of raising level `level`, clamped into the cost rows.
const std::vector<int>& LevelPrice(const RoguelikeCharBaseData& base, int level);
// The research that command level `cmdLevel` waits for before it can be raised, "" when none.
std::string CommandResearch(int cmdLevel);
// Equipment slots open to a doll at a level.
int UsableSlots(const RoguelikeCharBaseData& base, int level);
// Whether reaching `level` opened an equipment slot.
bool NewSlotAt(const RoguelikeCharBaseData& base, int level);

// What reaching a level brings, from the doll's growth lists; entry `index` is level index + 2.
struct Gains {
  const Job* job = nullptr;
  const RoguelikeEquipment* equipment = nullptr;
  const RoguelikeArmsBaseData* arms = nullptr;
};
Gains GainsAt(const RoguelikeCharBaseData& base, int index);

// The arms after the doll's in ascending order, the first after the last; "" when it has no other.
std::string NextArms(std::vector<std::string> usable, const std::string& current);

bool CanWear(const RoguelikeEquipment& equipment, const RoguelikeDollInfo& doll);
// The doll's choices of equipment: the free stock it may wear, then the pieces that the run's dolls wear.
OrderedMap<std::string, std::shared_ptr<RogueLikeMyEquipment>> CollectEquipment(
    const RoguelikeDollInfo& doll, const std::vector<std::shared_ptr<UserRoguelikeItem>>& stock,
    const OrderedMap<std::string, std::shared_ptr<RoguelikeDollInfo>>& dolls);
// The slot that a piece is taken from, by its wearer's mark.
int SourceSlot(int mark);

// The skill page: the two groups of job skills by pose and the passive skills by class.
struct SkillPage {
  std::vector<const Skill*> groupA, groupB, passive;
  // Rows of three passive buttons.
  int PassiveRows() const { return (static_cast<int>(passive.size()) + 2) / 3; }
};
SkillPage SortSkills(const std::vector<const Skill*>& jobSkills, const OrderedMap<std::string, int>& skillIdList);

}  // namespace rogue_doll
}  // namespace velkars
