#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Error.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"

// Each reply is read whole before anything is taken off, so that a damaged one changes no count.
namespace velkars {
namespace {

constexpr int kUseSource = 3, kSaleSource = 12;
using Ids = std::vector<std::string>;
using Counts = std::vector<int>;

ItemsDataProxy& Items() { return *Model().ItemData(); }

template <class Kind>
Kind& Known(Kind* item, const std::string& id) {
  if (!item) Fail("no item {} of the expected kind", id);
  return *item;
}

void Take(const std::string& id, int count) { Known(Items().GetItem(id), id).DeleteItem(count); }

std::shared_ptr<Settlement> ReadSettlement(const Json& json) {
  auto settlement = std::make_shared<Settlement>();
  settlement->SetData(json);
  return settlement;
}

// At most the two token amounts, or else a whole price.
ResourceAmounts ReadTokenPrice(const std::string& text) {
  const ResourceAmounts amounts = row::Amounts(text);
  return SplitList(text).size() > 2 ? amounts : ResourceAmounts{0, 0, 0, 0, 0, amounts[0], amounts[1]};
}

// Body: the item, the count, and for a choice box the doll.
class UseItemCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    SornForm form;
    form.AddField("i", note.Text(0)).AddField("n", note.Int(1));
    if (note.Count() == 3) form.AddField("c", note.Text(2));
    PostForm("item/useItem", std::move(form), "UseItemCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ItemConsumable& item = Known(Items().GetConsumable(Request().Text(0)), Request().Text(0));
    // Without its own entry the count to take off is unknown, and guessing none would leave a used item behind.
    if (!item.ItemCost.Find(item.ID)) Fail("item {} lists no cost of itself", item.ID);
    // An item named twice in the price is paid twice.
    const auto priceItems = row::FlatPairList(reply.Text("consumItem"));
    const ResourceAmounts price = ReadTokenPrice(reply.Text("consumToken"));
    const auto settlement = ReadSettlement(reply["settlement"]);
    item.DeleteItem(item.GetSelfNumCost() * Request().Int(1));
    Model().UpdateUserSettlement(*settlement, kUseSource);
    for (const auto& [id, count] : priceItems) {
      if (Item* paid = Items().GetItem(id)) paid->AddItem(-count);
    }
    Model().PlayerData()->UseRes(price);
    Carry(settlement);
  }
};

// Body: the level box, the doll.
class UseQuickItemCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("powerUp/useItem", {{"i", note.Text(0)}, {"c", note.Text(1)}}, "UseQuickItemCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ItemConsumable& box = Known(Items().GetConsumable(Request().Text(0)), Request().Text(0));
    const int kind = box.PlayerLvReq == 30 ? 1 : box.PlayerLvReq == 100 ? 2 : 3;
    Model().DollData()->getDolls(Request().Text(1)).SetQuickItemDollData(reply["data"], kind);
    box.DeleteItem(1);
  }
};

// Body: Ids, Counts, the doll.
class UseIntenItemCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("item/useIntenItem", {{"i", Join(note.Get<Ids>(0))}, {"n", Join(note.Get<Counts>(1))}, {"c", note.Text(2)}},
         "UseIntenItemCallBack");
  }
  void OnSuccess(const Json& reply) override {
    DollSimpleData doll;
    doll.SetData(reply["userchar"]);
    const float rate = reply.Float("rate");
    Model().DollData()->getDolls(doll.CharID).SetDollData(doll);
    const Ids& ids = Request().Get<Ids>(0);
    for (size_t index = 0; index < ids.size(); ++index) {
      const int count = Request().Get<Counts>(1).at(index);
      ItemIntensive& item = Known(Items().GetIntensive(ids[index]), ids[index]);
      item.DeleteItem(count);
      Model().PlayerData()->UseRes(item.PriceReq, count);
    }
    Carry(doll);
    Carry(rate);
  }
};

// The reply states counts, so the settlement that it carries on is only for showing.
class ComposeCommand : public RequestCommand {
  virtual void TakePieces() = 0;

  void OnSuccess(const Json& reply) override {
    const auto settlement = std::make_shared<Settlement>();
    settlement->UserItems = ItemSimpleData::GetDataArrayFromJson(reply["useritem"]);
    TakePieces();
    Items().UpdateItemsData(settlement->UserItems);
    Carry(settlement);
  }
};

// Body: the equipment, the number of composes.
class UpEquipmentCommand : public ComposeCommand {
  void Execute(const Notification& note) override {
    Post("item/upEquipment", {{"i", note.Text(0)}, {"n", note.Int(1)}}, "UpEquipmentCallBack");
  }
  void TakePieces() override { Take(Request().Text(0), Equipment::MixCost * Request().Int(1)); }
};

// Body: the pieces to use up, as "A,6;B,3".
class UpEquipmentBatchCommand : public ComposeCommand {
  void Execute(const Notification& note) override {
    Post("item/upEquipmentBatch", {{"is", note.Text()}}, "UpEquipmentBatchCallBack");
  }
  void TakePieces() override {
    for (const std::string& entry : SplitList(Request().Text(), ';')) std::apply(Take, row::Pair(entry));
  }
};

// Body: Ids, Counts.
class SellItemCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("item/sellItem", {{"i", Join(note.Get<Ids>(0))}, {"n", Join(note.Get<Counts>(1))}}, "SellitemCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const auto settlement = ReadSettlement(reply["settlement"]);
    const Ids& ids = Request().Get<Ids>(0);
    for (size_t index = 0; index < ids.size(); ++index) Take(ids[index], Request().Get<Counts>(1).at(index));
    Model().UpdateUserSettlement(*settlement, kSaleSource);
    Carry(settlement);
  }
};

// Body: the item, and 1 to lock one more or -1 to unlock one.
class LockItemCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("item/lockItem", {{"i", note.Text(0)}, {"n", note.Int(1)}}, "LockItemCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ItemSimpleData item;
    item.SetData(reply["useritem"]);
    Items().UpdateItemData(item);
  }
};

// Body: the suit, the count.
class SellSuitItemCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("classSuit/disassemble", {{"csi", note.Text(0)}, {"c", note.Int(1)}}, "SellSuititemCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const auto settlement = ReadSettlement(reply["data"]);
    Take(Request().Text(0), Request().Int(1));
    Model().UpdateUserSettlement(*settlement, kSaleSource);
    Carry(settlement);
  }
};

}  // namespace

REGISTER_COMMAND("UseItem", UseItemCommand);
REGISTER_COMMAND("UseQuickItem", UseQuickItemCommand);
REGISTER_COMMAND("UseIntenItem", UseIntenItemCommand);
REGISTER_COMMAND("UpEquipment", UpEquipmentCommand);
REGISTER_COMMAND("UpEquipmentBatch", UpEquipmentBatchCommand);
REGISTER_COMMAND("Sellitem", SellItemCommand);
REGISTER_COMMAND("LockItem", LockItemCommand);
REGISTER_COMMAND("SellSuititem", SellSuitItemCommand);

}  // namespace velkars
