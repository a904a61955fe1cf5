/*
 * Sends construction requests to the server and settles each successful reply in the local model.
 * Every command builds its request from the notification's body and names the callback to be
 * raised; OnSuccess then updates the items, currencies or slots. The first three commands read
 * their slot through ReadSlot, while the last three work on the sites of BuildSystem. Both groups
 * post to the same three addresses, so the body and the reply keys are what tells them apart.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Error.h"
#include "model/GameMainModel.h"
#include "model/city/BuildDataProxy.h"
#include "model/doll/Doll.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/BuildResult.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/recruit/UserConstruction.h"

// Timed construction: a start, a finish at once with an item, and the collection of the built doll.
namespace velkars {
namespace {

// A reply without a slot keeps the one that the client has, and carries an empty record.
std::shared_ptr<UserConstruction> ReadSlot(const Json& reply) {
  // The model is updated from the same JSON, not from this object, so the returned slot is a
  // separate record for the receiver of the callback.
  auto slot = std::make_shared<UserConstruction>();
  if (!reply.Has("userConstruction")) return slot;
  slot->setConstructionBaseData(reply["userConstruction"]);
  Model().DollData()->UpdateUserConstructions(reply["userConstruction"]);
  return slot;
}

// Body: the item id, the eight values joined, the slot id and the start time.
class StartUserConstructionCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/construction", {{"i", note.Text(0)}, {"e", note.Text(1)}, {"ci", note.Text(2)}, {"st", note.Text(3)}},
         "StartUserConstructionBack");
  }
  void OnSuccess(const Json& reply) override {
    // Here itemCost is a bare item id and one unit is taken, unlike the id and count that
    // ConstructionOverFastCommand reads from the same key.
    if (const std::string item = reply.TextOr("itemCost"); !item.empty()) Model().ItemData()->UseItem(item, 1);
    // AddOil takes a change, so the cost is negated: a cost of 30 adds -30.
    if (reply.Has("cost")) Model().PlayerData()->AddOil(-reply.Int("cost"));
    Carry(ReadSlot(reply));
  }
};

class UserConstructionOverCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/constructionOver", {{"ci", note.Text(0)}}, "UserConstructionOverBack");
  }
  void OnSuccess(const Json& reply) override {
    auto settlement = std::make_shared<Settlement>();
    if (reply.Has("settlement")) {
      settlement->SetData(reply["settlement"]);
      Model().UpdateUserSettlement(*settlement, 14);
    }
    // The settlement is carried first and the slot second, and an empty settlement is carried when
    // the reply has none, so the slot keeps its position for the receiver.
    Carry(settlement);
    Carry(ReadSlot(reply));
  }
};

class ConstructionOverFastCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/constructionFast", {{"ci", note.Text(0)}}, "ConstructionOverFastBack");
  }
  void OnSuccess(const Json& reply) override {
    if (const std::string cost = reply.TextOr("itemCost"); !cost.empty()) {
      // The text joins an item id and a count: "12_3" uses three of item 12. Both parts must be
      // present.
      const auto parts = Split(cost, '_');
      Model().ItemData()->UseItem(parts.at(0), ParseInt(parts.at(1)));
    }
    Carry(ReadSlot(reply));
  }
};

// The site-based construction: nothing sends these, but the names stay answered.
class BuildCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    SornForm form;
    // The second body value decides the form. Text is a blueprint id and goes out as "i";
    // otherwise the third value must hold SiteResources, sent as "e" in the shape "30,40,30,50".
    if (const std::string* blueprint = note.GetBody().at(1).FindText()) {
      form.AddField("i", *blueprint);
    } else {
      const SiteResources& resources = note.Get<SiteResources>(2);
      form.AddField("e", fmt::format("{},{},{},{}", resources[0], resources[1], resources[2], resources[3]));
    }
    form.AddField("ci", note.Text(0));
    PostForm("actor/construction", std::move(form), "BuildCallBack");
  }
  void OnSuccess(const Json& reply) override {
    BuildSiteSimpleData site;
    // This key is all lower case, unlike the one that ReadSlot looks for.
    site.SetData(reply["userconstruction"]);
    int cost = 0;
    // Without a blueprint the price is the sum of the site's resources, so 30, 40, 30 and 50 cost
    // 150. With one, the price is the material's GoldCost and the resources are replaced by its
    // formula.
    if (site.ItemId.empty()) {
      for (const int amount : site.Res) cost += amount;
    } else {
      const auto* material = Model().ItemData()->GetMaterial(site.ItemId);
      // The lookup comes before any change to the model, so an unknown blueprint leaves sites,
      // items and diamonds as they were.
      if (!material) Fail("unknown blueprint {}", site.ItemId);
      cost = material->GoldCost;
      // The formula needs at least as many entries as the site has resources.
      for (size_t i = 0; i < site.Res.size(); ++i) site.Res[i] = material->Formula.at(i);
    }
    Model().BuildSystem()->SetBuildData(site);
    if (!site.ItemId.empty()) Model().ItemData()->UseItem(site.ItemId, 1);
    Model().PlayerData()->AddDiamond(-cost);
    Carry(site);
  }
};

class BuildFastCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/constructionFast", {{"ci", note.Text(0)}}, "BuildFastCallBack");
  }
  void OnSuccess(const Json&) override {
    // The reply is not read, so the site id is taken from the request that was sent.
    Model().BuildSystem()->GetBuildSite(Request().Int(0)).FastBuildTime();
    if (const Item* fast = Model().ItemData()->FastItem()) Model().ItemData()->UseItem(fast->ID, 1);
  }
};

class BuildOverCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/constructionOver", {{"ci", note.Text(0)}}, "BuildOverCallBack");
  }
  void OnSuccess(const Json& reply) override {
    BuildResult result;
    result.DollID = reply["userchar"].Text("charid");
    // An arms record in the reply marks a doll as new. Only then is there draw data to fill in;
    // otherwise ArmsID is set to kNoId.
    result.IsNewDoll = !reply["userarms"].IsBlank();
    if (result.IsNewDoll) {
      Json element =
          Json::Object({{"userchar", reply["userchar"]}, {"userarms", reply["userarms"]}, {"userprice", ""}});
      result.SetDrawData(element, true);
    } else {
      result.ArmsID = kNoId;
    }
    // The site is closed by the id from the request, after the result has been read from the
    // reply.
    Model().BuildSystem()->BuildOver(Request().Int(0));
    Carry(result);
  }
};

REGISTER_COMMAND("StartUserConstruction", StartUserConstructionCommand);
REGISTER_COMMAND("UserConstructionOver", UserConstructionOverCommand);
REGISTER_COMMAND("ConstructionOverFast", ConstructionOverFastCommand);
REGISTER_COMMAND("Build", BuildCommand);
REGISTER_COMMAND("BuildFast", BuildFastCommand);
REGISTER_COMMAND("BuildOver", BuildOverCommand);

}  // namespace
}  // namespace velkars
