/*
 * Sends the player's favor actions to the server and applies the replies to the local models.
 * Execute posts the arguments of the notification, and OnSuccess stores what came back before it
 * carries a result on. StoreFavor is the common step for replies with a favor row, and also words
 * the level news. Rows and counts are applied only when the reply has them. The names registered
 * at the end are what other code sends to start a command.
 */
#include <array>
#include <memory>

#include "app/Game.h"
#include "app/RequestCommand.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "ui/RedIconCtrl.h"

namespace velkars {

namespace {

constexpr int kFavorRewardSettlement = 12;

// Keeps a doll's new favor state. Answers what the screen tells the player when her favor has reached a new level,
// else "".
std::string StoreFavor(const Json& row) {
  const std::string& dollId = row.Text("dollId");
  // The old level has to be read before updateUserFavorite stores the new one, or no change would
  // ever be seen.
  const auto before = Model().FavoriteData()->FindUserFavorite(dollId);
  const Arms* arms = Model().DollData()->GetArmsData(Model().DollData()->getDolls(dollId).NowArmsID);
  const int level = row.Int("favoriteLevel");
  std::string news;
  // A doll without a stored state counts as level 0, so a first row at level 1 is news and one at
  // level 0 is not. Without arms data there is no name to tell, but the row is stored all the
  // same.
  if (arms && level != (before ? before->FavoriteLevel : 0)) news = CodeText("433", arms->ArmsName, level);
  Model().FavoriteData()->updateUserFavorite(row);
  return news;
}

class FavoriteByTouchCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("favorite/addFavoriteNumByTouch", {{"dollsid", note.Text()}}, "FavoriteTouthNameBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json* row = reply.FindFilled("userFavorite");
    const std::string news = row ? StoreFavor(*row) : "";
    if (const Json* counts = reply.FindFilled("userFavoriteNum")) Model().FavoriteData()->setUserUsedCount(*counts);
    // The added number goes first and the news second, which may be empty. A failure carries only
    // a 0.
    Carry(reply.Int("addNumber"));
    Carry(news);
  }
  void OnFailure(const std::string&, const Json&) override { Carry(0); }
};

class FavoriteByGiftCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("favorite/addDollsFavoriteByGift",
         {{"dollsid", note.Text(0)}, {"itemid", note.Text(1)}, {"num", std::to_string(note.Int(2))}},
         "FavoriteByGiftNameBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json* row = reply.FindFilled("userFavorite");
    const std::string news = row ? StoreFavor(*row) : "";
    // "item id_count" of the gift that was used up.
    if (const std::string cost = reply.TextOr("itemCost"); !cost.empty()) {
      // A cost of "101_2" takes 2 of item 101 from the local stock. The count comes from the
      // reply, not from the request.
      const auto [itemId, count] = row::Pair(cost, '_');
      Model().ItemData()->UseItem(itemId, count);
    }
    Carry(reply.Int("addNumber"));
    Carry(news);
  }
  void OnFailure(const std::string&, const Json&) override { Carry(0); }
};

class UnlockFavoritePlot : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("favorite/updateUserPlot", {{"dollsid", note.Text(0)}, {"itemid", note.Text(1)}}, "FavoritePlotReadBack");
  }
  void OnSuccess(const Json& reply) override {
    // The level news is not passed on here.
    if (const Json* row = reply.FindFilled("userFavorite")) StoreFavor(*row);
    // Cleared after failure as well, so the flag does not outlast the request.
    RedIconCtrl::TempFavoritesRedIcon = false;
  }
  void OnFailure(const std::string&, const Json&) override { RedIconCtrl::TempFavoritesRedIcon = false; }
};

class GetFavoriteReward : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("favorite/getFavoriteReward", {{"dollsid", note.Text()}}, "FavoriteGetRewardBack");
  }
  void OnSuccess(const Json& reply) override {
    // Made before the reply is looked at, so a Settlement is carried even when nothing was paid;
    // it then stays as constructed. OnFailure does likewise, and a receiver can expect the same
    // type in both cases.
    auto settlement = std::make_shared<Settlement>();
    if (const Json* row = reply.FindFilled("userFavorite")) StoreFavor(*row);
    if (const Json* paid = reply.FindFilled("settlement")) {
      settlement->SetData(*paid);
      // The player's own data changes only when the reply has a settlement.
      Model().UpdateUserSettlement(*settlement, kFavorRewardSettlement);
    }
    Carry(settlement);
  }
  void OnFailure(const std::string&, const Json&) override { Carry(std::make_shared<Settlement>()); }
};

class MarryCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("favorite/marryWithChar", {{"dollsid", note.Text(0)}, {"isItem", note.Text(1)}}, "MarryADollCallBack");
  }
  void OnSuccess(const Json& reply) override {
    // The doll and the way of paying are taken from the request that was sent, in the order
    // Execute reads them.
    const std::string& dollId = Request().Text(0);
    const std::string& time = reply.Text("marryTime");
    Doll& doll = Model().DollData()->getDolls(dollId);
    // A time shorter than three characters, such as "0", is stored as 0 without being parsed.
    doll.SetMarried(time.size() >= 3 ? ParseLong(time) : 0);
    const MarryInfo* marriage = Model().FavoriteData()->FindMarryInfo(dollId);
    // The doll is already marked by now, so missing marriage data skips only the cost.
    if (!marriage) return;
    if (Request().Text(1) == "0") {
      // Tokens first, and what they lack from the bought ones.
      PlayerDataProxy& player = *Model().PlayerData();
      // Raised just around UseRes. An early exit between the two assignments would leave it set.
      player.IsUpdateing = true;
      std::array<int, 6> price{};
      // The token cost goes in the last of the six places; the others stay zero, so nothing else
      // is charged.
      price[5] = marriage->TokenCost;
      player.UseRes(price);
      player.IsUpdateing = false;
    } else if (Item* ring = Model().ItemData()->GetItem(marriage->ItemID)) {
      // Takes one ring from the local stock; if the item is not there, nothing is taken.
      ring->DeleteItem(1);
    }
  }
};

}  // namespace

REGISTER_COMMAND("FavoriteTouthName", FavoriteByTouchCommand);
// FavorableGiftCtrl sends this name with doll id, item id and count, so the name and that order
// must change on both sides together.
REGISTER_COMMAND("FavoriteByGiftName", FavoriteByGiftCommand);
REGISTER_COMMAND("FavoritePlotRead", UnlockFavoritePlot);
REGISTER_COMMAND("FavoriteGetReward", GetFavoriteReward);
REGISTER_COMMAND("MarryADoll", MarryCommand);

}  // namespace velkars
