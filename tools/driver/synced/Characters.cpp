/*
 * Reports what the owned arms and the dolls have been given: jobs, nations, suits, improvements
 * and CT slots. The arms functions walk the same dictionary and skip arms that are not unlocked;
 * DollCts walks the dolls instead and goes by their slots alone. An entry that is left out
 * therefore means either not owned or nothing set.
 */
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "tools/driver/ServerVerbs.h"

namespace velkars {
namespace {

Json ArmsJobs() {
  Json jobs = Json::Object();
  const DollsDataProxy& dolls = *GameMainModel::Instance().DollData();
  for (const auto& [armsId, arms] : dolls.ArmsDic) {
    if (arms->IsUnlock) jobs[armsId] = arms->Jobid();
  }
  return jobs;
}

// Only the schools that were chosen.
Json ArmsNations() {
  Json nations = Json::Object();
  for (const auto& [armsId, arms] : GameMainModel::Instance().DollData()->ArmsDic) {
    // A choice below 1 counts as none made and is left out.
    if (arms->IsUnlock && arms->NationChoice >= 1) nations[armsId] = arms->NationChoice;
  }
  return nations;
}

// The worn class suits.
Json ArmsSuits() {
  Json suits = Json::Object();
  for (const auto& [armsId, arms] : GameMainModel::Instance().DollData()->ArmsDic) {
    if (arms->IsUnlock && !arms->ClassSuit.empty()) suits[armsId] = arms->ClassSuit;
  }
  return suits;
}

// The three fitted improvements of every arms, in slot order.
Json ArmsImprovements() {
  Json parts = Json::Object();
  for (const auto& [armsId, arms] : GameMainModel::Instance().DollData()->ArmsDic) {
    // Slots count from 1 here, and entry 0 is not read. Empty slots keep their commas, so "a", ""
    // and "c" give "a,,c".
    if (arms->IsUnlock) parts[armsId] = arms->ImproveIds[1] + "," + arms->ImproveIds[2] + "," + arms->ImproveIds[3];
  }
  return parts;
}

// The six CT slots of every doll that wears one, empty slots as empty fields.
Json DollCts() {
  Json cts = Json::Object();
  for (const auto& [dollId, doll] : GameMainModel::Instance().DollData()->DollDic) {
    // An empty slot holds the text "NONE", not an empty string, so testing with empty() would list
    // each doll.
    if (std::ranges::all_of(doll->EquipIDs, [](const std::string& slot) { return slot == "NONE"; })) continue;
    std::string text;
    // The comma goes before every slot but the first, which keeps positions readable: "7", "NONE",
    // "9" begin the text as "7,,9".
    for (size_t slot = 0; slot < doll->EquipIDs.size(); ++slot)
      text += (slot ? "," : "") + (doll->EquipIDs[slot] == "NONE" ? std::string() : doll->EquipIDs[slot]);
    cts[dollId] = text;
  }
  return cts;
}

[[maybe_unused]] const bool kCharactersRegistered =
    AddSyncedMember("armsJobs", ArmsJobs) && AddSyncedMember("armsNations", ArmsNations) &&
    AddSyncedMember("dollCts", DollCts) && AddSyncedMember("armsSuits", ArmsSuits) &&
    AddSyncedMember("armsImprovements", ArmsImprovements);

}  // namespace
}  // namespace velkars
