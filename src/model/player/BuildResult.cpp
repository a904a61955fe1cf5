#include "model/player/BuildResult.h"

#include <tuple>

#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"

namespace velkars {

namespace {

// A doll without a record here cannot be taken in. The grant stands on the server, so the rest of the reply is still
// taken, and whoever shows the doll tells the player.
void MergeNewDoll(const DollSimpleData& dollData, const ArmsSimpleData& armsData) {
  const GameMainModel& model = GameMainModel::Instance();
  const auto doll = model.DollData()->GetDollData(dollData.CharID);
  const auto arms = model.DollData()->GetArmsData(armsData.ArmsId);
  if (!doll || !arms) return;
  doll->SetDollData(dollData);
  arms->SetArmsData(armsData);
  model.UpgradeData()->UpdataUpGradeDic(armsData.ArmsId, dollData.Lv, armsData.ValuedUpGrades);
}

}  // namespace

void BuildResult::SetData(const Json& json) {
  DollID = json["userChar"].Text("charid");
  IsNewDoll = !json["userArms"].IsBlank();
  if (IsNewDoll) {
    DollSimpleData doll;
    doll.SetData(json["userChar"]);
    ArmsSimpleData arms;
    arms.SetData(json["userArms"]);
    ArmsID = arms.ArmsId;
    return MergeNewDoll(doll, arms);
  }
  ArmsID = kNoId;
  if (json.Text("priceStr").empty()) {
    std::tie(itemid, itemNum) = row::PairOf(json, "itemReward");
  } else {
    Price = row::AmountsOf(json, "priceStr");
  }
}

void BuildResult::SetDrawData(const Json& json, bool merge) {
  DollID = json["userchar"].Text("charid");
  IsNewDoll = !json["userarms"].IsBlank();
  if (!IsNewDoll) {
    ArmsID = kNoId;
    Price = row::AmountsOf(json, "userprice");
    return;
  }
  ArmsSimpleData arms;
  arms.SetData(json["userarms"]);
  ArmsID = arms.ArmsId;
  if (!merge) return;
  DollSimpleData doll;
  doll.SetData(json["userchar"]);
  MergeNewDoll(doll, arms);
}

}  // namespace velkars
