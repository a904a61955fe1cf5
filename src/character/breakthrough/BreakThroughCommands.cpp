/*
 * Posts a doll's breakthrough and, once it succeeds, books the level and its cost locally from the
 * doll's own table, then passes the doll's id on through Carry.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "character/breakthrough/BreakSteps.h"
#include "model/GameMainModel.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// Body: [doll id]. The reply carries nothing: the level and its cost come from the doll's own table.
class CharUpGradeUpCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/charUpgradeUp", {{"c", note.Text()}}, "CharUpGradeUpCallBack");
  }
  void OnSuccess(const Json&) override {
    Doll& doll = Model().DollData()->getDolls(Request().Text());
    BreakThroughOnce(doll);
    Carry(doll.CharID);
  }
};

}  // namespace

void BreakThroughOnce(Doll& doll) {
  doll.addUpgradeLevel();
  CharUpGrade& table = doll.CharUpGrade;
  if (table.IsLvMax()) return;
  // Copied before LvUp, since the requirement is looked up by the level still held.
  const CharUpgradeLvUpReq need = table.GetLvUpReqOnNowLv();
  table.LvUp();
  Model().PlayerData()->AddDiamond(-need.GoldCost);
  ItemsDataProxy& items = *Model().ItemData();
  // Needing 5 and owning 3 uses those 3 and then 2 of the substitute; owning 5 or more leaves the
  // substitute alone.
  const int owned = items.Count(need.ReqItemID);
  if (owned < need.ReqItemNum) {
    items.UseItem(need.ReqItemID, owned);
    items.UseItem(need.ItemSubID, need.ReqItemNum - owned);
  } else {
    items.UseItem(need.ReqItemID, need.ReqItemNum);
  }
}

REGISTER_COMMAND("CharUpGradeUp", CharUpGradeUpCommand);

}  // namespace velkars
