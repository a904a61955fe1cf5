/*
 * Holds the store's requests to the server: reading goods, redrawing a page, clearing a red mark,
 * buying, and asking for a payment order. Execute posts a request built from the notification, and
 * where a reply matters, OnSuccess turns it into values carried in a fixed order that the receiver
 * has to know. Commands registered under several names answer under the asking name with
 * "CallBack" added. A purchase takes its cost from the player's holdings here, while the rewards
 * in the settlement are left to the receiver.
 */
#include <cmath>

#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Error.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/shop/PayOrders.h"
#include "model/shop/Shop.h"

// Goods travel as shared_ptr<Shop>, and lists of records as vectors of shared_ptr.
namespace velkars {
namespace {

using ShopList = std::vector<std::shared_ptr<Shop>>;

// A missing place and a value that is not text both read as empty, so the optional parts of a body
// can be asked for without counting them first.
std::string TextOrEmpty(const Notification& note, size_t index) {
  const std::string* text = index < note.Count() ? note.GetBody().at(index).FindText() : nullptr;
  return text ? *text : "";
}

std::shared_ptr<Shop> ReadGood(const Json& row, int bought) {
  auto good = std::make_shared<Shop>();
  good->SetDataFromJson(row);
  good->SetBuyCountNow(bought);
  return good;
}

std::shared_ptr<Shop> ReadOffer(const Json& entry) { return Shop::FromOffer(entry); }

template <class Rotating>
std::shared_ptr<Rotating> ReadRotating(const Json& entry) {
  auto shop = std::make_shared<Rotating>();
  shop->SetDataFromJson(entry[std::is_same_v<Rotating, RandomShop> ? "randomShop" : "refreshShop"]);
  shop->SetRefreshCount(entry.Int("refreshCount"));
  // The redraw's popup shows the step's bound and price.
  const auto step = static_cast<size_t>(shop->Index);
  // A negative Index becomes a huge number in the cast, so this one test covers both ends. The
  // view later reads PriceReq at Index with at(), which would throw there instead.
  if (step >= shop->Interval.size() || step >= shop->PriceReq.size())
    Fail("shop page {} has no bound or price for its redraw step {}", shop->Type, step);
  return shop;
}

// Takes a plain function pointer, so a lambda needs a leading + before Record can be deduced from
// it, as in RedrawCommand.
template <class Record>
std::vector<Record> ReadAll(const Json& entries, Record (*read)(const Json&)) {
  std::vector<Record> records;
  for (const Json& entry : entries) records.push_back(read(entry));
  return records;
}

class GetShopListCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("shop/shopData", {}, "GetShopListCallBack"); }
  void OnSuccess(const Json& reply) override {
    // The lists go out as offers, random shops, refresh shops. An empty one is still carried, so
    // the places of the others do not shift.
    Carry(ReadAll(reply["shopreturn"], ReadOffer));
    Carry(ReadAll(reply["randomshopreturn"], ReadRotating<RandomShop>));
    Carry(ReadAll(reply["refreshshopreturn"], ReadRotating<RefreshShop>));
  }
};

// Body: the good's id, and perhaps a value of the asker's that the reply hands back. Each asker has its own name.
class GetSingleShopCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("shop/singleShopData", {{"si", TextOrEmpty(note, 0)}}, note.Name() + "CallBack");
  }
  void OnSuccess(const Json& reply) override {
    const auto good = ReadOffer(reply["shopreturn"]);
    // Null, like empty, keeps the row's own steps.
    if (const Json& cover = reply["shopreturn"]["newInterval"]; !cover.IsNull()) good->SetCoverData(cover.Text());
    Carry(good);
    HandBack();
  }
  // After a failure the asker's value comes first, since no good precedes it; after a success it
  // is second.
  void OnFailure(const std::string&, const Json&) override { HandBack(); }
  void HandBack() {
    if (Request().Count() > 1) Carry(Request().GetBody().at(1));
  }
};

// Body: the page, the price step.
template <class Rotating>
class RedrawCommand : public RequestCommand {
  static constexpr bool kIsRandom = std::is_same_v<Rotating, RandomShop>;

  void Execute(const Notification& note) override {
    Post(kIsRandom ? "shop/getNewRandomShops" : "shop/getNewRefreshShops",
         {{"st", note.Text(0)}, {"sin", note.Text(1)}},
         kIsRandom ? "GetRandomShopListCallBack" : "GetRefreshShopListBack");
  }
  void OnSuccess(const Json& reply) override {
    ShopList goods = ReadAll(reply["shops"], +[](const Json& row) { return ReadGood(row, 0); });
    // IDs are text and compare as text, so "10" comes before "9".
    std::ranges::stable_sort(goods, {}, &Shop::ID);
    const auto shop = ReadRotating<Rotating>(reply[kIsRandom ? "randomshopreturn" : "refreshshopreturn"]);
    // The charge follows the price step that the request named, not the Index that came with the
    // reply. The prices themselves are read from the reply's record, and at() throws when it lacks
    // that step.
    Model().PlayerData()->UseRes(shop->PriceReq.at(Request().Int(1)));
    Carry(std::move(goods));
    Carry(shop);
  }
};

class UpdateRedDotCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("shop/killRedDot", {{"si", note.Get<std::shared_ptr<Shop>>()->ID}}, "UpdateRedDotCallBack");
  }
};

// How much a purchase request says beyond the good, the step and the count. Each includes the one before.
enum class Extras { None, OrderNumber, Receipt, Coupon };

// Body: the good or none, the step, the count, the coupon, then the order number, product, store order, receipt,
// signature and token as far as there are any. The receiver of the reply applies the settlement.
template <Extras kExtras>
class SubmitShopCommand : public RequestCommand {
  // Distances from kOrderStart: with a coupon the number sits at place 4 and the token at 9,
  // otherwise at 3 and 8. The signature is not sent, but its entry keeps the token at the right
  // distance.
  enum OrderField { kNumber, kProduct, kStoreOrder, kReceipt, kSignature, kToken };
  static constexpr size_t kOrderStart = kExtras == Extras::Coupon ? 4 : 3;

  void Execute(const Notification& note) override {
    // Kept in the command because OnSuccess needs the good and the coupon again to charge for
    // them.
    if (note.Has(0)) good_ = note.Get<std::shared_ptr<Shop>>();
    if (kExtras == Extras::Coupon) coupon_ = TextOrEmpty(note, 3);
    SornForm form;
    form.AddField("si", good_ ? good_->ID : "0").AddField("sin", note.Int(1)).AddField("sc", note.Int(2));
    if (kExtras >= Extras::OrderNumber) form.AddField("on", Order(kNumber));
    if (kExtras >= Extras::Receipt) {
      // True when the order number is the last thing in the body: 5 values with a coupon, 4
      // without. The store order, receipt and token then go out empty, and the fixed word stands
      // in for the product.
      const bool isHeldByServer = note.Count() == kOrderStart + 1;
      form.AddField("spi", isHeldByServer ? "budan" : Order(kProduct));
      form.AddField("sgi", Order(kStoreOrder)).AddField("srd", Order(kReceipt));
      if (kExtras == Extras::Coupon) form.AddField("ss", coupon_);
      form.AddField("spt", Order(kToken));
    }
    PostForm("shop/submitShop", std::move(form), note.Name() + "CallBack");
  }

  void OnSuccess(const Json& reply) override {
    const auto settlement = std::make_shared<Settlement>();
    settlement->SetData(reply["settlement"]);
    // Without a good nothing is charged and an empty name is carried, so the count and the
    // settlement keep their places behind it.
    if (good_) Pay(Request().Int(1), Request().Int(2));
    Carry(good_ ? good_->Name : "");
    Carry(Request().Int(2));
    Carry(settlement);
    CarryOrderNumber();
  }

  void OnFailure(const std::string&, const Json&) override { CarryOrderNumber(); }

  // The step must have an entry in PriceReq, or at() throws; ItemCost may be shorter, which means
  // that no items are due. One coupon is used up whatever the count.
  void Pay(size_t step, int count) const {
    ItemsDataProxy& items = *Model().ItemData();
    Model().PlayerData()->UseRes(good_->PriceReq.at(step), count);
    if (!coupon_.empty()) items.UseItem(coupon_, 1);
    if (step >= good_->ItemCost.size()) return;
    for (const auto& [id, amount] : good_->ItemCost[step]) items.UseItem(id, count * Discounted(amount));
  }

  // A coupon's id holds the percentage that is left to pay.
  int Discounted(int amount) const {
    if (coupon_.empty()) return amount;
    return std::lround(static_cast<float>(ParseInt(coupon_.substr(3, 2))) / 100.0f * static_cast<float>(amount));
  }

  std::string Order(OrderField field) const { return TextOrEmpty(Request(), kOrderStart + field); }
  void CarryOrderNumber() {
    // Also called after a failure, so the receiver can tell which order the answer concerns. An
    // empty number is left out, not carried as an empty text.
    if (kExtras != Extras::None && !Order(kNumber).empty()) Carry(Order(kNumber));
  }

  std::shared_ptr<Shop> good_;
  std::string coupon_;
};

// Body: the good, the step, the count. Answers the order and the good; "333" answers the order the server still holds.
template <class Order>
class GetOrderCommand : public RequestCommand {
 public:
  // The views are kept without copying, so the arguments must outlive the command; the string
  // literals passed below do.
  GetOrderCommand(std::string_view path, std::string_view platform, std::string_view recordKey)
      : path_(path), platform_(platform), recordKey_(recordKey) {}

 private:
  static constexpr char kOrderHeld[] = "333";

  void Execute(const Notification& note) override {
    const auto& good = note.Get<std::shared_ptr<Shop>>();
    Post(path_, {{"si", good->ID}, {"sin", note.Int(1)}, {"sc", note.Int(2)}, {"spf", platform_}},
         note.Name() + "CallBack");
  }
  void OnSuccess(const Json& reply) override {
    auto order = std::make_shared<Order>();
    order->SetData(reply[recordKey_]);
    Carry(order);
    const Notification& request = Request();
    Carry(request.Get<std::shared_ptr<Shop>>());
  }
  void OnFailure(const std::string& code, const Json& reply) override {
    // For other codes nothing is carried, so a receiver has to count the values before it reads an
    // order number.
    if (code == kOrderHeld) Carry(reply.Text("orderno"));
  }

  std::string_view path_, platform_, recordKey_;
};

struct GetDorvOrder : GetOrderCommand<DorvOrder> {
  GetDorvOrder() : GetOrderCommand("shop/getDorvOrder", "android", "dorvorder") {}
};
struct GetZnOrder : GetOrderCommand<ZnOrder> {
  GetZnOrder() : GetOrderCommand("shop/getZnOrder", "android", "znorder") {}
};
struct GetPelmOrder : GetOrderCommand<PelmOrder> {
  GetPelmOrder() : GetOrderCommand("shop/getPelmOrder", "android", "pelmorder") {}
};
struct GetIosOrder : GetOrderCommand<IosOrder> {
  GetIosOrder() : GetOrderCommand("shop/getIosOrder", "ios", "iosOrder") {}
};

}  // namespace

REGISTER_COMMAND("GetShopList", GetShopListCommand);
REGISTER_COMMAND("GetSingleShop", GetSingleShopCommand);
REGISTER_COMMAND("GetSingleShopByCheckIn", GetSingleShopCommand);
REGISTER_COMMAND("GetSingleShopBreak", GetSingleShopCommand);
REGISTER_COMMAND("GetSingleShopByKn", GetSingleShopCommand);
REGISTER_COMMAND("GetRandomShopList", RedrawCommand<RandomShop>);
REGISTER_COMMAND("GetRefreshShopList", RedrawCommand<RefreshShop>);
REGISTER_COMMAND("UpdateRedDot", UpdateRedDotCommand);
REGISTER_COMMAND("SubmitShop", SubmitShopCommand<Extras::Coupon>);
REGISTER_COMMAND("SubmitShopByPass", SubmitShopCommand<Extras::Receipt>);
REGISTER_COMMAND("SubmitShopByKn", SubmitShopCommand<Extras::OrderNumber>);
REGISTER_COMMAND("SubmitShopByUpgrade", SubmitShopCommand<Extras::OrderNumber>);
REGISTER_COMMAND("SubmitSingleShop", SubmitShopCommand<Extras::None>);
// The battle pass asks by the names with "ByPass", and is answered so.
REGISTER_COMMAND("DorvOrder", GetDorvOrder);
REGISTER_COMMAND("DorvOrderByPass", GetDorvOrder);
REGISTER_COMMAND("ZNOrder", GetZnOrder);
REGISTER_COMMAND("ZNOrderByPass", GetZnOrder);
REGISTER_COMMAND("PelmOrder", GetPelmOrder);
REGISTER_COMMAND("PelmOrderByPass", GetPelmOrder);
REGISTER_COMMAND("IosOrder", GetIosOrder);
REGISTER_COMMAND("IosOrderByPass", GetIosOrder);

}  // namespace velkars
