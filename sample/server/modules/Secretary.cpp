#include "sample/server/Module.h"

// What can be done with the doll on the home screen: a touch that raises her favor, and a change of skin.
namespace velkars::standin {
namespace {

Json TouchCount(Account& account) {
  return Json::Object({{"updateTime", Now()}, {"touchtoday", account["favorTouches"].IntOr("today")}});
}

Json Touch(Request& request) {
  Account& account = request.Player();
  const std::string dollId = account.Doll(request.Text("dollsid")).Text("charid");
  if (account["favorTouches"].IntOr("today") >= Config().Int("touchLimit")) return Json::Object({{"addNumber", 0}});
  Increase(account["favorTouches"], "today");

  // Each pair is a level and the points that lead to it.
  const ItemCounts levels = ParseItems(Row("FavoriteSet", "dollid", dollId).Text("favoriteLevelStr"));
  Json& favor = account["favor"][dollId];
  if (favor.IsNull()) {
    const std::string unclaimed = Join(std::vector<int>(levels.size()));
    favor = Json::Object(
        {{"dollId", dollId}, {"favoriteLevel", 0}, {"skillUnlock", 0}, {"plotUnlock", ""}, {"getReward", unclaimed}});
  }
  const int level = favor.Int("favoriteLevel"), gain = Config().Int("touchFavoriteNum");
  Require(level < std::ssize(levels));
  if (Increase(favor, "favoriteNum", gain) >= levels[level].second) {
    Increase(favor, "favoriteNum", -levels[level].second);
    Increase(favor, "favoriteLevel");
  }
  return Json::Object({{"userFavorite", favor}, {"userFavoriteNum", TouchCount(account)}, {"addNumber", gain}});
}

Json ChangeSkin(Request& request) {
  Account& account = request.Player();
  const std::string &armsId = request.Text("a"), &skinId = request.Text("i");
  Require(std::ranges::count(SplitList(ItemInfo(skinId).TextOr("armsids")), armsId) && account.ItemCount(skinId) > 0);
  account.Arms(armsId)["skinid"] = skinId;
  return Json::Object({{"userarms", account.Arms(armsId)}});
}

void AddToLogin(Account& account, Json& reply) {
  reply["userFavorite"] = Rows(account["favor"]);
  reply["userFavoriteNum"] = TouchCount(account);
}

const Module kSecretary = ModuleBuilder("secretary")
                              .OnLogin(AddToLogin)
                              .OnNewDay([](Account& account) { account["favorTouches"] = Json::Object(); })
                              .Route("VelkarsServer/favorite/addFavoriteNumByTouch", Touch)
                              .Route("VelkarsServer/actor/changeArmsSkin", ChangeSkin);

}  // namespace
}  // namespace velkars::standin
