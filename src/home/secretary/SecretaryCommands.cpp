/*
 * Posts a change of skin with the two texts of the notification. On success the userarms record of
 * the reply goes into the doll data, so nothing changes locally before then.
 */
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
  void OnSuccess(const Json& reply) override { Model().DollData()->TakeArmsRecord(reply["userarms"]); }
};

}  // namespace

REGISTER_COMMAND("ChangeArmsSkinByBg", ChangeArmsSkinByBgCommand);

}  // namespace velkars
