#include "app/KeltoHelper.h"

namespace velkars {
namespace {

TEST(KeltoHelper, UnicodeTextsReadInGroupsOfSix) {
  const std::pair<const char*, const char*> cases[] = {
      {"\\u0041\\u00E9", "A\u00E9"},
      {"xx0041", "A"},     // whatever the two marker characters are
      {"\\u0041xy", "A"},  // a short tail is no group
      {"\\u00", ""},       // shorter than one group
      {"\\uD83D\\uDE00", "\U0001F600"},
  };
  for (const auto& [escaped, text] : cases) EXPECT_EQ(KeltoHelper::UnicodeToString(escaped), text) << escaped;
  EXPECT_THROW(KeltoHelper::UnicodeToString("\\u00G1"), std::exception);
}

}  // namespace
}  // namespace velkars
