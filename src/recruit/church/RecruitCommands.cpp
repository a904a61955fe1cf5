/*
 * Posts the recruit requests to the server and, on a successful reply, updates the local player,
 * dolls and items to match. A command's Execute takes its arguments from the notification's body
 * by position; OnSuccess reads the same body again through Request(), so the sender and both
 * methods must agree on the order. Replies are parsed by helpers such as ReadDraws and
 * ApplyItemRow, and the results are handed on with Carry. For a paid draw, the results go in
 * first, then the charge, then the server's item row.
 */
#include <algorithm>

#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Strings.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemCraft.h"
#include "model/items/ItemSimpleData.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/BuildResult.h"
#include "model/player/PlayerDataProxy.h"
#include "model/recruit/CharPool.h"
#include "recruit/church/RecruitRecords.h"

// Every draw side request of the church. The server decides and charges; the client mirrors the charges so that the
// top bar and the buttons are right before the next refresh.
namespace velkars {
namespace {

// A new doll is taken into the user state at once, unless it is only previewed; a duplicate's compensation too.
DrawResults ReadDraws(const Json& datas, bool isPreview) {
  DrawResults results;
  for (const Json& element : datas) {
    // The reference is good only for this turn of the loop, because the next emplace_back may move
    // the vector's storage.
    BuildResult& result = results.emplace_back();
    result.SetDrawData(element, !isPreview);
    if (!isPreview && result.Price) Model().PlayerData()->AddRes(*result.Price);
  }
  return results;
}

// Takes over the item row of a reply. A string shorter than two characters, such as an empty one,
// counts as no row, and the items stay as they are.
void ApplyItemRow(const Json& row) {
  if (row.IsString() && row.Text().size() < 2) return;
  ItemSimpleData data;
  data.SetData(row);
  Model().ItemData()->UpdateItemData(data);
}

class GetCharPoolListCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("shop/charPoolData", {}, "GetCharPoolListBack"); }
  void OnSuccess(const Json& reply) override {
    PoolGroups groups;
    for (const Json& entry : reply["charpoolgroupreturnlist"]) {
      auto group = std::make_shared<CharPoolGroup>();
      group->SetDataFromJson(entry);
      groups.push_back(std::move(group));
    }
    // Highest PoolGroup first; groups with equal values keep the order of the reply.
    std::ranges::stable_sort(groups, std::ranges::greater{}, &CharPoolGroup::PoolGroup);
    Carry(std::move(groups));
  }
};

class PreviewSubmitCharPoolCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("shop/previewSubmitCharPool", {{"cpi", note.Get<PoolRef>()->ID}}, "PreviewSubmitCharPoolBack");
  }
  void OnSuccess(const Json& reply) override { Carry(ReadDraws(reply["datas"], true)); }
};

class SubmitCharPoolCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("shop/submitCharPool", {{"cpi", note.Get<PoolRef>()->ID}}, "CharPoolSubmitBack");
  }
  void OnSuccess(const Json& reply) override {
    // The body's shared pointer keeps the pool alive until the reply, even if the pool list has
    // been reloaded since.
    const CharPool& pool = *Request().Get<PoolRef>();
    DrawResults results = ReadDraws(reply["datas"], false);
    int held = 0;
    for (const std::string& id : pool.ItemReq) {
      if (held >= pool.CountReq) break;
      if (Model().ItemData()->GetItem(id)) held += Model().ItemData()->Count(id);
    }
    // Items pay only if together they cover the whole of CountReq; otherwise the price is taken
    // from the resources, and the two are not mixed. A CountReq below 1 rules out paying with
    // items.
    if (pool.CountReq < 1 || held < pool.CountReq) {
      Model().PlayerData()->UseRes(pool.PriceReq);
    } else {
      // Uses up the items in the listed order. With CountReq 10 and stocks of 4 and 8, it takes 4,
      // then 6; later ids find left at 0 and are skipped.
      int left = pool.CountReq;
      for (const std::string& id : pool.ItemReq) {
        const int taken = std::min(left, Model().ItemData()->Count(id));
        if (taken > 0) Model().ItemData()->UseItem(id, taken);
        left -= taken;
      }
    }
    // The row goes in after the local deduction; the other way round, the deduction would be taken
    // from the server's own figure.
    ApplyItemRow(reply["useritem"]);
    Carry(std::move(results));
  }
};

// Body: the pool, the count (1 or 10), and 0 to pay with the pool's item or 1 with crystals.
class StartCharPoolCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("draw/start", {{"pi", note.Get<PoolRef>()->ID}, {"c", note.Int(1)}}, "CharPoolStartBack");
  }
  void OnSuccess(const Json& reply) override {
    const CharPool& pool = *Request().Get<PoolRef>();
    const int count = Request().Int(1);
    const Json& data = reply["data"];
    DrawResults results = ReadDraws(data["datas"], false);
    if (Request().Int(2) != 0) {
      Model().PlayerData()->UseRes(pool.PriceReq, count);
    } else {
      // A single draw pays with the first id, any other count with the second; at() throws if the
      // pool does not list that id. CountReq is taken once in either case, not once per draw.
      const std::string& itemId = pool.ItemReq.at(count == 1 ? 0 : 1);
      if (Model().ItemData()->GetItem(itemId) && Model().ItemData()->Count(itemId) >= pool.CountReq)
        Model().ItemData()->UseItem(itemId, pool.CountReq);
    }
    ApplyItemRow(data["userItem"]);
    Carry(std::move(results));
    Carry(ParseDouble(data.Text("currentProbability")));
    Carry(data["flag"].Bool());
  }
};

class SetUpCharPoolCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("draw/setUp", {{"pi", note.Text(0)}, {"tc", note.Text(1)}}, "CharPoolSetUpCallBack");
  }
  void OnSuccess(const Json& reply) override {
    // The player's record is optional: no data, data that is not an object, a missing "ur" or an
    // empty string leaves the player as it is.
    const Json* data = reply.Find("data");
    const Json* player = data && data->IsObject() ? data->Find("ur") : nullptr;
    if (player && !(player->IsString() && player->Text().empty())) Model().PlayerData()->SetPlayerDataByJson(*player);
  }
};

class BackRepickDollCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("draw/reset", {{"pi", note.Text(0)}}, "CharPoolBackRepickDollCallBack");
  }
};

class GetCPPListCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("shop/getCPPList", {{"cpgi", note.Text(0)}}, "GetCPPListBack");
  }
  void OnSuccess(const Json& reply) override { Carry(reply["cpp"]); }
};

class GetDrawRecordCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("draw/getDrawCardLog", {{"pi", note.Text(0)}, {"tp", note.Text(1)}}, "GetDrawCardLogCallBack");
  }
  void OnSuccess(const Json& reply) override { Carry(reply["data"]); }
};

// Body: the item pool and the count. No screen of the church sends it.
class SubmitItemPoolCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // The body holds a plain pointer here, so the pool must outlive the request: it is read again
    // when the reply arrives.
    const ItemPool& pool = *note.Get<const ItemPool*>();
    Post("shop/submitItemPool", {{"ipi", pool.ID}, {"ipt", note.Int(1)}}, "ItemPoolSubmitBack");
  }
  void OnSuccess(const Json& reply) override {
    const ItemPool& pool = *Request().Get<const ItemPool*>();
    const std::vector<ItemSimpleData> items = ItemSimpleData::GetDataArrayFromJson(reply["datas"]);
    Model().ItemData()->UpdateItemsData(items);
    const int count = Request().Int(1);
    if (count == 10) Model().PlayerData()->UseRes(pool.PriceReqTen);
    if (count == 1) Model().PlayerData()->UseRes(pool.PriceReqOne);
    ApplyItemRow(reply["useritem"]);
    Carry(items);
  }
};

REGISTER_COMMAND("GetCharPoolList", GetCharPoolListCommand);
REGISTER_COMMAND("PreviewSubmitCharPool", PreviewSubmitCharPoolCommand);
REGISTER_COMMAND("CharPoolSubmit", SubmitCharPoolCommand);
REGISTER_COMMAND("CharPoolStart", StartCharPoolCommand);
REGISTER_COMMAND("CharPoolSetUp", SetUpCharPoolCommand);
REGISTER_COMMAND("CharPoolBackRepickDoll", BackRepickDollCommand);
REGISTER_COMMAND("GetCPPList", GetCPPListCommand);
REGISTER_COMMAND("GetDrawCardLog", GetDrawRecordCommand);
REGISTER_COMMAND("ItemPoolSubmit", SubmitItemPoolCommand);

}  // namespace
}  // namespace velkars
