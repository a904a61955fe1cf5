/*
 * Scores dolls against the up to three conditions of a workshop work, and orders and picks them
 * for dispatch. ConditionsOf turns the work's ids into condition pointers, and ConditionValue
 * turns a doll and one such pointer into a number. SetData stores those numbers for a doll placed
 * in a group, while AutoPick uses them to find who meets what and to count the needs down, with
 * GetSortList ranking the dolls at each stage. No doll or work state is kept here between calls;
 * it is read from the model's proxies each time.
 */
#include "base/workshop/WorkshopRules.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "app/Shortcuts.h"
#include "model/GameMainModel.h"
#include "model/base/WorkshopDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/CharComparer.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"

namespace velkars {

namespace {

WorkshopDataProxy& WorkshopRulesStudio() { return *Model().WorkshopData(); }

// Locked arms are passed over, so a trait counts only through arms already unlocked. A doll
// without arms gives false.
bool AnyUnlockedArms(const std::string& dollId, auto&& wanted) {
  for (const Arms* arms : Model().DollData()->GetAllArmsOnDoll(dollId)) {
    if (arms->IsUnlock && wanted(*arms)) return true;
  }
  return false;
}

// Lower goes first when the auto dispatch orders the conditions it aims for.
int BooleanPriority(const std::string& type) {
  static const std::string kTypes[] = {"charRarity", "nationality", "classVariant", "charClass", "jobId"};
  for (int i = 0; i < 5; ++i) {
    if (kTypes[i] == type) return i;
  }
  // Marks a type outside the list, such as level; AutoPick tests for it to keep those conditions
  // out of its aims.
  return -1;
}

}  // namespace

void WorkshopDispatchCharacter::SetData(const std::string& charId, const std::string& workId) {
  CharID = charId;
  Work = Lookup(WorkshopRulesStudio().WorkDic, workId);
  // Zeroed before the null check, so an unknown work leaves no values from an earlier call.
  ConditionValues = {0, 0, 0};
  if (!Work) return;
  const auto conditions = workshop::ConditionsOf(*Work);
  for (size_t i = 0; i < 3; ++i) ConditionValues[i] = workshop::ConditionValue(charId, conditions[i]);
}

namespace workshop {

int FavorLevel(const std::string& dollId) {
  const auto favor = Model().FavoriteData()->FindUserFavorite(dollId);
  return favor ? favor->FavoriteLevel : 0;
}

int ConditionValue(const std::string& dollId, const WorkCondition* condition) {
  if (!condition) return 0;
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  if (!doll) return 0;
  const std::string& type = condition->ConditionType;
  if (type == "level") return doll->Lv;
  if (type == "favorite") return workshop::FavorLevel(dollId);
  if (type == "starUpgrade") return doll->Rare();
  // Parsed only after the summed types have returned, as they don't use Value. Text that isn't a
  // number compares as 0.
  const int value = TryParseInt(condition->Value).value_or(0);
  if (type == "charRarity") return doll->BaseRare >= value ? 1 : 0;
  // The bool converts to 1 or 0, so a doll with several matching arms still counts once.
  if (type == "nationality") return AnyUnlockedArms(dollId, [&](const Arms& a) { return a.Nationality() == value; });
  if (type == "classVariant") return AnyUnlockedArms(dollId, [&](const Arms& a) { return a.Variant == value; });
  if (type == "charClass") return AnyUnlockedArms(dollId, [&](const Arms& a) { return a.CharClass == value; });
  if (type == "jobId")
    return AnyUnlockedArms(dollId, [&](const Arms& a) { return std::ranges::find(a.Jobids, value) != a.Jobids.end(); });
  return 0;
}

std::array<const WorkCondition*, 3> ConditionsOf(const WorkInfo& work) {
  std::array<const WorkCondition*, 3> conditions{};
  for (size_t i = 0; i < 3; ++i)
    conditions[i] =
        work.ConditionIds[i].empty() ? nullptr : Lookup(WorkshopRulesStudio().ConditionDic, work.ConditionIds[i]);
  return conditions;
}

int BaseChance(const WorkInfo& work) {
  // An item reward takes precedence: the resource chance is used only when there is no item
  // reward.
  if (!work.RareReward.ItemReward.empty()) return work.RareItemChance;
  if (!work.RareReward.ResReward.empty()) return work.RareResChance;
  return 0;
}

std::string ChanceText(int hundredths) {
  // The cast drops the fraction: 1250 becomes 12.5 and shows as 12%.
  return fmt::format("{}%", static_cast<int>(static_cast<double>(hundredths) / 100));
}

std::vector<std::string> DollsAtWork() {
  std::vector<std::string> ids;
  for (const auto& [index, slot] : WorkshopRulesStudio().CurrentWorkInfo)
    ids.insert(ids.end(), slot->CharIds.begin(), slot->CharIds.end());
  return ids;
}

bool IsExhausted(const std::string& dollId, const WorkInfo& work) {
  // Fatigue works as a reserve here: for a work that costs 20, a doll at 20 can still go and one
  // at 19 is exhausted.
  return WorkshopRulesStudio().GetFatigue(dollId) < work.FatigueGet;
}

std::vector<std::string> GetSortList(std::vector<std::string> dollIds,
                                     const std::array<const WorkCondition*, 3>& conditions) {
  auto has = [&](const char* type) {
    return std::ranges::any_of(conditions, [&](const WorkCondition* c) { return c && c->ConditionType == type; });
  };
  // A type the work doesn't ask for gets key 0 for every doll, so comparison falls through to the
  // next key. With only a level condition, level 50 beats level 40 whatever their fatigue; with
  // none of the three, fatigue decides first.
  const bool byLevel = has("level"), byFavor = has("favorite"), byStar = has("starUpgrade");
  using Keys = std::tuple<int64_t, int64_t, int64_t, int64_t, int64_t, int64_t, std::string>;
  std::vector<std::pair<Keys, std::string>> rows;
  for (const std::string& id : dollIds) {
    const Doll& doll = Model().DollData()->getDolls(id);
    rows.push_back({Keys{byLevel ? doll.Lv : 0, byFavor ? workshop::FavorLevel(id) : 0, byStar ? doll.Rare() : 0,
                         WorkshopRulesStudio().GetFatigue(id), doll.Lv, doll.ReformDegree, id},
                    id});
  }
  // The id closes the key, so distinct dolls never tie and the result doesn't depend on the input
  // order.
  std::ranges::sort(rows, [](const auto& a, const auto& b) { return a.first > b.first; });
  dollIds.clear();
  for (auto& row : rows) dollIds.push_back(std::move(row.second));
  return dollIds;
}

std::vector<std::string> DispatchOrder(const std::vector<std::string>& dollIds, int sortType, int updown) {
  std::vector<std::string> ids = sortType == 1   ? CharComparer::SortByLv(dollIds)
                                 : sortType == 2 ? CharComparer::SortByRare(dollIds)
                                 : sortType == 3 ? CharComparer::SortByFav(dollIds)
                                 : sortType == 4 ? CharComparer::SortByStar(dollIds)
                                                 : CharComparer::SortByReform(dollIds);
  // The sorts are taken to run lowest first, hence the reversal for 0; dolls with equal keys
  // change places too.
  if (updown == 0) std::ranges::reverse(ids);
  return ids;
}

std::vector<std::string> AutoPick(const std::vector<std::string>& candidates, const WorkInfo& work) {
  const auto conditions = ConditionsOf(work);
  std::array<int, 3> need{};
  struct Boolean {
    size_t slot;
    std::vector<std::string> holders;
    bool aim = false;
  };
  std::vector<Boolean> booleans;
  for (size_t i = 0; i < 3; ++i) {
    if (!conditions[i]) continue;
    need[i] = conditions[i]->Num;
    // Level, favor and star conditions never become aims; they shape the pick only through
    // GetSortList.
    if (BooleanPriority(conditions[i]->ConditionType) >= 0) booleans.push_back({i, {}});
  }
  for (const std::string& id : candidates) {
    for (Boolean& b : booleans) {
      if (ConditionValue(id, conditions[b.slot]) > 0) b.holders.push_back(id);
    }
  }

  std::vector<std::string> taken;
  auto take = [&](const std::string& id) {
    taken.push_back(id);
    // One doll can serve several conditions, so each take lowers them all at once. A need at or
    // below 0 is met.
    for (size_t i = 0; i < 3; ++i) need[i] -= ConditionValue(id, conditions[i]);
  };
  auto isTaken = [&](const std::string& id) { return std::ranges::find(taken, id) != taken.end(); };

  if (!booleans.empty()) {
    std::ranges::stable_sort(booleans, [&](const Boolean& a, const Boolean& b) {
      return BooleanPriority(conditions[a.slot]->ConditionType) < BooleanPriority(conditions[b.slot]->ConditionType);
    });
    auto common = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
      std::vector<std::string> both;
      for (const std::string& id : a) {
        if (std::ranges::find(b, id) != b.end()) both.push_back(id);
      }
      return both;
    };
    auto enough = [&](const Boolean& b) { return static_cast<int>(b.holders.size()) >= conditions[b.slot]->Num; };
    // Places not yet reserved for an aimed condition.
    int free = kMaxGroup;
    // Aims for a condition after earlier ones, counting only the places its holders outside `base` would take.
    auto aimAfter = [&](Boolean& b, const std::vector<std::string>* base) {
      if (free < 1) return;
      if (!base) {
        if (enough(b)) b.aim = true, free -= conditions[b.slot]->Num;
        return;
      }
      // Holders already in base serve both conditions. If 3 are needed and 2 of them are in base,
      // missing is 1; with 2 places free the aim succeeds and leaves 1, provided there are 3
      // holders in all.
      const int missing = conditions[b.slot]->Num - static_cast<int>(common(*base, b.holders).size());
      if (missing > free) return;
      if (missing < 1) {
        b.aim = true;
      } else if (enough(b)) {
        b.aim = true;
        free -= missing;
      }
    };
    if (enough(booleans[0])) booleans[0].aim = true, free -= conditions[booleans[0].slot]->Num;
    if (booleans.size() > 1) aimAfter(booleans[1], booleans[0].aim ? &booleans[0].holders : nullptr);
    if (booleans.size() > 2) {
      std::vector<std::string> base;
      const bool first = booleans[0].aim, second = booleans[1].aim;
      if (first && second)
        base = common(booleans[0].holders, booleans[1].holders);
      else if (first)
        base = booleans[0].holders;
      else if (second)
        base = booleans[1].holders;
      // The third condition builds on dolls that satisfy every earlier aim; null tells aimAfter
      // that there is none.
      aimAfter(booleans[2], first || second ? &base : nullptr);
    }

    std::vector<std::string> core;
    for (const std::string& id : candidates) {
      // A condition not aimed for lets everyone through, so without any aim the core is all the
      // candidates.
      if (std::ranges::all_of(booleans, [&](const Boolean& b) {
            return !b.aim || std::ranges::find(b.holders, id) != b.holders.end();
          }))
        core.push_back(id);
    }
    core = GetSortList(core, conditions);
    for (Boolean& b : booleans) b.holders = GetSortList(b.holders, conditions);
    for (const std::string& id : core) {
      if (static_cast<int>(taken.size()) >= kMaxGroup) break;
      take(id);
      // Stops at the first condition met, so the remaining places can go to those still short.
      // With needs of 1 and 2, one core doll leaves 0 and 1, and the next loop adds one more
      // holder for the second.
      if (std::ranges::any_of(booleans, [&](const Boolean& b) { return need[b.slot] <= 0; })) break;
    }
    for (const Boolean& b : booleans) {
      if (!b.aim) continue;
      for (const std::string& id : b.holders) {
        // The core and earlier conditions have already lowered the needs, so only the shortfall is
        // filled.
        if (need[b.slot] <= 0 || static_cast<int>(taken.size()) >= kMaxGroup) break;
        if (!isTaken(id)) take(id);
      }
    }
  }
  // Leftover places go to the best-ranked candidates, whether or not they meet a condition. Fewer
  // than four candidates give a shorter group.
  for (const std::string& id : GetSortList(candidates, conditions)) {
    if (static_cast<int>(taken.size()) >= kMaxGroup) break;
    if (!isTaken(id)) take(id);
  }
  return taken;
}

}  // namespace workshop
}  // namespace velkars
