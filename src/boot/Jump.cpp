/*
 * Turns a text such as "SHOP*argument*second" into a scene change. JumpTo splits it, tries the
 * table of plain codes, then the codes that need a lock check or some stored state. What the
 * target needs to know travels in the notification or is left in the model before the change is
 * sent. The result is false only when a lock stopped the jump; an unknown code or a scene that is
 * already open gives true.
 */
#include "boot/Jump.h"

#include "app/FixedTimes.h"
#include "app/Game.h"
#include "model/GameDataCache.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/campaign/CollecteStoryDataProxy.h"

namespace velkars {

namespace {

// Codes that only open a scene with their argument.
struct PlainJump {
  std::string_view code, scene, change;
};
constexpr PlainJump kPlainJumps[] = {
    {"ACT", "CheckInScene", "ChangeCheckInScene"}, {"GCB", "GaChaScene", "ChangeGachaScene"},
    {"ADV", "AdvanceScene", "ChangeAdvanceScene"}, {"PS", "PassScene", "ChangePassScene"},
    {"VOTE", "VoteScene", "ChangeVoteScene"},      {"MVOTE", "MonsterVoteScene", "ChangeMonsterVoteScene"},
};

bool IsIn(std::string_view scene) { return OrvSceneManager::NowScene() == scene; }

// Returns true so that it can close a chain of conditions as the result of the jump.
bool Go(std::string_view change, Body body = {}) {
  NotificationHandler::Send(change, std::move(body));
  return true;
}

// Hands the condition back after the toast, so in a chain joined by && the first closed lock ends
// it and only one toast appears.
bool Allows(bool isOpen, std::string_view lockText, std::string_view detail = {}) {
  if (!isOpen) Toast(CodeText(lockText, detail));
  return isOpen;
}

// A stage that is not found counts as not cleared, and its name in the toast is empty. State 1 is
// refused, 2 and above pass.
bool HasCleared(const CampaignEvent* stage, std::string_view lockText) {
  return Allows(stage && stage->State >= 2, lockText, stage ? stage->EventName : "");
}

bool PassesEventLock() { return HasCleared(Model().CampaignData()->GetEvent("EVE0102110"), "196"); }

bool JumpToChurch(int buildIndex, const std::string& argument) {
  // Leaves before buildIndex is written, so an open church keeps the building it was given.
  if (IsIn("ChurchScene")) return true;
  GameDataCache::Instance().buildIndex = buildIndex;
  return Go("ChangeChurchScene", {argument});
}

bool JumpToFavor(const std::string& argument) {
  // An argument other than "CS" does nothing, yet is not reported as locked.
  if (IsIn("FavorableScene") || (!argument.empty() && argument != "CS")) return true;
  if (!PassesEventLock()) return false;
  if (argument == "CS") {
    if (!Allows(ServerTime() >= Model().CollecteStoryDataProxy()->CollecteStoryConfig.OpenTime, "PASS_LOCK"))
      return false;
    // Set after both locks have passed, so that a refused jump leaves no request behind in the
    // cache.
    GameDataCache::Instance().JumpToCS = true;
  }
  return Go("FavorableScene");
}

}  // namespace

bool JumpTo(const std::string& text) {
  const std::vector<std::string> fields = Split(text, '*');
  const std::string& code = fields[0];
  const std::string argument = fields.size() > 1 ? fields[1] : "";
  GameDataCache& cache = GameDataCache::Instance();

  for (const PlainJump& jump : kPlainJumps) {
    if (code == jump.code) return IsIn(jump.scene) || Go(jump.change, {argument});
  }
  if (code == "MAP" || code == "MAPDAY") {
    // "MAP*EVE0102110" aims at that event, while "MAP*3" and any MAPDAY pass an empty one.
    cache.AimMap({}, code == "MAP" && argument.starts_with("EVE") ? argument : "", code == "MAPDAY");
    return Go("ChangeMapViewScene");
  }
  if (code == "SHOP") {
    return IsIn("StoreScene") || Go("ChangeStoreScene", fields.size() > 2 ? Body{argument, fields[2]} : Body{argument});
  }
  if (code == "CP") return JumpToChurch(0, argument);
  if (code == "BD")
    return Allows(CheckConstructionEnable(), "PASS_LOCK") && PassesEventLock() && JumpToChurch(1, argument);
  // Within the story scene this falls through to the last return, and the active chapter stays as
  // it is.
  if (code == "ST" && !IsIn("StoryScene")) {
    Model().ActiveStageData()->ActiveChapterID = argument;
    return Go("ChangeStoryScene");
  }
  if (code == "TA") return IsIn("TacticalScene") || Go("TacticalScene");
  if (code == "FAV") return JumpToFavor(argument);
  if (code == "ROGUE") return IsIn("RoguelikeScene") || (PassesEventLock() && Go("ChangeMainCityScene"));
  if (code == "MR" && !IsIn("MyRoomScene")) {
    if (!PassesEventLock()) return false;
    // Only ever turns the request on: a later "MR" without an argument does not take it back.
    cache.JumpToMusic |= !argument.empty();
    return Go("ChangeMyRoomScene");
  }
  if (code == "SCOUT")
    return HasCleared(Model().CampaignData()->GetBatEvent("EVE0103108"), "tarmeln_0128") && Go("ScoutCurrentInfo");
  if (code == "DORM") return IsIn("DormScene") || (PassesEventLock() && Go("DormScene"));
  return true;
}

}  // namespace velkars
