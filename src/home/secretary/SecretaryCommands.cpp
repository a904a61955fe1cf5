#include "app/Game.h"
#include "app/RequestCommand.h"
#include "model/doll/Arms.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

class ChangeArmsSkinByBgCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/changeArmsSkin", {{"a", note.Text(0)}, {"i", note.Text(1)}}, "ChangeArmsSkinByBgCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ArmsSimpleData arms;
    arms.SetData(reply["userarms"]);
    if (Arms* record = Model().DollData()->GetArmsData(Request().Text(0))) record->SetArmsData(arms);
  }
};

}  // namespace

REGISTER_COMMAND("ChangeArmsSkinByBg", ChangeArmsSkinByBgCommand);

}  // namespace velkars
