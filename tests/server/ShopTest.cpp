#include "engine/core/Crypto.h"
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using ShopServer = ServerTest;

TEST_F(ShopServer, RefusesWhatIsNotOnOffer) {
  SignIn(AccountKind::Veteran);
  const std::tuple<const char*, const char*, const char*> steps[] = {
      {"shop/submitShop", "si=1&sin=0&sc=4", kNotAllowed},  // Spans two steps.
      {"shop/submitShop", "si=1&sin=0&sc=3", "1"},
      {"shop/submitShop", "si=1&sin=0&sc=1", kNotAllowed},  // The price has risen.
      {"shop/submitShop", "si=1&sin=-1&sc=1", kNotAllowed},
      {"shop/submitShop", "si=1&sin=1&sc=1", "1"},
      {"shop/submitShop", "si=9901&sin=0&sc=1", kNotAllowed},  // Sold for money only.
      {"shop/submitShop", "si=0&sin=1&sc=1&on=none&spi=budan", kUnknownId},
      {"item/useItem", "i=IC0001&n=11", kNotEnough},
      {"item/useItem", "i=IC0005&n=1&c=DOL1001", kNotAllowed},
      {"item/upEquipment", "i=IE1501&n=1", "102"},
      {"item/lockItem", "i=IE1101&n=-1", kNotAllowed},
      {"item/lockItem", "i=IE1101&n=1", "1"},
      {"item/upEquipment", "i=IE1101&n=2", "101"},  // One of the six is locked.
      {"item/sellItem", "i=IE1101&n=6", kNotEnough}};
  for (const auto& [path, form, code] : steps) EXPECT_EQ(CodeOf(path, form), code) << path << " " << form;
}

// A good sold for a season is listed and sold until its end, and neither from then on.
TEST_F(ShopServer, AGoodWithAnEndLeavesTheStoreThen) {
  SignIn(AccountKind::Veteran);
  const auto listed = [this] {
    const Json reply = Ask("shop/shopData", "");
    for (const Json& entry : reply["shopreturn"].Items()) {
      if (entry["shop"].Text("shopid") == "108001") return std::optional(entry);
    }
    return std::optional<Json>();
  };
  const int64_t end = listed().value()["shop"].Long("endDateTimeT");
  const std::tuple<int64_t, int, const char*> instants[] = {
      {-kHourMs, 60, "1"}, {-kMinuteMs, 1, "1"}, {-1, 1, "1"}, {0, 0, kNotAllowed}, {kHourMs, 0, kNotAllowed}};
  for (const auto& [offset, minutes, code] : instants) {
    WallClock::Pin(end + offset);
    const auto entry = listed();
    EXPECT_EQ(entry ? entry->Int("minuteLeft") : 0, minutes) << offset;
    EXPECT_EQ(CodeOf("shop/submitShop", "si=108001&sin=0&sc=1"), code) << offset;
  }
}

// One order at a time; one the store was paid for is handed back; money past the month's cap is refused.
TEST_F(ShopServer, OpensOrdersForMoneyGoods) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(CodeOf("shop/getPelmOrder", "si=1&sin=0&sc=1&spf=android"), kNotAllowed);  // Not sold for money.
  EXPECT_EQ(CodeOf("shop/getPelmOrder", "si=9901&sin=0&sc=2&spf=android"), kNotAllowed);
  const Json order = Ask("shop/getPelmOrder", "si=9901&sin=0&sc=1&spf=android");
  ASSERT_EQ(order.Text("code"), "1");
  const std::string number = order["pelmorder"].Text("orderid");
  EXPECT_EQ(order["pelmorder"].Text("productid"), "good9901");

  WithAccount([&](Account& account) { account["orders"][number]["state"] = "paid"; });
  const Json held = Ask("shop/getPelmOrder", "si=9901&sin=0&sc=1&spf=android");
  EXPECT_EQ(held.Text("code"), "333");
  EXPECT_EQ(held.Text("orderno"), number);

  WithAccount([&](Account& account) {
    account["orders"][number]["state"] = "done";
    for (auto& [month, yen] : account["charged"].Members()) yen = 19500;
  });
  EXPECT_EQ(CodeOf("shop/getZnOrder", "si=9901&sin=0&sc=1&spf=android"), "110");
}

// A request is acted on once a session: posted again soon after, it gets its first answer; later, it is refused.
// Numbers are drawn at random, so a lower one is no repeat of itself.
TEST_F(ShopServer, APurchasePostedAgainIsNotActedOnAgain) {
  SignIn(AccountKind::Veteran);
  const auto tokens = [&] {
    int amount = 0;
    WithAccount([&](Account& account) { amount = account.Amount(kToken); });
    return amount;
  };
  const int before = tokens();
  const std::string purchase = Post("shop/submitShop", "si=1&sin=0&sc=1");
  ASSERT_EQ(Json::Parse(purchase).Text("code"), "1");
  const auto postAgain = [&, number = subkey] {
    return server->Post("VelkarsServer/shop/submitShop",
                        fmt::format("si=1&sin=0&sc=1&session={}&subkey={}&uid={}", session, number, uid));
  };
  Post("shop/shopData");
  EXPECT_EQ(postAgain(), purchase);
  for (int count = 0; count < 10; ++count) Post("shop/killRedDot", "si=1");
  EXPECT_EQ(Json::Parse(postAgain()).Text("code"), kBadRequest);
  EXPECT_EQ(tokens(), before - 20);

  subkey -= 5000;
  EXPECT_EQ(CodeOf("shop/submitShop", "si=1&sin=0&sc=1"), "1");
  EXPECT_EQ(tokens(), before - 40);
}

// Only the store's signature over the order's own product and number delivers an order paid with money.
TEST_F(ShopServer, DeliversAnOrderOnlyForTheStoresReceipt) {
  SignIn(AccountKind::Veteran);
  const std::string key = ServerOptions().settings["standIn"].Text("storeKey");
  const auto signedFor = [&](const std::string& paid) {
    return Crypto::HexEncode(paid) + "." + Crypto::HexEncode(Crypto::SignEd25519(key, paid));
  };
  const auto open = [&] { return Ask("shop/getPelmOrder", "si=9901&sin=0&sc=1&spf=android")["pelmorder"]; };
  const std::string number = open().Text("orderid");
  const auto submit = [&](const std::string& receipt) {
    return CodeOf("shop/submitShop",
                  fmt::format("si=0&sin=1&sc=0&on={}&spi=good9901&sgi=STORE.{}&srd={}&spt=t", number, number, receipt));
  };
  const auto tokenMoney = [&] {
    int amount = 0;
    WithAccount([&](Account& account) { amount = account.Amount(kTokenMoney); });
    return amount;
  };
  const int before = tokenMoney();
  const std::string paid = "good9901:STORE." + number;
  const std::string genuine = signedFor(paid);
  for (const std::string& forged :
       {Crypto::HexEncode(paid), Crypto::HexEncode(paid) + "." + std::string(128, '0'),
        signedFor("good9902:STORE." + number), signedFor("good9901:STORE.P99990001"),
        genuine.substr(0, genuine.size() - 2), "zz." + genuine.substr(genuine.find('.') + 1), std::string()}) {
    EXPECT_EQ(submit(forged), kNotAllowed) << forged;
  }
  EXPECT_EQ(tokenMoney(), before);
  EXPECT_EQ(submit(genuine), "1");
  EXPECT_GT(tokenMoney(), before);
  EXPECT_EQ(submit(genuine), "108");

  // Another account's receipt is for an order that this account does not hold.
  const std::string theirs = open().Text("orderid");
  guest = Ask("logi/generateGuest", "u=&key=&c=1");
  LogIn();
  EXPECT_EQ(CodeOf("shop/submitShop", fmt::format("si=0&sin=1&sc=0&on={}&spi=good9901&srd={}", theirs,
                                                  signedFor("good9901:STORE." + theirs))),
            kUnknownId);
}

}  // namespace
}  // namespace velkars::standin
