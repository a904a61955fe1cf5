#include "sample/server/Module.h"

// The commander's tactical jobs: each climbs one level at a time, paid with the costs that its current level's row
// names. A job that has no level stored is at level 1.
namespace velkars::standin {
namespace {

constexpr char kMostLevel[] = "301";

// The veteran has worked on two jobs already, one of them to the top.
constexpr std::pair<const char*, int> kVeteranLevels[] = {{"2", 2}, {"5", 3}};

Json& Levels(Account& account) {
  Json& levels = account["jobLevels"];
  if (levels.IsNull()) levels = Json::Object();
  return levels;
}

Json LevelList(Account& account) {
  Json list = Json::Array();
  for (const auto& [jobId, level] : Levels(account).Members()) list.Append(jobId + "_" + std::to_string(level.Int()));
  return list;
}

const Json* JobRow(std::string_view jobId, int level) {
  for (const Json& row : Table("JobSet").Items()) {
    if (row.Text("jobid") == jobId && row.IntOr("jobLevel") == level) return &row;
  }
  return nullptr;
}

// "IM1001_10&IM1004_10".
ItemCounts Items(const std::string& text) {
  ItemCounts items;
  if (text.empty()) return items;
  for (const std::string& pair : SplitList(text, '&')) {
    const size_t bar = pair.find('_');
    Require(bar != std::string::npos, kBadRequest);
    items.emplace_back(pair.substr(0, bar), std::stoi(pair.substr(bar + 1)));
  }
  return items;
}

Json TacticsUpgrade(Request& request) {
  Account& account = request.Player();
  const std::string jobId = request.Text("j");
  Json& levels = Levels(account);
  const int level = levels.IntOr(jobId, 1);
  const Json* row = JobRow(jobId, level);
  Require(row != nullptr, kUnknownId);
  Require(JobRow(jobId, level + 1) != nullptr, kMostLevel);
  const std::string cost = row->TextOr("goldCost");
  const std::string itemCost = row->TextOr("itemCost");
  account.Pay(ParsePrice(cost));
  account.TakeItems(Items(itemCost));
  levels[jobId] = level + 1;
  return Json::Object({{"itemCost", itemCost}, {"cost", cost}, {"userjoblevels", LevelList(account)}});
}

void TacticsSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  for (const auto& [jobId, level] : kVeteranLevels) Levels(account)[jobId] = level;
}

void TacticsAddToLogin(Account& account, Json& reply) { reply["userjoblevels"] = LevelList(account); }

const Module kTactics = ModuleBuilder("tactics")
                            .OnSeed(TacticsSeed)
                            .OnLogin(TacticsAddToLogin)
                            .Route("VelkarsServer/actor/upgradeUserJob", TacticsUpgrade);

}  // namespace
}  // namespace velkars::standin
