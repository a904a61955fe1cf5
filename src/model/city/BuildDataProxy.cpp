/*
 * Keeps the building tables by type and level, the player's state for each building type, and a
 * fixed set of numbered building sites. What a building has produced is not stored but worked out
 * on request from the server clock, the time of the last collection and the table row the caller
 * passes in. Loading the full state gives types absent from the reply a default entry, so the
 * tables should be loaded first.
 */
#include "model/city/BuildDataProxy.h"

#include <algorithm>

#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// Server times are in milliseconds. The result is negative when the given time lies ahead of the
// clock.
int64_t SecondsSince(int64_t serverTime) {
  return (GameMainModel::Instance().PlayerData()->PlayerState.ServerTime() - serverTime) / 1000;
}

// Only whole intervals count: 3700 seconds at 600 per interval and 5 each make 6 * 5 = 30, which a
// cap of 20 cuts to 20. A negative time gives 0. The interval must not be 0, which the callers
// check.
BuildOutput Accrue(int64_t seconds, int interval, int amount, int cap) {
  return {std::max<int64_t>(0, std::min<int64_t>(seconds / interval * amount, cap)), cap};
}

}  // namespace

void Build::SetBaseDataFromJson(const Json& json) {
  BuildName = json.Text("buildName");
  Description = json.Text("description");
  BuildId = json.Int("buildId");
  BuildType = json.Int("buildType");
  BuildLevel = json.Int("buildLevel");
  PlayLevel = json.Int("playLevel");
  ImageId = json.Int("imageId");
  ConsumTimeToLevel = json.Int("consumTimeToLevel");
  InstantilyTolevel = json.Int("instantilyTolevel");
  TimeIntevalIP = json.Int("timeIntevalIP");
  TimeIntevalRP = json.Int("timeIntevalRP");
  BuildTypeAndLevel = row::PairsOf(json, "buildTypeAndLevel");
  ConsumItemToLevel = row::PairsOf(json, "consumItemToLevel");
  ProduceItem = row::PairsOf(json, "produceItem");
  CumulativeCeilingIP = row::PairsOf(json, "cumulativeCeilingIP");
  ConsumResourceToLevel = row::IntsOf(json, "consumResourceToLevel");
  ProduceResource = row::IntsOf(json, "produceResource");
  CumulativeCeilingRP = row::IntsOf(json, "cumulativeCeilingRP");
  TaxCeling = json.IntOr("taxCeling");
}

void BuildInfo::SetDataFromJson(const Json& json) {
  BuildType = json.Int("buildType");
  Buildlevel = json.Int("buildLevel");
  LastTime = json.LongOr("lastTimeT");
  UpgradeTime = json.LongOr("upgradeTimeT");
  ProduceResource = json.TextOr("m_produceResource");
}

void BuildInfo::setInit(int type) {
  *this = {};
  // Has to follow the wipe above, which clears the type as well.
  BuildType = type;
}

BuildOutput BuildInfo::GetCurrRewardCount(const Build& current) const {
  // Resource output takes precedence: with a resource interval set, the item fields are not looked
  // at.
  if (current.TimeIntevalRP != 0) {
    const auto& output = current.ProduceResource;
    const auto produced = std::ranges::find_if(output, [](int amount) { return amount != 0; });
    // The position of the first non-zero amount names the resource and also picks its ceiling.
    // Amounts 0,0,8 use slot 2 of CumulativeCeilingRP; a row with no amount or no such slot
    // produces nothing.
    const auto slot = static_cast<size_t>(produced - output.begin());
    if (produced == output.end() || slot >= current.CumulativeCeilingRP.size()) return {};
    return Accrue(SecondsSince(LastTime), current.TimeIntevalRP, *produced, current.CumulativeCeilingRP[slot]);
  }
  if (current.TimeIntevalIP == 0 || current.ProduceItem.empty()) return {};
  const auto& [itemId, amount] = current.ProduceItem.EntryAt(0);
  return Accrue(SecondsSince(LastTime), current.TimeIntevalIP, amount, current.CumulativeCeilingIP.ValueOr(itemId));
}

// Seconds left, where the table gives minutes: 5 minutes begun 120 seconds ago leave 300 - 120 =
// 180. The result is 0 both when no upgrade is running and when its time is up.
int64_t BuildInfo::GetUpgradeTime(const Build& next) const {
  if (UpgradeTime == 0) return 0;
  return std::max<int64_t>(0, int64_t{next.ConsumTimeToLevel} * 60 - SecondsSince(UpgradeTime));
}

void BuildDataProxy::InstBuildBaseDataFromJson(const Json& rows) {
  BuildDic.clear();
  for (const Build& build : ReadRecords(rows, &Build::SetBaseDataFromJson))
    BuildDic[build.BuildType][build.BuildLevel] = build;
}

void BuildDataProxy::ResetUserState() {
  BuildInfoDic.clear();
  InstBuildSites();
}

void BuildDataProxy::SetBuildAllData(const Json& rows) {
  const auto states = ReadRecords(rows, &BuildInfo::SetDataFromJson);
  BuildInfoDic.clear();
  for (const BuildInfo& state : states) BuildInfoDic.Set(state.BuildType, std::make_shared<BuildInfo>(state));
  for (const auto& [type, levels] : BuildDic) {
    // Types known to the table but absent from the reply get a blank state, so they can still be
    // looked up.
    if (!BuildInfoDic.contains(type)) BuildInfoDic.Add(type, std::make_shared<BuildInfo>())->setInit(type);
  }
}

void BuildDataProxy::SetBuildOneData(const Json& json) {
  // A blank reply means no change and leaves the stored state alone.
  if (json.IsBlank()) return;
  const auto state = ReadShared(json, &BuildInfo::SetDataFromJson);
  BuildInfoDic.Set(state->BuildType, state);
}

// Gives null when either the type or the level is missing. The pointer leads into BuildDic and is
// invalid once the table is reloaded.
const Build* BuildDataProxy::FindBuild(int type, int level) const {
  const auto* levels = BuildDic.Find(type);
  return levels && levels->contains(level) ? &levels->at(level) : nullptr;
}

void BuildDataProxy::InstBuildSites() {
  // Site ids start at 1 and run up to and including kSiteCount.
  for (int id = 1; id <= kSiteCount; ++id) GetBuildSite(id).InstBuildSite(id);
}

void BuildDataProxy::SetBuildData(const BuildSiteSimpleData& data) {
  GetBuildSite(data.SiteId).ReSetBuildData(data.State, data.Sec, data.FullSec, data.Res, data.ItemId);
}

void BuildDataProxy::ReSetAllBuildData(const std::vector<BuildSiteSimpleData>& rows) {
  // Sites are set up afresh first, so one without a row ends in its initial state and not in its
  // previous one.
  InstBuildSites();
  for (const BuildSiteSimpleData& data : rows) {
    if (data.State == BuildSite::kBuilding) {
      SetBuildData(data);
    } else {
      BuildOver(data.SiteId);
    }
  }
}

BuildSiteSimpleData BuildDataProxy::GetBuildSiteData(int siteId) {
  const BuildSite& site = GetBuildSite(siteId);
  // A site that is not building reports zero times and no item, but still its resources.
  if (site.BuildState != BuildSite::kBuilding) return {site.SiteId, site.BuildState, 0, 0, "", site.ResArray};
  return {site.SiteId, site.BuildState, site.GetLastBuildTime(), site.FullTime, site.Blueid, site.ResArray};
}

std::vector<BuildSiteSimpleData> BuildDataProxy::GetAllBuildSiteData() {
  std::vector<BuildSiteSimpleData> all;
  for (int id = 1; id <= kSiteCount; ++id) all.push_back(GetBuildSiteData(id));
  return all;
}

}  // namespace velkars
