/*
 * Loads a doll's breakthrough and stack-up tables from JSON and answers lookups by level. Values
 * reached at a level are stored from level 1 at index 0, while breakthrough costs are indexed by
 * the level being left, so index 0 holds the price of going from 0 to 1. The lookups read vectors
 * that SetBaseDataFromJson fills, so loading has to come first.
 */
#include "model/doll/CharUpGrade.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "model/RowLists.h"
#include "model/RowReading.h"

namespace velkars {

namespace {

// Level 1 sits at index 0: with three entries, level 3 gives the third, while levels 0 and 4 give
// null. The pointer leads into the vector, so reloading the table invalidates it.
template <class Value>
const Value* FindOnLevel(const std::vector<Value>& values, int level) {
  return level >= 1 && level <= std::ssize(values) ? &values[level - 1] : nullptr;
}

}  // namespace

void CharUpGrade::SetBaseDataFromJson(const Json& object) {
  ArmsId = object.Text("charid");
  // Read first, because the length check and the size of the cost list below depend on MaxLv.
  ReadTable(object);
  // Every level reached reads its skill levels when the doll's stats are computed.
  std::vector<std::vector<int>> skillUps = row::SparseIntGroups(object, "skillUps");
  if (std::ssize(skillUps) < MaxLv)
    Fail("key \"skillUps\": \"{}\" has {} levels of skills, short of \"maxLevel\" {}", object.Text("skillUps"),
         skillUps.size(), MaxLv);
  skillUp_ = std::move(skillUps);

  // The four lists run in parallel, one entry per level. Sizing by MaxLv lets a short list leave
  // defaults behind: with MaxLv 5 and three gold costs, the last two levels cost 0 gold. Entries
  // past MaxLv are dropped.
  const std::vector<int> gold = row::SparseIntList(object, "goldCosts");
  const std::vector<std::string> items = Split(object.Text("itemCosts"), ',');
  const std::vector<std::string> subItems = Split(object.Text("itemSubs"), ',');
  const std::vector<int> counts = row::SparseIntList(object, "itemNumbers");
  lvUpReq_.assign(MaxLv, {});
  for (size_t i = 0; i < lvUpReq_.size(); ++i) {
    if (i < gold.size()) lvUpReq_[i].GoldCost = gold[i];
    if (i < items.size()) lvUpReq_[i].ReqItemID = row::IdOrNone(items[i]);
    if (i < subItems.size()) lvUpReq_[i].ItemSubID = row::IdOrNone(subItems[i]);
    if (i < counts.size()) lvUpReq_[i].ReqItemNum = counts[i];
  }
}

void CharUpGrade::InstUpgrade(const Json& object) {
  SetBaseDataFromJson(object);
  Reset();
}

const std::vector<CharUpgradeLvUpReq>* CharUpGrade::GetLvUpReq() const {
  return Lv < 0 || std::ssize(lvUpReq_) < Lv ? nullptr : &lvUpReq_;
}

// A negative level reads the first entry. At the top level the index equals the size, and at()
// throws std::out_of_range, so callers must check for the top beforehand.
const CharUpgradeLvUpReq& CharUpGrade::GetLvUpReqOnNowLv() const { return lvUpReq_.at(std::max(Lv, 0)); }

const std::vector<int>& CharUpGrade::SkillUpOnLv(int level) const {
  // Before the first breakthrough no skill has a level, so a table whose top is 0 gives none at its top.
  static const std::vector<int> kNone;
  return level < 1 ? kNone : skillUp_.at(level - 1);
}

void CharCmd::SetBaseDataFromJson(const Json& object) {
  *this = {};
  CharID = object.Text("charid");
  // Levels are separated by '|', and an entry's position gives its level.
  ParseKey(object, "itemReqStr", [&](std::string_view text) {
    for (const std::string& level : SplitList(text, '|')) itemReq_.push_back(row::FlatPairs(level));
  });
  ParseKey(object, "priceReqStr", [&](std::string_view text) {
    for (const std::string& level : SplitList(text, '|')) priceReq_.push_back(row::Amounts(level));
  });
  cmdValue_ = row::IntList(object, "cmdValueStr");
}

const CountMap* CharCmd::GetItemReq(int level) const { return FindOnLevel(itemReq_, level); }

const ResourceAmounts* CharCmd::GetPriceReq(int level) const { return FindOnLevel(priceReq_, level); }

int CharCmd::GetCmdValue(int level) const {
  const int* value = FindOnLevel(cmdValue_, level);
  return value ? *value : 0;
}

}  // namespace velkars
