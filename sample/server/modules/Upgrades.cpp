#include <algorithm>
#include <map>

#include "sample/server/modules/Upgrades.h"

#include "sample/server/Module.h"

// A doll's breakthrough and the nodes of her arms' rank trees. The client charges both from its own tables, so every
// cost here is read from the same rows and paid level by level in the order that the client walks them.
namespace velkars::standin {
namespace {

constexpr char kLocked[] = "101", kAtTop[] = "102", kLevelShort[] = "103", kItemShort[] = "105";
constexpr char kBreakItemShort[] = "102", kBreakLevelShort[] = "103", kBreakDone[] = "106", kBreakGoldShort[] = "107";

int Free(Account& account, std::string_view id) { return account.ItemCount(id) - account["lockedItems"].IntOr(id); }

// Entry `index` of a comma list of numbers, 0 past its end.
int UpgradesEntry(const Json& row, std::string_view key, size_t index) {
  const std::vector<int> values = SplitInts(row.Text(key));
  return index < values.size() ? values[index] : 0;
}

bool IsRemodelPoint(std::string_view point) { return point.starts_with("10-") || point.starts_with("11-"); }

// One arms' tree and the levels that the account has given its nodes, listed in the order they were first raised.
class Tree {
 public:
  Tree(Account& account, std::string armsId) : account_(account), armsId_(std::move(armsId)) {
    for (const Json& row : Table("UpgradeSet")) {
      if (row.Text("armsid") == armsId_) rows_.push_back(&row);
    }
    std::ranges::stable_sort(rows_, [](const Json* a, const Json* b) {
      const int rankA = a->Int("rankLevel"), rankB = b->Int("rankLevel");
      return rankA != rankB ? rankA < rankB : a->Text("upgradeid") < b->Text("upgradeid");
    });
    for (const std::string& entry : SplitList(Replace(Arms().Text("upgradeids"), "_", "|"), '|')) {
      if (entry.empty()) continue;
      const std::vector<std::string> fields = SplitList(entry);
      Require(fields.size() == 2, kBadRequest);
      order_.push_back(fields[0]);
      levels_[fields[0]] = TryParseInt(fields[1]).value_or(0);
    }
  }

  Json& Arms() { return account_.Arms(armsId_); }
  const std::vector<const Json*>& Rows() const { return rows_; }

  const Json& Node(const std::string& id) const {
    const auto found = std::ranges::find_if(rows_, [&](const Json* row) { return row->Text("upgradeid") == id; });
    Require(found != rows_.end(), kBadRequest);
    return **found;
  }

  // -1 while locked, as the client unlocks: the arms' rank reached and every prerequisite at its level.
  int Level(const Json& node) const {
    if (const auto found = levels_.find(node.Text("upgradeid")); found != levels_.end()) return found->second;
    if (node.Int("rankLevel") >= 2 && node.Int("rankLevel") > RankReached()) return -1;
    for (const std::string& entry : SplitList(node.Text("upgradeReqs"), '|')) {
      if (entry.empty()) continue;
      const std::vector<std::string> fields = SplitList(entry);
      const auto found = levels_.find(fields.at(0));
      if (found == levels_.end() || found->second < TryParseInt(fields.at(1)).value_or(0)) return -1;
    }
    return 0;
  }

  // One level of a node, paid at the level that it leaves unless it is given.
  void Raise(const Json& node, Json& unlocked, bool isPaid = true) {
    const int level = Level(node), top = node.Int("maxLevel");
    if (!isPaid) return Count(node, std::max(level, 0), unlocked);
    Require(level >= 0, kLocked);
    Require(level < top, kAtTop);
    const size_t lvIndex = level >= 1 && level <= top ? level - 1 : 0;
    const Json& doll = account_.Doll(Row("ArmsSet", "armsid", armsId_).Text("charid"));
    Require(doll.Int("level") >= UpgradesEntry(node, "charLevelReqs", lvIndex), kLevelShort);
    const std::vector<std::string> costs = SplitList(node.Text("itemCosts"), '|');
    const ItemCounts items = static_cast<size_t>(level) < costs.size() ? ParseItems(costs[level]) : ItemCounts{};
    const int gold = UpgradesEntry(node, "goldCosts", level);
    Require(account_.Amount(kGold) >= gold, kNotEnough);
    for (const auto& [itemId, count] : items) Require(Free(account_, itemId) >= count, kItemShort);
    account_.Pay(kGold, gold);
    for (const auto& [itemId, count] : items) account_.TakeItem(itemId, count);
    Count(node, level, unlocked);
  }

 private:
  void Count(const Json& node, int level, Json& unlocked) {
    const int top = node.Int("maxLevel");
    const std::string id = node.Text("upgradeid");
    if (!levels_.contains(id)) order_.push_back(id);
    levels_[id] = level + 1;
    Store();
    const std::string part = node.Text("improvementid");
    std::vector<std::string> parts = SplitList(Arms().Text("improvementaids"));
    if (!part.empty() && level + 1 >= node.Int("unlockLevel") && std::ranges::find(parts, part) == parts.end()) {
      parts.push_back(part);
      Arms()["improvementaids"] = Join(parts, ",");
    }
    const std::string remodel = node.Text("unlockArmsid");
    if (level + 1 >= top && !remodel.empty() && !account_.AllArms().Has(remodel)) {
      unlocked.Append(account_.UnlockArms(remodel));
    }
  }

  // The highest rank with a node at its top, or the next once all of that rank's nodes are.
  int RankReached() const {
    std::map<int, int> completed, nodes;
    for (const Json* row : rows_) ++nodes[row->Int("rankLevel")];
    for (const Json* row : rows_) {
      const auto found = levels_.find(row->Text("upgradeid"));
      if (found != levels_.end() && found->second >= row->Int("maxLevel")) ++completed[row->Int("rankLevel")];
    }
    if (nodes.empty()) return 0;
    if (completed.empty()) return nodes.begin()->first;
    const auto [rank, done] = *completed.rbegin();
    return done >= nodes[rank] && rank < nodes.rbegin()->first ? rank + 1 : rank;
  }

  void Store() {
    std::vector<std::string> entries;
    for (const std::string& id : order_) entries.push_back(id + "," + std::to_string(levels_.at(id)));
    Arms()["upgradeids"] = Join(entries, "|");
  }

  Account& account_;
  std::string armsId_;
  std::vector<const Json*> rows_;
  std::vector<std::string> order_;
  std::map<std::string, int> levels_;
};

Tree OwnedTree(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a");
  Require(account.AllArms().Has(armsId), kBadRequest);
  return Tree(account, armsId);
}

// Only an arms that the level unlocked comes back: the client counts the raised one itself.
Json RaiseOne(Request& request) {
  Tree tree = OwnedTree(request);
  Json unlocked = Json::Array();
  tree.Raise(tree.Node(request.Text("u")), unlocked);
  return unlocked.empty() ? Json::Object() : Json::Object({{"userarms", unlocked[0]}});
}

// Every unfinished node of the pages, in rank and id order, up to and including the aimed one, each to its top.
// Remodel points lie on no page, so the walk passes them by, as the client's does.
Json RaiseBatch(Request& request) {
  Tree tree = OwnedTree(request);
  const std::string aimed = request.Text("u");
  tree.Node(aimed);
  std::vector<const Json*> taken;
  for (const Json* row : tree.Rows()) {
    if (IsRemodelPoint(row->Text("upgradePoint"))) continue;
    if (tree.Level(*row) < row->Int("maxLevel")) taken.push_back(row);
    if (row->Text("upgradeid") == aimed) break;
  }
  Json unlocked = Json::Array();
  for (const Json* row : taken) {
    while (tree.Level(*row) < row->Int("maxLevel")) tree.Raise(*row, unlocked);
  }
  return unlocked.empty() ? Json::Object() : Json::Object({{"userarms", unlocked}});
}

}  // namespace

void CompleteRankTree(Account& account, const std::string& armsId) {
  if (!account.AllArms().Has(armsId)) return;
  Tree tree(account, armsId);
  Json unlocked = Json::Array();
  for (const Json* row : tree.Rows()) {
    if (IsRemodelPoint(row->Text("upgradePoint"))) continue;
    while (tree.Level(*row) < row->Int("maxLevel")) tree.Raise(*row, unlocked, false);
  }
}

namespace {

// One breakthrough level: the item of the doll's row for that level, and its gold.
Json BreakThrough(Request& request) {
  Account& account = request.Player();
  const std::string dollId = request.Text("c");
  Require(account.HasDoll(dollId), kBadRequest);
  Json& doll = account.Doll(dollId);
  const Json& table = Row("CharacterSet", "charid", dollId).at("charUpgrade");
  const int level = doll.Int("upgradeLevel");
  Require(level < table.Int("maxLevel"), kBreakDone);
  Require(doll.Int("level") >= UpgradesEntry(table, "charLevelReqs", level), kBreakLevelShort);
  const std::vector<std::string> items = SplitList(table.Text("itemCosts"));
  const int need = UpgradesEntry(table, "itemNumbers", level);
  Require(static_cast<size_t>(level) < items.size() && Free(account, items[level]) >= need, kBreakItemShort);
  Require(account.Amount(kGold) >= UpgradesEntry(table, "goldCosts", level), kBreakGoldShort);
  account.Pay(kGold, UpgradesEntry(table, "goldCosts", level));
  account.TakeItem(items[level], need);
  doll["upgradeLevel"] = level + 1;
  return {};
}

// One level of one of an arms' three skill types. No content table prices it, so the client's row is the only cost
// and it is charged there; this keeps the level that the account has reached.
Json RaiseSkill(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a");
  const int type = request.Int("st");
  Require(account.AllArms().Has(armsId) && type >= 1 && type <= 3, kBadRequest);
  Json& arms = account.Arms(armsId);
  const std::string key = fmt::format("skillLevel{}", type);
  arms[key] = arms.IntOr(key, 1) + 1;
  return {};
}

// A veteran keeps most of one doll's shards locked, so that her last breakthrough asks for more than are free.
constexpr char kGuardedDoll[] = "DOL1021";
constexpr int kShardsLocked = 140;

void UpgradesSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran) || !account.HasDoll(kGuardedDoll)) return;
  const std::string shards = Row("CharacterSet", "charid", kGuardedDoll).Text("synthesizePiece");
  account["lockedItems"][SplitList(shards).at(0)] = kShardsLocked;
}

void UpgradesAddToSnapshot(Account& account, Json& snapshot) {
  Json& nodes = snapshot["armsNodes"] = Json::Object();
  Json& parts = snapshot["armsParts"] = Json::Object();
  for (const auto& [armsId, row] : account.AllArms().Members()) {
    if (!row.Text("upgradeids").empty()) nodes[armsId] = row.at("upgradeids");
    parts[armsId] = row.at("improvementaids");
  }
}

const Module kUpgrades = ModuleBuilder("upgrades")
                             .OnSeed(UpgradesSeed)
                             .OnSnapshot(UpgradesAddToSnapshot)
                             .Route("VelkarsServer/actor/charUpgradeUp", BreakThrough)
                             .Route("VelkarsServer/actor/upgradeUp", RaiseOne)
                             .Route("VelkarsServer/actor/batchUpgradeUp", RaiseBatch)
                             .Route("VelkarsServer/actor/skillUpgradeUp", RaiseSkill);

}  // namespace
}  // namespace velkars::standin
