/*
 * Checks the plain rules for team placement, squad strength, job answers, skins and filters on
 * literal values, with no screen or map set up. The placement tests build a doll-to-point map with
 * TeamPoints, pass it with the Kinds lookup to the rules, and compare the resulting places or the
 * repacked map. The tests share no fixture and build their own inputs, so they don't depend on
 * running order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "roguelike/team/RoguelikeCard.h"
#include "roguelike/team/RoguelikeCharViewSortPop.h"
#include "roguelike/team/RoguelikeTeamRules.h"

namespace velkars {
namespace {

using namespace rogue_team;

// G dolls stand on the ground (1), S dolls in the sky (2); X is a doll that the run lacks.
KindOf Kinds() {
  // An empty result means the run has no such doll, which is different from either row and makes
  // Places stop.
  return [](const std::string& id) -> std::optional<int> {
    if (id.starts_with('X')) return std::nullopt;
    return id.starts_with('G') ? 1 : 2;
  };
}

// The order of the list matters: Places walks the map in insertion order, so moving a marked doll
// to the front changes the others' places.
CountMap TeamPoints(std::initializer_list<std::pair<const char*, int>> dolls) {
  CountMap team;
  for (const auto& [id, point] : dolls) team.Set(id, point);
  return team;
}

// Keyed by doll, not by place, so that two dolls given the same place both stay visible to the
// comparison.
std::map<std::string, int> PlaceOf(const rogue_team::Layout& layout) {
  std::map<std::string, int> places;
  for (const Placed& placed : layout.Dolls) places[placed.CharId] = placed.Place;
  return places;
}

TEST(RogueTeamRules, DollsFillTheirRowAndTheMarkedOneStandsLast) {
  // Sky dolls take places 0 to 3 and ground dolls 4 to 7, counted separately: G1 is listed second
  // but stands at 4, the first ground place. Point 1 marks the doll for its row's last place.
  const rogue_team::Layout full =
      Places(TeamPoints({{"S1", 0}, {"G1", 0}, {"S2", 0}, {"S3", 0}, {"S4", 1}, {"G2", 0}}), Kinds());
  EXPECT_EQ(PlaceOf(full),
            (std::map<std::string, int>{{"S1", 0}, {"S2", 1}, {"S3", 2}, {"S4", 3}, {"G1", 4}, {"G2", 5}}));
  EXPECT_EQ(full.Sky, 4);
  EXPECT_EQ(full.Ground, 2);
  EXPECT_TRUE(full.Complete);

  const rogue_team::Layout ground = Places(TeamPoints({{"G1", 0}, {"G2", 0}, {"G3", 0}, {"G4", 1}}), Kinds());
  EXPECT_EQ(PlaceOf(ground).at("G4"), 7);

  // A marked doll listed first: the panels count it towards the row's next place, the team list's marks do not.
  const CountMap early = TeamPoints({{"G4", 1}, {"G1", 0}, {"G2", 0}, {"G3", 0}});
  // G4 takes 7 by its mark yet still counts as one ground doll, so G1 gets 4 + 1 = 5 and G3 ends
  // on 7 too, sharing it with G4.
  EXPECT_EQ(PlaceOf(Places(early, Kinds())), (std::map<std::string, int>{{"G4", 7}, {"G1", 5}, {"G2", 6}, {"G3", 7}}));
  EXPECT_EQ(PlaceOf(Places(early, Kinds(), false)),
            (std::map<std::string, int>{{"G4", 7}, {"G1", 4}, {"G2", 5}, {"G3", 6}}));

  // A doll that the run lacks ends the walk; those before it keep their places.
  const rogue_team::Layout cut = Places(TeamPoints({{"G1", 0}, {"X1", 0}, {"S1", 0}}), Kinds());
  EXPECT_FALSE(cut.Complete);
  EXPECT_EQ(PlaceOf(cut), (std::map<std::string, int>{{"G1", 4}}));
}

TEST(RogueTeamRules, RemovingADollPacksTheRowsAgain) {
  // Without S2 the sky row has three dolls, so S4 is no longer fourth and its point drops from 1
  // to 0. The result lists the ground row before the sky row, although the input starts with the
  // sky.
  const CountMap left =
      WithoutDoll(TeamPoints({{"S1", 0}, {"S2", 0}, {"S3", 0}, {"S4", 1}, {"G1", 0}, {"G2", 0}}), "S2", Kinds());
  ASSERT_EQ(left.Keys(), (std::vector<std::string>{"G1", "G2", "S1", "S3", "S4"}));
  for (const auto& [id, point] : left) EXPECT_EQ(point, 0) << id;

  // A fourth doll of a row keeps its mark.
  const CountMap still =
      WithoutDoll(TeamPoints({{"G1", 0}, {"G2", 0}, {"G3", 0}, {"G4", 1}, {"S1", 0}}), "S1", Kinds());
  EXPECT_EQ(still.at("G4"), 1);
}

TEST(RogueTeamRules, TheStripWritesGroundBoxesFirstAndMarksTheFourthBox) {
  // The box number sets the mark, not the count of dolls: G3 is the second ground doll but sits in
  // box 4, so it gets point 1.
  const CountMap team = FromBoxes({{"G1", 1}, {"", 2}, {"G3", 4}}, {{"S1", 1}, {"S4", 4}});
  ASSERT_EQ(team.Keys(), (std::vector<std::string>{"G1", "G3", "S1", "S4"}));
  EXPECT_EQ(team.at("G3"), 1);
  EXPECT_EQ(team.at("S4"), 1);
  EXPECT_EQ(team.at("G1"), 0);
}

TEST(RogueTeamRules, SquadsAndMarks) {
  EXPECT_EQ(rogue_squad::FullStrength(10, 3), 3);
  EXPECT_EQ(rogue_squad::FullStrength(10, 0), 0);
  // A started unit counts as a whole one, whereas Fill keeps the fraction: 2.2 / 3 is 0.733, not 3
  // / 3.
  EXPECT_EQ(rogue_squad::Units(2.2f), 3);
  EXPECT_NEAR(rogue_squad::Fill(2.2f, 3), 0.733f, 0.001f);
  EXPECT_EQ(rogue_squad::HpColour(rogue_squad::Fill(2.2f, 3)), 1);
  EXPECT_EQ(rogue_squad::Fill(0, 0), 1);  // No full strength counts as full.
  struct Case {
    float fill;
    int sprite;
  } marks[] = {{0.29f, 5}, {0.3f, 6}, {0.99f, 6}, {1, 7}};
  // Both thresholds belong to the higher sprite: 0.3 already gives 6, and 7 needs a full 1.
  for (const Case& c : marks) EXPECT_EQ(MarkSprite(c.fill), c.sprite) << c.fill;
  // Tiers don't rise steadily with level: 6 gives 2, but 7 gives 1 again, like 4 and 5.
  for (const auto& [level, tier] : std::map<int, int>{{1, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {7, 1}}) {
    EXPECT_EQ(rogue_squad::Tier(level), tier) << level;
  }
}

TEST(RogueTeamRules, FiguresStandByTheirRowsCount) {
  struct Case {
    int dolls, index, order;
    Vec2 position;
  } cases[] = {{1, 3, 20, {-47.5f, 5}},   {2, 1, 20, {-34.9f, 35}}, {2, 2, 21, {-59.5f, -25}},
               {3, 3, 22, {-70.8f, -55}}, {4, 4, 23, {39.2f, 5}},   {4, 2, 21, {-47.5f, 5}}};
  // In rows of two or more the order is 19 plus the index, so index 3 gives 22; a lone doll gets
  // 20 even at index 3.
  for (const Case& c : cases) {
    const FigurePlace place = Figure(c.dolls, c.index);
    EXPECT_EQ(place.Order, c.order) << c.dolls << "/" << c.index;
    EXPECT_EQ(place.Position, c.position) << c.dolls << "/" << c.index;
  }
}

// Bars separate the jobs and commas the dolls within one job, so two jobs with no learners still
// give one bar, while a single job gives none.
TEST(RogueTeamRules, JobAnswersHaveAnEntryForEachJob) {
  EXPECT_EQ(JobAnswer(2, {{1, "CH_a"}}), "|CH_a");
  EXPECT_EQ(JobAnswer(2, {{0, "CH_a"}, {0, "CH_b"}, {1, "CH_c"}}), "CH_a,CH_b|CH_c");
  EXPECT_EQ(JobAnswer(2, {}), "|");
  EXPECT_EQ(JobAnswer(1, {}), "");
}

TEST(RogueTeamRules, OffersAndSkins) {
  const RoleOffer offer = ParseRoleOffer("2:CH_a,CH_b,CH_c");
  EXPECT_EQ(offer.Count, 2);
  EXPECT_EQ(offer.Ids, (std::vector<std::string>{"CH_a", "CH_b", "CH_c"}));
  EXPECT_TRUE(ParseRoleOffer("").Ids.empty());

  // The flag alone doesn't decide: SKIN0001 is shown with a false flag, SKIN0009 and SKIN0029 are
  // not. The result is in id order, not input order.
  const std::vector<SkinEntry> shown =
      ShownSkins({{"SKIN0029", false}, {"SKIN0019", true}, {"SKIN0001", false}, {"SKIN0009", false}});
  std::vector<std::string> ids;
  for (const SkinEntry& skin : shown) ids.push_back(skin.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"SKIN0001", "SKIN0019"}));
}

TEST(RogueTeamRules, FilterOptionsToggleAndFoldBackIntoAll) {
  struct Case {
    std::vector<int> before;
    int option, count;
    std::vector<int> after;
  } cases[] = {
      {{0}, 0, 7, {}},                                         // "All" while it is chosen empties the group.
      {{}, 0, 7, {0}},     {{0}, 2, 7, {2}}, {{2}, 2, 7, {}},  // The only option chosen leaves the group empty.
      {{1, 2}, 3, 3, {0}},                                     // The sky's last class turns back into "all".
      {{1}, 3, 4, {1, 3}},
  };
  // Option 0 stands for "all" and count is the number of the other options: with count 3, adding 3
  // to {1, 2} completes the set and folds it to {0}, while with count 4, {1, 3} stays as it is.
  for (const Case& c : cases) {
    // Choose edits the group in place, so it works on a copy.
    std::vector<int> group = c.before;
    Roguelike_CharView_SortPop::Choose(group, c.option, c.count);
    EXPECT_EQ(group, c.after) << c.option;
  }
}

}  // namespace
}  // namespace velkars
