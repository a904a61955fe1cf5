#include "model/recruit/UserConstruction.h"

#include "engine/core/Json.h"

namespace velkars {

void UserConstruction::setConstructionBaseData(const Json& row) {
  ConstructionId = row.Int("constructionid");
  State = row.Int("state");
  Expections = row.Text("expections");
  ItemId = row.Text("itemid");
  ReadyBeginTime = row.Text("readybegintime");
  ReadyEndTime = row.Text("readyendtime");
}

}  // namespace velkars
