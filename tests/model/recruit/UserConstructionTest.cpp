#include "model/recruit/UserConstruction.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace velkars {
namespace {

Json SlotRow(const std::string& begin, const std::string& end) {
  Json row = Json::Parse(R"({"constructionid": "2", "state": "2", "expections": "", "itemid": ""})");
  row["readybegintime"] = begin;
  row["readyendtime"] = end;
  return row;
}

// A slot's times are milliseconds or nothing; one that is neither is refused where it is read, not at each look.
TEST(UserConstructionTest, TimesAreMillisecondsOrEmpty) {
  UserConstruction slot;
  slot.setConstructionBaseData(SlotRow("1798765203000", "1798768803000"));
  EXPECT_EQ(slot.ReadyEndTime, "1798768803000");
  slot.setConstructionBaseData(SlotRow("", ""));
  EXPECT_EQ(slot.ReadyEndTime, "");
  for (const auto& [begin, end] :
       {std::pair{"1798765203000", "1798768803000\x01"}, std::pair{"1798765203000", "soon"}, std::pair{"1e12", ""}}) {
    EXPECT_ANY_THROW(slot.setConstructionBaseData(SlotRow(begin, end))) << begin << " " << end;
  }
}

}  // namespace
}  // namespace velkars
