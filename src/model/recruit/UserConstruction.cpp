#include "model/recruit/UserConstruction.h"

#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace velkars {

namespace {

// Milliseconds as decimal text, or empty; anything else would fail every later look at the slot's time.
const std::string& MomentOf(const Json& row, std::string_view key) {
  const std::string& text = row.Text(key);
  if (!text.empty() && !TryParseLong(text)) Fail("the construction's \"{}\" is no moment: \"{}\"", key, text);
  return text;
}

}  // namespace

void UserConstruction::setConstructionBaseData(const Json& row) {
  ConstructionId = row.Int("constructionid");
  State = row.Int("state");
  Expections = row.Text("expections");
  ItemId = row.Text("itemid");
  ReadyBeginTime = MomentOf(row, "readybegintime");
  ReadyEndTime = MomentOf(row, "readyendtime");
}

}  // namespace velkars
