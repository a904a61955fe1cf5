/*
 * Checks the arms preview of a doll: first the plain mapping from an arms ID to its stage, then
 * the opened popup, whose texts and cards are compared with what the sample model gives for the
 * same doll. The popup tests rely on DOL1001 having three arms and at least one combat skill, and
 * stop early if she has not.
 */
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "recruit/draw/PopPreCharInfo.h"
#include "tests/model/doll/DollRows.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The digits after the seventh character pick the stage: ARM100104 leaves 04, a first
// modification, and ARM100105 leaves 05, a second. Nothing left, as in ARM1001, or a third digit,
// as in ARM1001010, is an error.
TEST(PreCharInfo, TheArmsStageComesFromTheIdsEighthCharacterOn) {
  const std::pair<const char*, ArmsType> cases[] = {
      {"ARM100101", ArmsType::Prototype},     {"ARM100102", ArmsType::Modification1},
      {"ARM100104", ArmsType::Modification1}, {"ARM100105", ArmsType::Modification2},
      {"ARM100107", ArmsType::Modification2}, {"ARM100108", ArmsType::Error},
      {"ARM1001", ArmsType::Error},           {"ARM1001010", ArmsType::Error}};
  for (const auto& [id, type] : cases) EXPECT_EQ(PreInfoInChurchScene::GetArmsType(id), type) << id;
}

using PreCharInfoPop = ScreenTest;

// A button for each arms, 60 apart; a press shows that arms' values and brings the values tab back.
TEST_F(PreCharInfoPop, EachArmsButtonShowsItsOwnValues) {
  auto& pop = Open<PopPreCharInfo>("Prefabs/ChurchScene/PopPanel/PopPreCharInfo");
  pop.Open("DOL1001");
  Step();
  const Doll& doll = model.DollData()->getDolls("DOL1001");
  const std::vector<Arms*> arms = model.DollData()->GetAllArmsOnDoll("DOL1001");
  ASSERT_EQ(arms.size(), 3u);
  EXPECT_EQ(root->FindDeep("PreArm1")->AnchoredPosition().y, 54);
  EXPECT_EQ(The<Text>("TxtHp")->GetText(), AmountText(doll.getPreCharPoolDollInfo(arms[0]->ArmsID).Hp));
  Tap("TglSkillInfo");
  EXPECT_TRUE(root->FindDeep("TrfSkillInfoRoot")->IsActive());
  EXPECT_FALSE(root->FindDeep("TrfBaseInfoRoot")->IsActive());
  Tap("PreArm2");
  EXPECT_EQ(The<Text>("TxtName")->GetText(), arms[2]->ArmsName);
  EXPECT_EQ(The<Text>("TxtHp")->GetText(), AmountText(doll.getPreCharPoolDollInfo(arms[2]->ArmsID).Hp));
  EXPECT_TRUE(root->FindDeep("TrfBaseInfoRoot")->IsActive());
  EXPECT_FALSE(root->FindDeep("TrfSkillInfoRoot")->IsActive());
}

// The command skills show at the doll's top breakthrough; a doll that has none to make shows them at no level, as her
// stats give them.
TEST_F(PreCharInfoPop, ADollWithoutBreakthroughsShowsNoCommandSkills) {
  // Counts the cards on a newly opened popup, and steps after destroying it so that it is gone
  // before the next one.
  const auto cards = [&] {
    Node* screen = Open("Prefabs/ChurchScene/PopPanel/PopPreCharInfo");
    screen->GetInChildren<PopPreCharInfo>(Search::All)->Open("DOL1001");
    Step();
    const int count = screen->FindDeep("TrfSkillCardRoot")->ChildCount();
    screen->Destroy();
    Step();
    return count;
  };
  Doll& doll = model.DollData()->getDolls("DOL1001");
  ASSERT_FALSE(doll.CombatSkillList.empty());
  const int withCommandSkills = cards();
  // The doll is held by reference, so the popup opened next sees the upgrade that has no levels.
  doll.CharUpGrade.InstUpgrade(rows::Upgrade("charid: 'DOL1001', maxLevel: 0"));
  EXPECT_EQ(cards(), withCommandSkills - std::ssize(doll.CombatSkillList));
}

}  // namespace
}  // namespace velkars
