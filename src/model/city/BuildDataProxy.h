#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/RowFormats.h"
#include "model/city/BuildSite.h"

namespace velkars {

// One level of a building: what reaching it takes, and what the building does at it.
struct Build {
  void SetBaseDataFromJson(const Json& json);

  std::string BuildName, Description;
  int BuildId = 0, BuildType = 0, BuildLevel = 0, PlayLevel = 0, ImageId = 0;
  CountMap BuildTypeAndLevel, ConsumItemToLevel, ProduceItem, CumulativeCeilingIP;
  // By resource slot; empty when the row gives none.
  std::vector<int> ConsumResourceToLevel, ProduceResource, CumulativeCeilingRP;
  // The first is in minutes, the intervals in seconds.
  int ConsumTimeToLevel = 0, TimeIntevalIP = 0, TimeIntevalRP = 0;
  int InstantilyTolevel = 0, TaxCeling = 0;
};

// What a building holds for collection, and the most that it can hold.
struct BuildOutput {
  int64_t count = 0, cap = 0;
  bool operator==(const BuildOutput&) const = default;
};

// The player's state of one building type.
struct BuildInfo {
  void SetDataFromJson(const Json& json);
  void setInit(int type);
  BuildOutput GetCurrRewardCount(const Build& current) const;
  // Seconds left of the running upgrade.
  int64_t GetUpgradeTime(const Build& next) const;

  int BuildType = 0, Buildlevel = 0;
  int64_t LastTime = 0, UpgradeTime = 0;
  std::string ProduceResource;
};

// The main city's buildings, and the doll-construction sites.
class BuildDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "BuildDataProxy";
  static constexpr int kBlackMarketType = 7;
  static constexpr int kSiteCount = 4;

  BuildDataProxy() : Proxy(NAME) { InstBuildSites(); }

  void InstBuildBaseDataFromJson(const Json& rows);
  void ResetUserState();
  void SetBuildAllData(const Json& rows);
  void SetBuildOneData(const Json& json);
  const Build* FindBuild(int type, int level) const;

  void InstBuildSites();
  void SetBuildData(const BuildSiteSimpleData& data);
  void ReSetAllBuildData(const std::vector<BuildSiteSimpleData>& rows);
  // Sites are numbered from 1; any other id throws.
  BuildSite& GetBuildSite(int siteId) { return sites_.at(static_cast<size_t>(siteId) - 1); }
  void BuildOver(int siteId) { GetBuildSite(siteId).BuildOver(); }
  BuildSiteSimpleData GetBuildSiteData(int siteId);
  std::vector<BuildSiteSimpleData> GetAllBuildSiteData();

  // By type, then by level.
  OrderedMap<int, std::map<int, Build>> BuildDic;
  OrderedMap<int, std::shared_ptr<BuildInfo>> BuildInfoDic;

 private:
  std::array<BuildSite, kSiteCount> sites_;
};

}  // namespace velkars
