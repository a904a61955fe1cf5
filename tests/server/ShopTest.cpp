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

}  // namespace
}  // namespace velkars::standin
