/*
 * Checks the rules that change a list of buffs in place: adding within a group, dispelling by
 * effect and ageing by round. Each test makes several calls on one list, so every step starts from
 * what the last one left.
 */
#include "battle/field/BuffRules.h"

#include <gtest/gtest.h>

namespace velkars {
namespace {

using Names = std::vector<std::string>;

Names BuffIds(const std::vector<Buff>& list) {
  Names ids;
  for (const Buff& buff : list) ids.push_back(buff.buffid);
  return ids;
}

Buff WithEffects(std::string id, int type, Names effects) {
  return {
      .buffid = id, .buffName = effects, .effectType = effects, .type = type, .icon = effects, .effectValue = effects};
}

TEST(BuffRules, AGroupKeepsOnlyItsHighestLevel) {
  const auto grouped = [](std::string id, int group, int level) {
    return Buff{.buffid = id, .groupid = group, .grouplevel = level};
  };
  std::vector<Buff> list{grouped("low", 5, 1), grouped("high", 5, 3), grouped("loose", 0, 9)};
  // Level 2 meets level 3: the newcomer is dropped, and low goes too. Group 0 is no group, so
  // loose stays.
  buffs::Add(list, grouped("middle", 5, 2));
  EXPECT_EQ(BuffIds(list), (Names{"high", "loose"}));
  // An equal level replaces the holder and goes to the end.
  buffs::Add(list, grouped("equal", 5, 3));
  buffs::Add(list, grouped("loose too", 0, 0));
  EXPECT_EQ(BuffIds(list), (Names{"loose", "equal", "loose too"}));
}

TEST(BuffRules, ADispelTakesTheNewestOfItsTypeThatMayBeDispelled) {
  std::vector<Buff> list{WithEffects("old", 2, {"stun"}), WithEffects("mixed", 2, {"stun", "hit"}),
                         WithEffects("helpful", 1, {"stun"}), WithEffects("lasting", 2, {"stun"})};
  list.back().dispelable = 1;

  // One stun of type 2: lasting is skipped for its dispelable of 1, so mixed loses its stun but
  // stays for its hit.
  buffs::Dispel(list, {.dispelValue = {"stun_2_1"}});
  ASSERT_EQ(BuffIds(list), (Names{"old", "mixed", "helpful", "lasting"}));
  EXPECT_EQ(list[1].effectValue, Names{"hit"});
  buffs::Dispel(list, {.dispelValue = {"stun_2_5"}});
  EXPECT_EQ(BuffIds(list), (Names{"mixed", "helpful", "lasting"}));
  // A count of 0 takes nothing, so helpful stays.
  buffs::Dispel(list, {.dispelValue = {"allEffect_2_3", "allEffect_1_0"}});
  EXPECT_EQ(BuffIds(list), (Names{"helpful", "lasting"}));
}

TEST(BuffRules, BuffsAgeUnlessPermanent) {
  std::vector<Buff> list{
      {.buffid = "last round", .time = 1}, {.buffid = "two", .time = 2}, {.buffid = "ever", .time = 99}};
  buffs::Age(list);
  EXPECT_EQ(BuffIds(list), (Names{"two", "ever"}));
  for (int round = 0; round < 100; ++round) buffs::Age(list);
  EXPECT_EQ(BuffIds(list), Names{"ever"});
}

}  // namespace
}  // namespace velkars
