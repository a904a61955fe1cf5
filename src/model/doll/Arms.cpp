/*
 * Loads a weapon frame's static row and texts, takes the player's state from replies and derives
 * the current rank from it. InstBaseDataFromJson has to run first, because both reply paths
 * compare the incoming id with ArmsID. They then meet in TakeUserState, which replaces the
 * player's fields and recounts the rank. Node levels are held here in ValuedUpGrades, and the
 * shared rank tree learns of them only through ApplyNodeLevels.
 */
#include "model/doll/Arms.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "model/BaseDataLibrary.h"
#include "model/GameMainModel.h"
#include "model/RowLists.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/skill/Improvement.h"

namespace velkars {

namespace {

constexpr char kWrongArmsLog[] = "ArmsId不匹配！";
constexpr size_t kImprovementSlots = 3;

UpGradeDataProxy& Upgrades() { return *GameMainModel::Instance().UpgradeData(); }

}  // namespace

// Only the value 6 consults the player: a NationChoice of 1 or more wins, and -1 falls back to the
// first listed choice. The loader refuses such a row with an empty list, so at(0) has an entry.
int Arms::Nationality() const {
  if (NationalityRaw != kChosenNationality) return NationalityRaw;
  return NationChoice >= 1 ? NationChoice : NationalityChoices.at(0);
}

// Index 0 of ImproveIds is a filler that lets slot numbers index directly, and the range check
// keeps it from being handed out.
std::string Arms::GetImproveIDAtSlot(int slot) const { return slot >= 1 && slot <= 3 ? ImproveIds[slot] : ""; }

std::vector<const Improvement*> Arms::GetUnLockImprovesAtSlot(int slot) const {
  std::vector<const Improvement*> parts = UnlockImproves;
  // Filters the local copy; UnlockImproves keeps all slots.
  std::erase_if(parts, [&](const Improvement* part) { return part->Slot != slot; });
  return parts;
}

std::vector<const Improvement*> Arms::InitialImprovements() const {
  std::vector<const Improvement*> parts;
  // Entries past the third are ignored and a shorter list is fine. Since kNoId entries are
  // skipped, a position in the result is not a slot number.
  for (size_t i = 0; i < kImprovementSlots && i < InitialImprovementList.size(); ++i) {
    const std::string& id = InitialImprovementList[i];
    if (id != kNoId) parts.push_back(&BaseDataLibrary::Instance().RequireImprovement(id));
  }
  return parts;
}

std::map<int, std::map<std::string, int>> Arms::RankValuedUpGrades() const {
  std::map<int, std::map<std::string, int>> ranks;
  for (const auto& [id, level] : ValuedUpGrades) {
    // Node ids that the tree does not know are left out of the result.
    if (const UpGrade* node = Upgrades().GetUpGrade(ArmsID, id)) ranks[node->RankLevel][id] = level;
  }
  return ranks;
}

void Arms::InstBaseDataFromJson(const Json& row) {
  // Loading the static row drops the player's state too, so the arms is locked until a reply fills
  // it again.
  ClearData();
  ArmsID = row.Text("armsid");
  CharID = row.Text("charid");
  NationalityRaw = row.Int("nationality");
  if (NationalityRaw == kChosenNationality) {
    NationalityChoices = row::IntList(row, "nationChoices");
    // Until the player chooses, the nationality shown is the first choice.
    if (NationalityChoices.empty())
      throw Error(fmt::format("nationality {} needs \"nationChoices\"", kChosenNationality));
  }
  BuildSecond = row.Int("buildSecond");
  BuildOilCost = row.Int("buildBaseCost");
  BuildIronCost = row.Int("buildHighCost");
  CharClass = row.Int("charClass");
  Variant = row.Int("classVariant");
  Aprc = row.Int("aprc");
  Mprc = row.Int("mprc");
  FoodNeed = row.Int("charReinforcement");
  BaseCost = row.Int("supplyBaseCost");
  HighCost = row.Int("supplyHighCost");
  InitialSkinid = row.Text("initialSkinid");
  InitialJobid = row.Int("initialJobid");
  TargetWeight = row.Int("targetWeight");
  BaseCmdValue = row.Int("cmdValue");
  BaseHp = row.Int("hp");
  BaseDodge = row.Int("dodge");
  BaseLuck = row.Int("luck");
  BaseReformDegree = row.Int("reformDegree");
  UpgradeList = row::TextList(row, "updateList");
  CombatSkillList = row::PairList(row, "combatskilllist");
  LeaderSkillList = row::TextList(row, "leaderskilllist");
  InitialImprovementList = row::TextList(row, "initialImprovementStr");
  Jobids = row::IntList(row, "jobidsStr");
  const std::string upgradeSkin = row.TextOr("upgradeSkinID");
  // "12" becomes "_12", while no suffix stays empty, so that art names get no stray underscore.
  UpgradeSkinID = upgradeSkin.empty() ? "" : "_" + upgradeSkin;
}

void Arms::SetStringData(const Json& row) {
  ArmsName = row.Text("ArmsName");
  CharName = row.Text("CharName");
  CharNameSh = row.Text("CharNameSh");
  ArmsNo = row.Text("ArmsNo");
  FullName = row.Text("FullName");
  PrototypeID = row.Text("PrototypeID");
  ArmsType = row.Text("ArmsType");
  FileData = {row.Text("Academy"), row.Text("BackData"), row.Text("CV")};
}

void Arms::SetArmsDataFromJson(const Json& row) {
  // A row for another arms is logged and changes nothing.
  if (row.Text("armsid") != ArmsID) return Log::Debug(kWrongArmsLog);
  ArmsSimpleData data;
  data.SetData(row);
  // TakeUserState overwrites ClassSuit unconditionally, so the current value is carried over when
  // the row does not mention it.
  if (!row.Has("classSuit")) data.ClassSuit = ClassSuit;
  // A missing key keeps the current choice; a key with blank text resets it to -1, meaning no
  // choice.
  if (row.Has("nationChoice")) NationChoice = Trim(row.TextOr("nationChoice")).empty() ? -1 : row.Int("nationChoice");
  TakeUserState(data);
  ApplyNodeLevels();
}

void Arms::SetArmsData(const ArmsSimpleData& data) {
  if (data.ArmsId != ArmsID) return Log::Debug(kWrongArmsLog);
  TakeUserState(data);
  if (Item* skin = GameMainModel::Instance().ItemData()->GetItem(data.Skinid)) skin->SetItemNum(1);
}

void Arms::TakeUserState(const ArmsSimpleData& data) {
  ImproveIds = {kNoId, data.ImpIdA, data.ImpIdB, data.ImpIdC};
  ChosenSkinid = data.Skinid;
  ChosenJobid = data.Jobid;
  ArmsCount = data.ArmsCount;
  StockCount = data.StockCount;
  ClassSuit = data.ClassSuit;
  UnlockImproveIds = data.UnLockImpIds;
  // RefreshUnlockImproves compares sizes only. Without this clear, replacing two ids by two others
  // would leave the old pointers in place.
  UnlockImproves.clear();
  RefreshUnlockImproves();
  ValuedUpGrades = data.ValuedUpGrades;
  IsUnlock = true;
  // Must follow the assignment of ValuedUpGrades, from which the rank is counted.
  UpdateNowRankLevel();
}

void Arms::ClearData() {
  IsUnlock = false;
  // Another account may not own this arms, and then no reply would ever replace these two.
  ChosenSkinid.clear();
  ChosenJobid = 0;
  ImproveIds.fill(kNoId);
  SkillLevel.fill(1);
  UnlockImproveIds.clear();
  UnlockImproves.clear();
  ValuedUpGrades.clear();
  SkillIdList.clear();
  // The cast limits the assignment to the inherited stats, leaving the static row's fields intact.
  static_cast<CoreStats&>(*this) = {};
  ReformDegree = Critica = CritDamage = CmdValue = 0;
  PowerAT = {};
  ClassSuit.clear();
}

// Finds the highest rank with a completed node and moves one past it once enough of its nodes are
// complete. With a top rank of 4 and three nodes required, two completed nodes in rank 2 give 2,
// three give 3, and a full rank 4 stays 4. Without any completed node the tree's first rank
// applies.
void Arms::UpdateNowRankLevel() {
  const UpGradeDataProxy::Ranks* ranks = Upgrades().GetArmsUpGradeRankDic(ArmsID);
  if (!ranks) return;
  std::map<int, int> completedByRank;
  for (const auto& [id, level] : ValuedUpGrades) {
    const UpGrade* node = Upgrades().GetUpGrade(ArmsID, id);
    if (node && level >= node->MaxLv) ++completedByRank[node->RankLevel];
  }
  if (completedByRank.empty()) {
    NowRankLevel = ranks->begin()->first;
    return;
  }
  // The map is ordered by rank, so its last entry is the highest; lower ranks are not checked for
  // completeness.
  const auto [rank, completed] = *completedByRank.rbegin();
  const bool advances =
      completed >= Upgrades().GetRankLevelUpgradeNumber(ArmsID, rank) && rank < ranks->rbegin()->first;
  NowRankLevel = advances ? rank + 1 : rank;
}

// Recounts the rank but does not tell the rank tree; that takes a call to ApplyNodeLevels.
void Arms::LvUpGrade(const std::string& nodeId) {
  ++ValuedUpGrades[nodeId];
  UpdateNowRankLevel();
}

void Arms::ApplyNodeLevels() const {
  const Doll* doll = GameMainModel::Instance().DollData()->GetDollData(CharID);
  // A doll that is not found counts as level 0.
  Upgrades().UpdataUpGradeDic(ArmsID, doll ? doll->Lv : 0, ValuedUpGrades);
}

void Arms::RefreshUnlockImproves() {
  // An unknown id is logged and left out, which keeps the sizes different, so each later call
  // rebuilds the list and looks the id up again.
  if (UnlockImproves.size() == UnlockImproveIds.size()) return;
  UnlockImproves.clear();
  for (const std::string& id : UnlockImproveIds) {
    if (const Improvement* part = BaseDataLibrary::Instance().GetImpData(id)) {
      UnlockImproves.push_back(part);
    } else {
      Log::Debug("{}       {}", ArmsID, id);
    }
  }
}

}  // namespace velkars
