/*
 * Sends the character scene's requests and writes their successful replies into the shared models.
 * Execute builds the request from the notification's values and names the callback under which the
 * reply is announced; the scene's mediator listens for those same names. OnSuccess then updates
 * the stored dolls, arms, items and player. Where the reply does not repeat what was chosen,
 * OnSuccess reads it back from Request(), so the order of the values in the notification matters
 * to both methods.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/CharSystemLogic.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/items/ItemSimpleData.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

ArmsSimpleData ArmsOf(const Json& row) {
  ArmsSimpleData data;
  data.SetData(row);
  return data;
}

void TakeArms(const Json& row) { Model().DollData()->TakeArmsRecord(row); }

// A reply's part that is there and, as text, not empty.
bool IsFilled(const Json& data, std::string_view key) {
  // The key is tested first, so the value is looked up only when it is there. Null and "" both
  // count as not filled, while an empty object or list counts as filled.
  if (!data.Has(key)) return false;
  const Json& value = data[key];
  return value.IsString() ? !value.Text().empty() : !value.IsNull();
}

// The counts of the items that the player holds; others are skipped.
void TakeItemCounts(const Json& rows) {
  for (const ItemSimpleData& row : ItemSimpleData::GetDataArrayFromJson(rows)) {
    if (Model().ItemData()->GetItem(row.ItemID)) Model().ItemData()->UpdateItemData(row);
  }
}

class ChangeArmsSkinCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/changeArmsSkin", {{"a", note.Text(0)}, {"i", note.Text(1)}}, "ChangeArmsSkinCallBack");
  }
  void OnSuccess(const Json& reply) override { TakeArms(reply["userarms"]); }
};

class UpdateImproveCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/updateImpr", {{"i", note.Text(1)}, {"a", note.Text(0)}}, "UpdateImproveCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const ArmsSimpleData data = ArmsOf(reply["userarms"]);
    Model().DollData()->UpdateUnLockArms({data});
    // The stored arms are looked up after the update, so the logic works on the stored record and
    // not on the parsed copy. Without a stored record under that id the step is skipped.
    if (Arms* arms = Model().DollData()->GetArmsData(data.ArmsId)) CharSystemLogic::UpDateArmsData(*arms);
  }
};

class ChangeArmsCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/changeArms", {{"a", note.Text()}}, "ChangeArmsCallBack");
  }
  void OnSuccess(const Json&) override {
    // The reply is not read. The sent arms id is enough, because the stored arms name their doll
    // through CharID.
    const Arms& arms = Model().DollData()->RequireArms(Request().Text());
    Model().DollData()->getDolls(arms.CharID).ChangeArms(arms.ArmsID);
  }
};

// The worn CTs go back to the stock and the sent ones leave it, before the doll takes her new slots.
class UpdateEquipCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("item/updateEquipment", {{"c", note.Text(0)}, {"i", note.Text(1)}}, "UpdateEquipCallBack");
  }
  void OnSuccess(const Json& reply) override {
    DollSimpleData data;
    data.SetData(reply["userchar"]);
    Doll& doll = Model().DollData()->getDolls(data.CharID);
    ItemsDataProxy& items = *Model().ItemData();
    // EquipIDs still holds the old slots here, and "NONE" marks an empty one. A CT that is both
    // worn and sent again ends where it began: 3 in stock goes to 4 here and back to 3 in the next
    // loop.
    for (const std::string& worn : doll.EquipIDs) {
      if (Item* item = worn != "NONE" ? items.GetItem(worn) : nullptr) item->SetItemNum(item->NowNum + 1);
    }
    for (const std::string& sent : SplitList(Request().Text(1))) {
      if (Item* item = sent.empty() ? nullptr : items.GetItem(sent)) item->SetItemNum(item->NowNum - 1);
    }
    doll.SetDollData(data);
  }
};

class ClassSuitEquipCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("classSuit/doAndUndo", {{"ai", note.Text(0)}, {"o", note.Text(1)}, {"csi", note.Text(2)}},
         "ClassSuitEquipCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json& data = reply["data"];
    // Resources sent as null or empty text leave the player's data as it is. The items and arms
    // below need only be present.
    if (IsFilled(data, "userResources")) Model().PlayerData()->SetPlayerDataByJson(data["userResources"]);
    if (data.Has("userItemSet")) TakeItemCounts(data["userItemSet"]);
    if (data.Has("userArms")) TakeArms(data["userArms"]);
    // The operation travels on with the reply, and the mediator passes it to the suit panel to
    // choose what to show.
    Carry(data.TextOr("operation"));
  }
};

class ClassSuitForgeCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("classSuit/forge", {{"csi", note.Text(0)}, {"c", std::to_string(note.Int(1))}}, "ClassSuitForgeCallBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json& data = reply["data"];
    if (data.Has("userResources")) Model().PlayerData()->SetPlayerDataByJson(data["userResources"]);
    if (data.Has("userItemSet")) TakeItemCounts(data["userItemSet"]);
  }
};

class ChangeArmsJobCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/changeArmsJob", {{"a", note.Text(0)}, {"j", std::to_string(note.Int(1))}}, "ChangeArmsJobCallBack");
  }
  void OnSuccess(const Json& reply) override { TakeArms(reply["userarms"]); }
};

class SynthesizeCharCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/synthesizeChar", {{"c", note.Text()}}, "SynthesizeCharCallBack");
  }
  void OnSuccess(const Json& reply) override {
    DollsDataProxy& dolls = *Model().DollData();
    DollSimpleData dollData;
    dollData.SetData(reply["userchar"]);
    Doll& gained = dolls.getDolls(dollData.CharID);
    // The order counts: the upgrade nodes below are built from gained.Lv and arms.ValuedUpGrades,
    // so both records must take the reply's data first.
    gained.SetDollData(dollData);
    const ArmsSimpleData armsData = ArmsOf(reply["userarms"]);
    Arms& arms = dolls.RequireArms(armsData.ArmsId);
    arms.SetArmsData(armsData);
    Model().UpgradeData()->UpdataUpGradeDic(arms.ArmsID, gained.Lv, arms.ValuedUpGrades);
    // The price comes from the doll that was asked for, not from the reply. With 35 shards held
    // and a PieceNum of 30, 5 remain.
    const Doll& sent = dolls.getDolls(Request().Text());
    if (Item* shard = Model().ItemData()->GetItem(sent.PieceItemid)) shard->SetItemNum(shard->NowNum - sent.PieceNum);
    // The mediator uses this id to mark the new doll in the list and to open the reveal.
    Carry(sent.CharID);
  }
};

class UpdateNationalityCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/updateNationality", {{"a", note.Text(0)}, {"n", note.Text(1)}}, "UpdateNationalityBack");
  }
  void OnSuccess(const Json&) override {
    // The choice is taken from the request: Text(0) is the arms id and Text(1) the nationality,
    // sent as text and turned back into a number.
    Model().DollData()->RequireArms(Request().Text(0)).UpdateNationality(ParseInt(Request().Text(1)));
  }
};

}  // namespace

REGISTER_COMMAND("UpdateNationality", UpdateNationalityCommand);
REGISTER_COMMAND("ChangeArmsSkin", ChangeArmsSkinCommand);
REGISTER_COMMAND("UpdateImprove", UpdateImproveCommand);
REGISTER_COMMAND("ChangeArms", ChangeArmsCommand);
REGISTER_COMMAND("UpdateEquip", UpdateEquipCommand);
REGISTER_COMMAND("ClassSuitEquip", ClassSuitEquipCommand);
REGISTER_COMMAND("ClassSuitForge", ClassSuitForgeCommand);
REGISTER_COMMAND("ChangeArmsJob", ChangeArmsJobCommand);
REGISTER_COMMAND("SynthesizeChar", SynthesizeCharCommand);

}  // namespace velkars
