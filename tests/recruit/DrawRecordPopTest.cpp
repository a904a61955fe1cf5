#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "recruit/draw/DrawRecordPops.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using DrawRecordPop = ScreenTest;

// Only the empty text says the player has no records. A page that comes back empty of a log that has pages keeps its
// page number and the buttons that lead back to the pages with lines.
TEST_F(DrawRecordPop, OnlyTheEmptyTextMeansNoRecords) {
  struct Case {
    const char* data;
    bool page, previous, next;
  };
  const Case cases[] = {
      {R"({"records": "", "totalCount": "2", "currentPage": "1"})", false, false, false},
      {R"({"records": [], "totalCount": "2", "currentPage": "3"})", true, true, true},
      {R"({"records": [], "totalCount": "0", "currentPage": "0"})", true, false, false},
      {R"({"records": [{"DOL1001": {"new": "2026/12/31 10:00"}}], "totalCount": "2", "currentPage": "2"})", true, true,
       false},
  };
  auto& pop = Open<PopDrawRecord>("Prefabs/ChurchScene/PopPanel/PopDrawRecordPanel");
  for (const Case& each : cases) {
    pop.OpenPop(Json::Parse(each.data));
    Step();
    EXPECT_EQ(The<Text>("TxtCurrentPage")->IsVisible(), each.page) << each.data;
    EXPECT_EQ(The<Text>("TxtEmpty")->IsVisible(), !each.page) << each.data;
    EXPECT_EQ(The<Button>("BtnPrePage")->IsVisible(), each.previous) << each.data;
    EXPECT_EQ(The<Button>("BtnNextPage")->IsVisible(), each.next) << each.data;
  }
}

}  // namespace
}  // namespace velkars
