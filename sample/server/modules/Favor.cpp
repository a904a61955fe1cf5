#include "sample/server/modules/Favor.h"

#include <algorithm>

#include "sample/server/Module.h"

namespace velkars::standin {

namespace {

constexpr char kNotOwned[] = "101";
constexpr char kNotYet[] = "102";  // The favor level is too low, or it was claimed already.
constexpr char kMarried[] = "103";
constexpr int kPointsPerGiftLevel = 20, kLikedTimes = 2;

const Json& FavorRow(const std::string& dollId) { return Row("FavoriteSet", "dollid", dollId); }

// Each pair is a level and the points that lead to it.
ItemCounts FavorLevels(const std::string& dollId) { return ParseItems(FavorRow(dollId).Text("favoriteLevelStr")); }

int TopLevel(const std::string& dollId) { return FavorLevelCount(dollId); }

// The level that opens each of the doll's stories, in the row's order: an entry is a level and a story id.
std::vector<int> PlotLevels(const std::string& dollId) {
  std::vector<int> levels;
  for (const std::string& entry : Split(FavorRow(dollId).Text("plotConditionStr"), '|')) {
    if (!entry.empty()) levels.push_back(ParseInt(entry.substr(0, entry.find(','))));
  }
  return levels;
}

std::vector<std::string> FavorFlags(const Json& favor, std::string_view key, size_t count) {
  std::vector<std::string> flags = SplitList(favor.Text(key));
  flags.resize(std::max(flags.size(), count), "0");
  return flags;
}

std::string OwnedDoll(Request& request) {
  Account& account = request.Player();
  const std::string& dollId = request.Text("dollsid");
  Require(account.HasDoll(dollId), kNotOwned);
  return dollId;
}

Json Gift(Request& request) {
  Account& account = request.Player();
  const std::string dollId = OwnedDoll(request);
  const std::string& itemId = request.Text("itemid");
  const int count = request.Count("num");
  const Json& gift = ItemInfo(itemId);
  Require(gift.Text("array") == "itemFavorite", kBadRequest);
  Json& favor = FavorOf(account, dollId);
  account.TakeItem(itemId, count);
  const std::vector<std::string> liked = Split(Replace(FavorRow(dollId).Text("giftStr"), "，", ","), ',');
  const bool isLiked = std::ranges::find(liked, itemId) != liked.end();
  const int points = count * gift.Int("level") * kPointsPerGiftLevel * (isLiked ? kLikedTimes : 1);
  // A liked gift, once given, is known to the player.
  std::vector<std::string> revealed = SplitList(favor.TextOr("likeGiftIsUsed"));
  if (isLiked && std::ranges::find(revealed, itemId) == revealed.end()) {
    revealed.push_back(itemId);
    favor["likeGiftIsUsed"] = Join(revealed);
  }
  // At her top level a gift is still taken, as the client warns, but adds nothing.
  const int gained = favor.Int("favoriteLevel") < TopLevel(dollId) ? points : 0;
  AddFavor(favor, gained);
  return Json::Object(
      {{"userFavorite", favor}, {"itemCost", fmt::format("{}_{}", itemId, count)}, {"addNumber", gained}});
}

Json ReadPlot(Request& request) {
  Account& account = request.Player();
  const std::string dollId = OwnedDoll(request);
  const int index = TryParseInt(request.Text("itemid")).value_or(-1);
  const std::vector<int> plots = PlotLevels(dollId);
  Require(index >= 0 && index < std::ssize(plots), kBadRequest);
  Json& favor = FavorOf(account, dollId);
  Require(favor.Int("favoriteLevel") >= plots[index], kNotYet);
  std::vector<std::string> unlocked = FavorFlags(favor, "plotUnlock", plots.size());
  unlocked[index] = "1";
  favor["plotUnlock"] = Join(unlocked);
  return Json::Object({{"userFavorite", favor}});
}

// Claims every level reached whose rewards wait.
Json ClaimRewards(Request& request) {
  Account& account = request.Player();
  const std::string dollId = OwnedDoll(request);
  Json& favor = FavorOf(account, dollId);
  const Json& row = FavorRow(dollId);
  std::vector<std::string> claimed = FavorFlags(favor, "getReward", TopLevel(dollId));
  Reward reward(account);
  bool any = false;
  for (const std::string& group : Split(row.Text("itemConditonStr"), '|')) {
    const auto [level, items] =
        std::pair(ParseInt(group.substr(0, group.find(','))), group.substr(group.find(',') + 1));
    if (level > favor.Int("favoriteLevel") || claimed.at(level - 1) == "1") continue;
    for (const std::string& item : Split(items, '&')) {
      const auto parts = Split(item, '_');
      reward.Item(parts.at(0), ParseInt(parts.at(1)));
    }
    any = true;
  }
  for (const std::string& group : Split(row.Text("resourceConditionStr"), '&')) {
    const int level = ParseInt(group.substr(0, group.find('_')));
    if (level > favor.Int("favoriteLevel") || claimed.at(level - 1) == "1") continue;
    reward.Resources(ParsePrice(group.substr(group.find('_') + 1)));
    any = true;
  }
  // Marked only now, so that a level's resources are paid with its items.
  for (int level = 1; level <= favor.Int("favoriteLevel"); ++level) claimed.at(level - 1) = "1";
  Require(any, kNotYet);
  favor["getReward"] = Join(claimed);
  return Json::Object({{"userFavorite", favor}, {"settlement", reward.Settlement()}});
}

Json Marry(Request& request) {
  Account& account = request.Player();
  const std::string dollId = OwnedDoll(request);
  Json& doll = account.Doll(dollId);
  Require(doll.IntOr("isMarried") == 0, kMarried);
  Require(FavorOf(account, dollId).Int("favoriteLevel") >= TopLevel(dollId), kNotYet);
  const Json& marriage = Row("CharMarrySet", "dollsid", dollId);
  if (request.Text("isItem") == "1") {
    account.TakeItem(marriage.Text("itemId"), 1);
  } else {
    account.Pay(kToken, marriage.Int("tokenCost"));
  }
  doll["isMarried"] = 1;
  doll["marryTime"] = Now();
  return Json::Object({{"marryTime", Now()}});
}

// A veteran has grown close to two dolls: セレン is one level short of the top, with rewards and stories waiting,
// and オルガ is at the top, ready to be married.
void FavorSeed(Account& account) {
  if (!account.Is(AccountKind::Veteran)) return;
  Json& seren = FavorOf(account, "DOL1001");
  AddFavor(seren, 100 + 200 + 300 + 400 + 380);
  Json& olga = FavorOf(account, "DOL2003");
  AddFavor(olga, 100 + 200 + 300 + 400 + 500);
  olga["getReward"] = "1,1,1,1,1";
}

void FavorAddToSnapshot(Account& account, Json& snapshot) {
  Json& states = snapshot["favor"] = Json::Object();
  for (const auto& [dollId, favor] : account["favor"].Members()) {
    states[dollId] = Json::Object({{"level", favor.Int("favoriteLevel")},
                                   {"points", favor.Int("favoriteNum")},
                                   {"stories", favor.Text("plotUnlock")},
                                   {"rewards", favor.Text("getReward")},
                                   {"married", account.Doll(dollId).IntOr("isMarried") != 0 ? 1 : 0}});
  }
}

// After the dolls and items.
const Module kFavor = ModuleBuilder("favor", 10)
                          .OnSeed(FavorSeed)
                          .OnSnapshot(FavorAddToSnapshot)
                          .Route("VelkarsServer/favorite/addDollsFavoriteByGift", Gift)
                          .Route("VelkarsServer/favorite/updateUserPlot", ReadPlot)
                          .Route("VelkarsServer/favorite/getFavoriteReward", ClaimRewards)
                          .Route("VelkarsServer/favorite/marryWithChar", Marry);

}  // namespace

Json& FavorOf(Account& account, const std::string& dollId) {
  Json& favor = account["favor"][dollId];
  if (favor.IsNull()) {
    const std::string unclaimed = Join(std::vector<int>(FavorLevels(dollId).size()));
    favor = Json::Object({{"dollId", dollId},
                          {"favoriteNum", 0},
                          {"favoriteLevel", 0},
                          {"skillUnlock", 0},
                          {"plotUnlock", Join(std::vector<int>(PlotLevels(dollId).size()))},
                          {"getReward", unclaimed},
                          {"likeGiftIsUsed", ""}});
  }
  return favor;
}

int FavorLevelCount(const std::string& dollId) { return static_cast<int>(FavorLevels(dollId).size()); }

void AddFavor(Json& favor, int points) {
  const ItemCounts levels = FavorLevels(favor.Text("dollId"));
  Increase(favor, "favoriteNum", points);
  while (favor.Int("favoriteLevel") < std::ssize(levels) &&
         favor.Int("favoriteNum") >= levels[favor.Int("favoriteLevel")].second) {
    Increase(favor, "favoriteNum", -levels[favor.Int("favoriteLevel")].second);
    Increase(favor, "favoriteLevel");
  }
  // At the top the points stay full: those of the top level.
  if (!levels.empty() && favor.Int("favoriteLevel") >= std::ssize(levels)) favor["favoriteNum"] = levels.back().second;
  // Her favor skills take effect once she reaches a level that names one.
  for (const std::string& entry : SplitList(FavorRow(favor.Text("dollId")).Text("skillConditionStr"), '|')) {
    if (ParseInt(entry.substr(0, entry.find(','))) <= favor.Int("favoriteLevel")) favor["skillUnlock"] = 1;
  }
}

}  // namespace velkars::standin
