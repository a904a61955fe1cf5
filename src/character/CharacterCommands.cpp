#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

ArmsSimpleData ArmsOf(const Json& row) {
  ArmsSimpleData data;
  data.SetData(row);
  return data;
}

// Answers the arms that the reply names, which need not be the one that was sent.
void TakeArms(const Json& row) {
  const ArmsSimpleData data = ArmsOf(row);
  Model().DollData()->RequireArms(data.ArmsId).SetArmsData(data);
}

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
    gained.SetDollData(dollData);
    const ArmsSimpleData armsData = ArmsOf(reply["userarms"]);
    Arms& arms = dolls.RequireArms(armsData.ArmsId);
    arms.SetArmsData(armsData);
    Model().UpgradeData()->UpdataUpGradeDic(arms.ArmsID, gained.Lv, arms.ValuedUpGrades);
    const Doll& sent = dolls.getDolls(Request().Text());
    if (Item* shard = Model().ItemData()->GetItem(sent.PieceItemid)) shard->SetItemNum(shard->NowNum - sent.PieceNum);
    Carry(sent.CharID);
  }
};

class UpdateNationalityCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/updateNationality", {{"a", note.Text(0)}, {"n", note.Text(1)}}, "UpdateNationalityBack");
  }
  void OnSuccess(const Json&) override {
    Model().DollData()->RequireArms(Request().Text(0)).UpdateNationality(ParseInt(Request().Text(1)));
  }
};

}  // namespace

REGISTER_COMMAND("UpdateNationality", UpdateNationalityCommand);
REGISTER_COMMAND("ChangeArmsJob", ChangeArmsJobCommand);
REGISTER_COMMAND("SynthesizeChar", SynthesizeCharCommand);

}  // namespace velkars
