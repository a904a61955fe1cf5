#include "sample/server/Module.h"
#include "sample/server/modules/Progress.h"

// The stack-up of a doll's command level, one step at a time, behind a stage and a doll level for each of the first
// two steps; the client charges the step's items and price from the same table.
namespace velkars::standin {
namespace {

constexpr int kGatedSteps = 2;

std::vector<std::string> ConfigList(std::string_view key) { return SplitList(RemoveChars(Config().Text(key), "[] ")); }

Json StackUp(Request& request) {
  Account& account = request.Player();
  const std::string dollId = request.Text("c");
  Require(account.HasDoll(dollId), kBadRequest);
  Json& doll = account.Doll(dollId);
  const int level = doll.Int("cmdLevel");
  const Json& table = Row("CharacterSet", "charid", dollId).at("charCmd");
  const int top = static_cast<int>(SplitList(table.Text("cmdValueStr")).size());
  Require(level < top, "101");
  if (level < kGatedSteps) {
    const std::vector<std::string> events = ConfigList("charCmdCampaigneventReq"),
                                   levels = ConfigList("charCmdLevelReq");
    Require(static_cast<size_t>(level) < events.size() && IsCleared(account, events[level]), "102");
    Require(static_cast<size_t>(level) < levels.size() && doll.Int("level") >= ParseInt(levels[level]), "103");
  }
  // Step L + 1 is entry L of each list; an entry that is missing costs nothing.
  const std::vector<std::string> items = SplitList(table.Text("itemReqStr"), '|');
  const std::vector<std::string> prices = SplitList(table.Text("priceReqStr"), '|');
  if (static_cast<size_t>(level) < items.size()) {
    for (const auto& [itemId, count] : ParseItems(items[level])) {
      Require(account.ItemCount(itemId) >= count, "104");
      account.TakeItem(itemId, count);
    }
  }
  if (static_cast<size_t>(level) < prices.size()) account.Pay(ParsePrice(prices[level]));
  doll["cmdLevel"] = level + 1;
  return {};
}

void StackUpAddToSnapshot(Account& account, Json& snapshot) {
  Json& levels = snapshot["dollCmdLevels"] = Json::Object();
  for (const auto& [dollId, doll] : account.Dolls().Members()) {
    if (doll.Int("cmdLevel") > 0) levels[dollId] = doll.Int("cmdLevel");
  }
}

const Module kStackUp =
    ModuleBuilder("stackup").OnSnapshot(StackUpAddToSnapshot).Route("VelkarsServer/actor/charUpgradeCmd", StackUp);

}  // namespace
}  // namespace velkars::standin
