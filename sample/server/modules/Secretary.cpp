/*
 * Handles touches and skin changes for an account's dolls and arms. Touches draw on a daily count
 * in "favorTouches", which a new day empties, while the favor they add stays in the account's
 * "favor" rows. Login reports both.
 */
#include "sample/server/Module.h"
#include "sample/server/modules/Favor.h"

// What can be done with the doll on the home screen: a touch that raises her favor, and a change of skin.
namespace velkars::standin {
namespace {

Json TouchCount(Account& account) {
  return Json::Object({{"updateTime", Now()}, {"touchtoday", account["favorTouches"].IntOr("today")}});
}

Json Touch(Request& request) {
  Account& account = request.Player();
  const std::string dollId = account.Doll(request.Text("dollsid")).Text("charid");
  // Reaching the daily limit is answered with a gain of zero, not refused, and changes nothing.
  if (account["favorTouches"].IntOr("today") >= Config().Int("touchLimit")) return Json::Object({{"addNumber", 0}});
  Increase(account["favorTouches"], "today");

  Json& favor = FavorOf(account, dollId);
  // A doll already at her last favor level cannot gain more, so the touch is refused.
  Require(favor.Int("favoriteLevel") < FavorLevelCount(dollId));
  const int gain = Config().Int("touchFavoriteNum");
  AddFavor(favor, gain);
  return Json::Object({{"userFavorite", favor}, {"userFavoriteNum", TouchCount(account)}, {"addNumber", gain}});
}

Json ChangeSkin(Request& request) {
  Account& account = request.Player();
  const std::string &armsId = request.Text("a"), &skinId = request.Text("i");
  // The skin must list these arms among those it fits, and the account must own it. Wearing it
  // does not use it up.
  Require(std::ranges::count(SplitList(ItemInfo(skinId).TextOr("armsids")), armsId) && account.ItemCount(skinId) > 0);
  account.Arms(armsId)["skinid"] = skinId;
  return Json::Object({{"userarms", account.Arms(armsId)}});
}

void SecretaryAddToLogin(Account& account, Json& reply) {
  reply["userFavorite"] = Rows(account["favor"]);
  reply["userFavoriteNum"] = TouchCount(account);
}

const Module kSecretary = ModuleBuilder("secretary")
                              .OnLogin(SecretaryAddToLogin)
                              .OnNewDay([](Account& account) { account["favorTouches"] = Json::Object(); })
                              .Route("VelkarsServer/favorite/addFavoriteNumByTouch", Touch)
                              .Route("VelkarsServer/actor/changeArmsSkin", ChangeSkin);

}  // namespace
}  // namespace velkars::standin
