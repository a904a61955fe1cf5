/*
 * Separates a site as a reply describes it from the live site that counts down. A reply's state,
 * seconds and resources enter the live site through ReSetBuildData, which also restarts its clock.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

namespace velkars {

class Json;

using SiteResources = std::array<int, 4>;

// A doll-construction site in a reply.
struct BuildSiteSimpleData {
  void SetData(const Json& json);
  static std::vector<BuildSiteSimpleData> GetDataArrayFromJson(const Json& rows);

  int SiteId = 0, State = 0, Sec = 0, FullSec = 0;
  std::string ItemId;
  SiteResources Res{};
};

// One of the four doll-construction sites.
struct BuildSite {
  enum States { kNew, kOver, kBuilding };
  static constexpr int kIdleFullTime = 10;
  static constexpr SiteResources kDefaultResources{20, 20, 20, 20};

  void InstBuildSite(int siteId);
  void ReSetBuildData(int state, int seconds, int fullSeconds, SiteResources resources, std::string blueprintId);
  void SavePreSetData(SiteResources resources, std::string blueprintId);
  // Only the remainder changes; BuildState keeps its value until BuildOver or another reset.
  void FastBuildTime() { RemainTime = 0; }
  // Resources and blueprint go in by value, so the finished site keeps those of its last build.
  void BuildOver() { ReSetBuildData(kOver, 0, kIdleFullTime, ResArray, Blueid); }
  int GetLastBuildTime() const;

  int SiteId = 0, BuildState = kNew, RemainTime = 0, FullTime = kIdleFullTime;
  double SignedTime = 0;
  SiteResources ResArray = kDefaultResources;
  std::string Blueid;
};

}  // namespace velkars
