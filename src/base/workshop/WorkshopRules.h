#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkars {

struct WorkCondition;
struct WorkInfo;

// A doll placed in a dispatch group, with what she adds to each of the work's conditions.
struct WorkshopDispatchCharacter {
  WorkshopDispatchCharacter(const std::string& charId, const std::string& workId) { SetData(charId, workId); }
  void SetData(const std::string& charId, const std::string& workId);

  std::string CharID;
  const WorkInfo* Work = nullptr;
  std::array<int, 3> ConditionValues{};
};

namespace workshop {

inline constexpr int kMaxGroup = 4;

// What one doll counts toward one condition: a sum for level, favor and star rank, 1 or 0 for the others.
int ConditionValue(const std::string& dollId, const WorkCondition* condition);
// The work's three conditions in slot order; none for an empty slot.
std::array<const WorkCondition*, 3> ConditionsOf(const WorkInfo& work);
// Hundredths of a percent.
int BaseChance(const WorkInfo& work);
std::string ChanceText(int hundredths);
// Dolls in any slot's group, running or waiting to be collected.
std::vector<std::string> DollsAtWork();
int FavorLevel(const std::string& dollId);
bool IsExhausted(const std::string& dollId, const WorkInfo& work);

// The auto-dispatch order: descending on the condition keys, fatigue, level, reform degree, then id.
std::vector<std::string> GetSortList(std::vector<std::string> dollIds,
                                     const std::array<const WorkCondition*, 3>& conditions);
// The dispatch grid's order by the sort window's key (1 level, 2 rarity, 3 favor, 4 star rank, any other reform
// degree): highest first while `updown` is 0, lowest first while it is 1, the id breaking ties.
std::vector<std::string> DispatchOrder(const std::vector<std::string>& dollIds, int sortType, int updown);
// Up to four dolls among the candidates, those that meet the boolean conditions first.
std::vector<std::string> AutoPick(const std::vector<std::string>& candidates, const WorkInfo& work);

}  // namespace workshop
}  // namespace velkars
