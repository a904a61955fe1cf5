/*
 * Works out what the panels show for a run doll: squad size, prices, slots, level gains, equipment
 * choices and skill order. The functions keep no state of their own; they compute from the records
 * passed in, and some also look up tables through the run's data proxy or the base data library.
 * CollectEquipment writes the wearer marks that Total counts and SourceSlot turns back into a
 * slot.
 */
#include "roguelike/doll/RoguelikeDollRules.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "model/skill/Skill.h"

namespace velkars {

int RogueLikeMyEquipment::Total() const {
  int total = Count;
  for (const auto& [doll, mark] : SetDoll) total += mark == 3 ? 2 : 1;
  return total;
}

namespace rogue_doll {
namespace {

RoguelikeDataProxy& Rogue() { return *GameMainModel::Instance().RoguelikeData(); }

// The growth lists may be shorter than the levels asked for, so an index outside the list,
// negative included, gives the fallback.
template <class List>
auto EntryOr(const List& list, int index, typename List::value_type fallback) {
  return index >= 0 && index < std::ssize(list) ? list[index] : fallback;
}

}  // namespace

// Whole units only: 100 over 30 gives 3.
int SquadSize(int cmdValue, int foodNeed) { return foodNeed == 0 ? 0 : cmdValue / foodNeed; }

// Level 1 reads row 0, and levels past the table keep paying the last row. The table needs at
// least one row, and the result refers into `base`, which must outlive it.
const std::vector<int>& LevelPrice(const RoguelikeCharBaseData& base, int level) {
  const int rows = static_cast<int>(base.LevelBaseResourceCost.size());
  return base.LevelBaseResourceCost.at(std::clamp(level - 1, 0, rows - 1));
}

std::string CommandResearch(int cmdLevel) {
  if (cmdLevel == 0) return RoguelikeBaseProject::INVESTMENT_EXPANSION;
  if (cmdLevel == 1) return RoguelikeBaseProject::GENERAL_ATTACK;
  return {};
}

int UsableSlots(const RoguelikeCharBaseData& base, int level) {
  // Growth entries are running totals, not steps, so just one is added: with base 1 and growth {0,
  // 1, 1}, levels 3 and 4 both have 2 slots.
  return base.EquipmentSlotBase + (level >= 2 ? EntryOr(base.EquipmentSlotGrowth, level - 2, 0) : 0);
}

bool NewSlotAt(const RoguelikeCharBaseData& base, int level) {
  const std::vector<int>& growth = base.EquipmentSlotGrowth;
  // Level 2 has no earlier entry to compare with, so any growth above zero counts as new.
  if (level == 2) return EntryOr(growth, 0, 0) > 0;
  return level >= 3 && EntryOr(growth, level - 2, 0) > EntryOr(growth, level - 3, 0);
}

Gains GainsAt(const RoguelikeCharBaseData& base, int index) {
  Gains gains;
  RoguelikeDataProxy& rogue = Rogue();
  if (const int job = EntryOr(base.UnlockJobidGrowth, index, 0); job > 0) {
    try {
      gains.job = &rogue.GetRoguelikeJob(job);
    } catch (const std::exception&) {
      gains.job = nullptr;  // A job that the tables lack brings nothing.
    }
  }
  if (const std::string piece = EntryOr(base.EquipmentGrowth, index, std::string()); !piece.empty()) {
    gains.equipment = Lookup(rogue.RoguelikeEquipmentDic, piece);
  }
  if (const std::string arms = EntryOr(base.UnlockArmsidGrowth, index, std::string()); !arms.empty()) {
    gains.arms = Lookup(rogue.RoguelikeArmsBaseDataDic, arms);
  }
  return gains;
}

// Sorts its own copy, by string order, so "10" comes before "9". With a, b and c, b leads to c and
// c to a; a current arms that isn't in the list leads to the first.
std::string NextArms(std::vector<std::string> usable, const std::string& current) {
  if (usable.size() < 2) return {};
  std::ranges::sort(usable);
  const auto at = std::ranges::find(usable, current);
  if (at == usable.end() || at + 1 == usable.end()) return usable.front();
  return *(at + 1);
}

bool CanWear(const RoguelikeEquipment& equipment, const RoguelikeDollInfo& doll) {
  // An empty requirement list admits everyone; when both are filled, the doll must pass both.
  const auto& dolls = equipment.CharRequire;
  const auto& kinds = equipment.CharTypeRequire;
  return (dolls.empty() || std::ranges::find(dolls, doll.charid) != dolls.end()) &&
         (kinds.empty() || std::ranges::find(kinds, doll.CharType) != kinds.end());
}

OrderedMap<std::string, std::shared_ptr<RogueLikeMyEquipment>> CollectEquipment(
    const RoguelikeDollInfo& doll, const std::vector<std::shared_ptr<UserRoguelikeItem>>& stock,
    const OrderedMap<std::string, std::shared_ptr<RoguelikeDollInfo>>& dolls) {
  OrderedMap<std::string, std::shared_ptr<RogueLikeMyEquipment>> entries;
  const RoguelikeDataProxy& rogue = Rogue();
  for (const auto& item : stock) {
    const RoguelikeEquipment* record = Lookup(rogue.RoguelikeEquipmentDic, item->Itemid);
    if (item->Number <= 0 || !record || !CanWear(*record, doll)) continue;
    entries.Set(item->Itemid, std::make_shared<RogueLikeMyEquipment>(item->Itemid, item->Number, record));
  }
  for (const auto& [id, wearer] : dolls) {
    // Both slots are indexed below, so any other array size is skipped.
    if (!wearer || !wearer->CharData || wearer->CharData->EquipmentArrray.size() != 2) continue;
    for (int slot = 0; slot < 2; ++slot) {
      const std::string& piece = wearer->CharData->EquipmentArrray[slot];
      if (piece.empty()) continue;
      if (std::shared_ptr<RogueLikeMyEquipment>* entry = entries.Find(piece)) {
        int& mark = (*entry)->SetDoll[wearer->charid];
        // The first slot found leaves 1 or 2, and a second find on the same doll makes it 3.
        mark = mark != 0 ? 3 : slot + 1;
        continue;
      }
      const RoguelikeEquipment* record = Lookup(rogue.RoguelikeEquipmentDic, piece);
      if (!record || !CanWear(*record, doll)) continue;
      // A piece with no free stock enters with count 0, so its total comes from its wearers alone.
      auto& added = entries.Set(piece, std::make_shared<RogueLikeMyEquipment>(piece, 0, record));
      added->SetDoll.Set(wearer->charid, slot + 1);
    }
  }
  return entries;
}

// Marks 1 and 2 give slots 0 and 1; a doll wearing the piece in both gives up slot 1.
int SourceSlot(int mark) { return mark == 3 ? 1 : mark - 1; }

SkillPage SortSkills(const std::vector<const Skill*>& jobSkills, const OrderedMap<std::string, int>& skillIdList) {
  SkillPage page;
  for (const Skill* skill : jobSkills) {
    if (!skill) continue;
    // Pose 0 fits both groups, so such a skill is listed twice.
    if (skill->Posereq == 0 || skill->Posereq == 1) page.groupA.push_back(skill);
    if (skill->Posereq == 0 || skill->Posereq == 2) page.groupB.push_back(skill);
  }
  // One bucket per passive kind orders the page by kind while keeping the id list's order within
  // each; skills without a passive kind are left out.
  std::vector<std::vector<const Skill*>> byClass(Skill::kPassiveKinds.size());
  for (const auto& [id, level] : skillIdList) {
    const Skill* skill = BaseDataLibrary::Instance().GetSkillData(id, level);
    if (!skill) {
      Log::Debug("skillId:{}不存在", id);
      continue;
    }
    if (const auto kind = skill->PassiveKindIndex()) byClass[*kind].push_back(skill);
  }
  for (const auto& group : byClass) page.passive.insert(page.passive.end(), group.begin(), group.end());
  return page;
}

}  // namespace rogue_doll
}  // namespace velkars
