#include <memory>

#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Strings.h"
#include "model/dorm/DormDataProxy.h"
#include "model/player/Settlement.h"

// The requests of the furniture, the dorm store and the saved room sets.
namespace velkars {
namespace {

constexpr int kStoreFromDorm = 17;

DormDataProxy& RoomStoreDorm() { return *Model().RoomData(); }

// Shorter than this, an object or array of the reply holds nothing.
bool StoreFilled(const Json& json) { return json.Dump().size() >= 4; }

void ApplySettlementOf(const Json& reply) {
  const Json* found = reply.Find("settlement");
  if (!found) return;
  Settlement settlement;
  settlement.SetData(*found);
  Model().UpdateUserSettlement(settlement, kStoreFromDorm);
}

class RoomStoreInfoCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("place/storeInfo", {}, "RoomStoreInfoBack"); }
  void OnSuccess(const Json& reply) override {
    for (auto& [id, goods] : RoomStoreDorm().GoodsDic) goods->SetBuyCount(0);
    // An array cannot stand beside the code, so the counts come as "data".
    const Json* rows = reply.Find("data");
    if (!rows || !StoreFilled(*rows)) return;
    for (const Json& row : rows->Items()) {
      // A count for goods that the data does not hold has nothing to show it.
      if (RoomGoods* goods = Lookup(RoomStoreDorm().GoodsDic, row["tbPlaceStore"].Text("goodsId")))
        goods->SetBuyCount(row.Int("buyCount"));
    }
  }
};
REGISTER_COMMAND("RoomStoreInfo", RoomStoreInfoCommand);

// [goods, count, silent] pays with resources; a fourth value, the price item, pays with that item.
class RoomPurchaseCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/purchase", {{"g", note.Text(0)}, {"pc", note.Text(1)}, {"m", note.Count() < 4 ? "1" : ""}},
         "RoomPurchaseBack");
  }
  void OnSuccess(const Json& reply) override {
    if (const Json* bought = reply.Find("tbUserPlaceStore"); bought && bought->Has("goodsId")) {
      if (RoomGoods* goods = Lookup(RoomStoreDorm().GoodsDic, bought->Text("goodsId")))
        goods->SetBuyCount(bought->Int("buyCount"));
    }
    ApplySettlementOf(reply);
    Carry(Request().Count() > 2 ? Request().Bool(2) : true);
    Carry(Request().Text(0));
  }
};
REGISTER_COMMAND("RoomPurchase", RoomPurchaseCommand);

// [floor, new placement or none, old placement or none]; without a new one it is a removal.
class RoomSetFurnitureCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    SornForm form = SornForm::NewSornForm();
    form.AddField("f", note.Text(0));
    if (note.Has(1)) form.AddField("nf", PlacementText(note.Get<RoomFurniturePosition>(1)));
    if (note.Has(2)) form.AddField("of", PlacementText(note.Get<RoomFurniturePosition>(2)));
    PostForm("place/setFurniture", std::move(form), "RoomSetFurnitureBack");
  }
  void OnSuccess(const Json& reply) override {
    ApplySettlementOf(reply);
    Carry(!Request().Has(1));
  }
  void OnFailure(const std::string&, const Json&) override { Carry(!Request().Has(1)); }
};
REGISTER_COMMAND("RoomSetFurniture", RoomSetFurnitureCommand);

// [floor, layout]: lays out the whole floor; an empty layout clears it.
class RoomSetFurnitureFloorCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/setFurniture", {{"f", note.Text(0)}, {"nf", LayoutText(note.Get<RoomSetInfo>(1))}, {"m", "1"}},
         "RoomSetFloorBack");
  }
  void OnSuccess(const Json& reply) override {
    ApplySettlementOf(reply);
    Carry(Cleared());
  }
  void OnFailure(const std::string&, const Json&) override { Carry(Cleared()); }
  bool Cleared() const { return Request().Get<RoomSetInfo>(1).IsCleared(); }
};
REGISTER_COMMAND("RoomSetFloor", RoomSetFurnitureFloorCommand);

class RoomGetResourceCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    std::vector<std::string> pieces;
    for (const RoomFurniturePosition& piece : note.Get<std::vector<RoomFurniturePosition>>(1))
      pieces.push_back(PlacementText(piece));
    Post("place/getResource", {{"f", note.Text(0)}, {"rf", Join(pieces, "_")}}, "RoomGetResourceBack");
  }
  void OnSuccess(const Json& reply) override { Carry(Model().ApplySettlementOf(reply, kStoreFromDorm)); }
};
REGISTER_COMMAND("RoomGetResource", RoomGetResourceCommand);

class RoomSaveSetCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/saveUserFurnitureSet", {{"n", note.Text(1)}, {"f", note.Text(0)}, {"name", note.Text(2)}},
         "RoomSaveSetBack");
  }
};
REGISTER_COMMAND("RoomSaveSet", RoomSaveSetCommand);

// Without a slot, the names of the saved sets; with one, that set's layout.
class RoomGetSaveSetCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    SornForm form = SornForm::NewSornForm();
    if (note.Count() > 0) form.AddField("n", note.Text(0));
    PostForm("place/selectUserFurnitureSet", std::move(form), "RoomGetSaveSetBack");
  }
  void OnSuccess(const Json& reply) override {
    if (Request().Count() == 0) {
      RoomStoreDorm().UserRoomSetDic.clear();
      if (const Json* sets = reply.Find("placeSets"); sets && StoreFilled(*sets)) {
        for (const Json& set : sets->Items())
          RoomStoreDorm().UserRoomSetDic.Set(set.Int("num"), set.Text("furnitureSetName"));
      }
      return Carry(true);
    }
    std::string text;
    if (const Json* set = reply.Find("tbUserPlaceFurnitureSet")) {
      if (const Json* pieces = set->Find("furnitureSet")) {
        text = pieces->IsString() ? pieces->Text() : pieces->Dump();
        std::erase(text, '"');
      }
    }
    Carry(false);
    Carry(ParseLayoutText(text));
  }
};
REGISTER_COMMAND("RoomGetSaveSet", RoomGetSaveSetCommand);

class RoomDeleteSetCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/deleteFurnitureSet", {{"n", note.Text(0)}}, "RoomDeleteSaveSetBack");
  }
};
REGISTER_COMMAND("RoomDeleteSaveSet", RoomDeleteSetCommand);

class RoomSetRenameCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("place/furnitureSetName", {{"n", note.Text(0)}, {"name", note.Text(1)}}, "RoomSetRenameBack");
  }
};
REGISTER_COMMAND("RoomSetRename", RoomSetRenameCommand);

}  // namespace
}  // namespace velkars
