/*
 * Sends the four order requests to the server and writes their replies into the model. Each
 * command takes the texts of a notification by position, posts them, and on success stores the
 * rows it reads, from which the order boxes are drawn.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/base/OrderDataProxy.h"
#include "model/doll/Arms.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {
namespace {

void StoreSlot(const Json& row) {
  OrderSimpleData data;
  data.SetData(row);
  Model().OrderSystem()->SetOrderData(data);
}

// Raises the arms' stock.
void StoreArms(const Json& row) {
  ArmsSimpleData data;
  data.SetData(row);
  // A row whose id has no arms in the doll data is skipped.
  if (Arms* arms = Model().DollData()->GetArmsData(data.ArmsId)) arms->SetArmsData(data);
}

class OrderCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // The positions are those EnterCreate fills: slot number from 1, arms id, unit count.
    Post("actor/order", {{"i", note.Text(0)}, {"c", note.Text(1)}, {"oc", note.Text(2)}}, "NewOrderCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Model().PlayerData()->SetPlayerDataByJson(reply["userresources"]);
    StoreSlot(reply["userorder"]);
  }
};
REGISTER_COMMAND("NewOrder", OrderCommand);

class OrderSubmitCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Here "i" carries the OrderId, while the other three requests put the slot number in it.
    Post("actor/orderSubmit", {{"i", note.Text(0)}}, "OrderSubmitCallBack");
  }
  void OnSuccess(const Json& reply) override {
    // CollectEffect counts up to this stock, so it has to be stored before that effect starts.
    StoreArms(reply["userarms"]);
    StoreSlot(reply["userorder"]);
  }
};
REGISTER_COMMAND("OrderSubmit", OrderSubmitCommand);

class OrderFastCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/orderFast", {{"i", note.Text(0)}}, "OrderFastCallBack");
  }
  void OnSuccess(const Json& reply) override {
    StoreSlot(reply["userorder"]);
    // Only the order is read from this reply, so the used item is taken off the local count here.
    if (Item* item = Model().ItemData()->getFastOrderItemId()) item->AddItem(-1);
  }
};
REGISTER_COMMAND("OrderFast", OrderFastCommand);

class OrderCancelCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/orderCancel", {{"i", note.Text(0)}}, "OrderCancelCallBack");
  }
  void OnSuccess(const Json& reply) override {
    Model().PlayerData()->SetPlayerDataByJson(reply["userresources"]);
    StoreArms(reply["userarms"]);
    StoreSlot(reply["userorder"]);
  }
};
REGISTER_COMMAND("OrderCancel", OrderCancelCommand);

}  // namespace
}  // namespace velkars
