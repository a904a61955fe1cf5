#include <gtest/gtest.h>

#include <string_view>

#include "model/EventsEnum.h"

namespace velkars {
namespace {

// The arrivals whose spelling breaks the pattern: peers send these texts, so a tidied name would never be heard.
TEST(EventsEnum, ArrivalsKeepTheirOddSpellings) {
  const std::pair<std::string_view, std::string_view> names[] = {
      {EventsEnum::IN_PRELOADING, "InPreLoading"},
      {EventsEnum::IN_LOGINSCENES, "InLoginScenes"},
      {EventsEnum::CHANGE_LOGINSCENES, "ChangeLoginScenes"},
      {EventsEnum::IN_UPGRADESCENE, "InUpgrageScene"},
      {EventsEnum::IN_SETBATTLETEAMSCENE, "InSetBattleScene"},
      {EventsEnum::IN_ROOMSCENE, "InDormScene"},
  };
  for (const auto& [name, text] : names) EXPECT_EQ(name, text);
}

}  // namespace
}  // namespace velkars
