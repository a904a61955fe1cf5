/*
 * Fills a doll from her static row, lays the user's record over it and handles smaller changes
 * such as arms, marriage and skins. InstBaseDataFromJson has to run before SetDollData, which
 * accepts a record only if its id matches the loaded CharID. The unit count in a record goes to
 * the shared Arms object in DollsDataProxy, not to the doll. ArmsIdList is not filled here, and
 * while it is empty ChangeArms refuses every id.
 */
#include "model/doll/Doll.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "model/GameMainModel.h"
#include "model/RowLists.h"
#include "model/RowReading.h"
#include "model/doll/DollsDataProxy.h"
#include "model/text/TextTables.h"

namespace velkars {

namespace {

constexpr char kTrackedDollId[] = "DOL1015";
constexpr int kBusy = 2;

// With an empty table charGroupValue would give 0 at every level, so loading fails rather than
// producing a value that never grows.
std::vector<float> ReadGrowth(const Json& row, std::string_view key) {
  std::vector<float> growth = row::FloatList(row, key);
  if (growth.empty()) Fail("key \"{}\": the growth table is empty", key);
  return growth;
}

// Fewer than two ids leave -1 in the rest: a single 7 gives {7, -1}. The size check has to come
// before the copy, which would otherwise write past the array.
std::array<int, 2> ParseShopIds(std::string_view text) {
  const std::vector<int> listed = SplitInts(row::Unbracket(text));
  std::array<int, 2> ids{-1, -1};
  if (listed.size() > ids.size()) Fail("more than two shop ids");
  std::ranges::copy(listed, ids.begin());
  return ids;
}

}  // namespace

void Doll::InstBaseDataFromJson(const Json& row) {
  ClearData();
  CharID = row.Text("charid");
  CharName = row.Text("charName");
  // The text before the first ';' describes her and the next part says where she is obtained;
  // further parts are dropped. Index 0 is read unchecked, which relies on Split returning at least
  // one part.
  const std::vector<std::string> description = Split(row.Text("charDescription"), ';');
  CharDec = description[0];
  CharDecDrop = description.size() > 1 ? description[1] : "";
  Star = row.Int("charStar");
  BaseRare = row.Int("charRarity");
  CharType = row.Int("charType");
  BaseArmsID = row.Text("armsid");
  ReformDegree = row.Int("reformDegree");
  HitGrowth = ReadGrowth(row, "hitGrowthStr");
  DodgeGrowth = ReadGrowth(row, "dodgeGrowthStr");
  LuckGrowth = ReadGrowth(row, "luckGrowthStr");
  HpGrowth = ReadGrowth(row, "hpGrowthStr");
  PowerAGGrowth = ReadGrowth(row, "powerAGGrowthStr");
  PowerAAGrowth = ReadGrowth(row, "powerAAGrowthStr");
  ArmorGrowth = ReadGrowth(row, "armorGrowthStr");
  ArmorPenetrationGrowth = ReadGrowth(row, "armorPenetrationGrowthStr");
  ParseKey(row, "synthesizePiece", [&](std::string_view text) {
    const std::vector<std::string> fields = row::Parts(text, ',', 2);
    PieceItemid = fields[0];
    PieceNum = ParseInt(fields[1]);
  });
  CharUpGrade.SetBaseDataFromJson(row.at("charUpgrade"));
  // Emptied first, so that a row without this table keeps no stack-up data from an earlier load.
  CharCmd = {};
  if (const Json* table = row.FindFilled("charCmd")) CharCmd.SetBaseDataFromJson(*table);
  Statistics = row.IntOr("statistics", 1);
  CombatSkillList = row::TextList(row, "combatSkillListStr");
  Shopids = ParseKey(row, "shopids", ParseShopIds);
  InRoom = row.IntOr("place") > 0;
}

// State 0 makes IsOwned false. CharID and the other static fields stay, so SetDollData can still
// match a record afterwards.
void Doll::ClearData() {
  Lv = Exp = UpExp = 0;
  // Another account may not own this doll, and then no merge would ever replace these three.
  UpgradeLevel = CmdLevel = 0;
  CharUpGrade.SetLv(0);
  NowArmsID = kNoId;
  EquipIDs = kNoEquipment;
  State = 0;
  AllState.fill(-1);
  IsMarried = false;
  DollCount = 0;
  Date = MarryTime = 0;
  RamdomSkinArray.clear();
  RamdomSkin.clear();
}

void Doll::SetDollData(const DollSimpleData& data) {
  if (data.CharID != CharID) return Log::Debug("本地Dollid错误");
  DollsDataProxy& dolls = *GameMainModel::Instance().DollData();
  // Every screen that shows her looks her arms up, so a record naming arms that the tables lack leaves her as she was.
  if (!dolls.GetArmsData(data.ArmsID))
    return Log::Warning("the server named the unknown arms \"{}\" for the doll \"{}\"", data.ArmsID, CharID);
  // Kept from before the overwrite, since the check at the end compares the old level with the new
  // one.
  const int levelBefore = Lv;
  NowArmsID = data.ArmsID;
  Lv = data.Lv;
  Exp = data.Exp;
  UpExp = data.UpExp;
  UpgradeLevel = data.UpgradeLevel;
  // The table holds a level of its own, which the stats read alongside UpgradeLevel, so a record
  // sets both.
  CharUpGrade.SetLv(UpgradeLevel);
  CmdLevel = data.CmdLevel;
  EquipIDs = data.EquipIDs;
  State = data.State;
  // The record's list can have another length: missing entries become -1 and those past the fourth
  // are ignored.
  for (size_t i = 0; i < AllState.size(); ++i) AllState[i] = i < data.AllState.size() ? data.AllState[i] : -1;
  IsMarried = data.IsMarried;
  if (Arms* arms = dolls.GetArmsData(NowArmsID)) arms->ArmsCount = data.ArmsCount;
  Date = data.Date;
  MarryTime = data.MarryTime;
  BossRushNum = data.BossRushNum;
  FatigueValue = data.FatigueValue;
  FatigueTime = data.FatigueTime;
  RamdomSkinArray = data.RamdomSkinArray;
  // Fires on the exact step from 4 to 5 between two records. A jump from 3 to 6, or a first record
  // at level 5 after ClearData, does not count. The callback may be unset, hence the last test.
  if (CharID == kTrackedDollId && levelBefore == 4 && Lv == 5 && dolls.TrackedDollReachedLevelFive) {
    dolls.TrackedDollReachedLevelFive();
  }
}

void Doll::UpdateFatigueData(const Json& row) {
  FatigueValue = row.IntOr("tirednessValue", FatigueValue);
  // A blank time keeps the stored one and is not handed to Long for parsing.
  if (!Trim(row.TextOr("tirednessTime")).empty()) FatigueTime = row.Long("tirednessTime");
}

std::string Doll::GetStateStr() const {
  const TextTables& texts = TextTables::Instance();
  // The order sets the priority: a doll busy in both entry 2 and entry 1 gets text 320, not 319.
  // Entry 0 is not consulted.
  if (AllState[2] == kBusy) return texts.GetCodeTxt("320");
  if (AllState[3] == kBusy) return texts.GetCodeTxt("325");
  if (AllState[1] == kBusy) return texts.GetCodeTxt("319");
  return {};
}

void Doll::SetMarried(std::int64_t time) {
  IsMarried = true;
  MarryTime = time;
}

void Doll::ChangeArms(const std::string& armsid) {
  if (std::ranges::find(ArmsIdList, armsid) == ArmsIdList.end()) return Log::Debug("机体不存在");
  NowArmsID = armsid;
}

void Doll::SetRamDomSkin(std::string_view skinIds) {
  RamdomSkinArray = SplitList(skinIds);
  // Draws again at once, because the skin picked earlier may not be in the new list.
  ActionRanDomSkin();
}

void Doll::ActionRanDomSkin() {
  const int count = static_cast<int>(RamdomSkinArray.size());
  // Relies on Range leaving out its upper bound: with three skins the index runs from 0 to 2. An
  // empty list clears the pick.
  RamdomSkin = count == 0 ? "" : RamdomSkinArray[Random::Shared().Range(0, count)];
}

}  // namespace velkars
