#include <gtest/gtest.h>

#include "base/tactical/TacticalRules.h"
#include "base/tactical/TacticalViews.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "model/BaseDataLibrary.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/skill/Job.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

TEST(TacticalRules, StatLinesHeightsArrowsAndReplyCosts) {
  Job job;
  job.PowerAGRate = 0.1f;
  job.ArmorRate = -0.15f;
  job.Hit = 4;
  job.TargetWeight = -1;
  job.Critical = 5;
  const std::vector<JobStatLine> lines = JobStatLines(job);
  ASSERT_EQ(lines.size(), 5u);
  const std::tuple<const char*, const char*, bool> expected[] = {{"PowerGround", "+10%", true},
                                                                 {"Armor", "-15%", false},
                                                                 {"Hit", "+4", true},
                                                                 {"TargetWeight", "-1", false},
                                                                 {"Critical", "+5%", true}};
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& [row, value, gain] = expected[i];
    EXPECT_EQ(lines[i].row, row);
    EXPECT_EQ(lines[i].value, value) << row;
    EXPECT_EQ(lines[i].isGain, gain) << row;
  }

  const std::pair<size_t, float> heights[] = {{0, 33}, {3, 33}, {4, 66}, {5, 66}, {7, 99}};
  for (const auto& [count, height] : heights) EXPECT_EQ(JobStatHeight(count), height) << count;

  EXPECT_FALSE(JobListArrows(4, 0).first || JobListArrows(4, 0).second);
  EXPECT_FALSE(JobListArrows(5, 0).first);
  EXPECT_TRUE(JobListArrows(5, 0).second);
  EXPECT_TRUE(JobListArrows(5, 136).first);
  EXPECT_FALSE(JobListArrows(5, 136).second);
  // A taller view: at the end of seven rows only the up arrow is left, and what it shows at once has none.
  EXPECT_TRUE(JobListArrows(7, 0, 608).second);
  EXPECT_TRUE(JobListArrows(7, 344, 608).first);
  EXPECT_FALSE(JobListArrows(7, 344, 608).second);
  EXPECT_FALSE(JobListArrows(4, 0, 608).first || JobListArrows(4, 0, 608).second);
  EXPECT_FALSE(SkillStripArrows(5, 0).second);
  EXPECT_TRUE(SkillStripArrows(7, 0).second);

  // Fewer than seven amounts take nothing of the rest.
  EXPECT_EQ(ParseJobCost("10,0,500"), (std::array<int, 7>{10, 0, 500, 0, 0, 0, 0}));
  EXPECT_EQ(ParseJobCost(""), (std::array<int, 7>{}));
  const auto items = ParseJobItemCost("IM1001_10&IM1004_2");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], (std::pair<std::string, int>{"IM1004", 2}));
  EXPECT_TRUE(ParseJobItemCost("").empty());
}

class TacticalTest : public ScreenTest {
 protected:
  TacticalTest() { scene_ = &Open<TacticalSceneController>("Scenes/TacticalScene"); }

  TacticalSceneController* scene_ = nullptr;
};

// One short cost marks the row as out of reach: red, listed first, and no promote button.
TEST_F(TacticalTest, ARowLeadsWithWhatThePlayerLacks) {
  Job job = *BaseDataLibrary::Instance().JobDic.at(Job::Key(1, 1));
  job.GoldCost = {0, 0, 2000, 0, 0, 0, 0};
  job.ItemCost = {};
  job.ItemCost.Set("IM1001", 10);
  job.ItemCost.Set("NOSUCHITEM", 1);
  PlayerDataProxy& player = *model.PlayerData();
  player.GoldCount = 5000;
  Item& plates = *model.ItemData()->GetItem("IM1001");
  plates.NowNum = 10;

  auto& row = Open<TacticalJobItem>("Prefabs/TacticalScene/TacticalJobItem");
  row.SetInfo(job, false);
  EXPECT_TRUE(row.CanUpgrade());
  EXPECT_EQ(row.GetNode()->Require("ImageScrollRect/TrfItemGroup")->ChildCount(), 2)
      << "an item that the table lacks gets no box";

  plates.NowNum = 9;
  row.SetInfo(job, false);
  StepFor(1);
  EXPECT_FALSE(row.CanUpgrade());
  EXPECT_FALSE(The<Button>("BtnUpgrade")->GetNode()->IsActive());
  EXPECT_TRUE(row.GetNode()->Require("TrfUnUpgrade")->IsActive());
  const ItemSmallBox& first =
      *row.GetNode()->Require("ImageScrollRect/TrfItemGroup")->Child(0)->Require<ItemSmallBox>();
  EXPECT_EQ(first.ItemData, &plates);
  EXPECT_EQ(first.TextCount->GetColor(), (Color{1, 0, 0, 1}));

  // The promotion it opens looks unavailable, its caption greyed, yet still takes the tap that says what is short.
  TacticalUpgradePop& pop = *scene_->GetTacticalUpgradePop();
  pop.OpenView(job, row.CanUpgrade());
  StepFor(1);
  auto& promote = *pop.GetNode()->FindDeep("BtnUpgrade")->Require<Button>();
  EXPECT_TRUE(promote.IsInteractable());
  EXPECT_EQ(promote.Label()->ShownColor(), Theme::GetColor("disabled"));
}

// A stat's value stands beside its own label, well clear of the next stat's label, in the job's details and in the
// promotion alike, so that "+10%" is not read as part of the stat after it.
TEST_F(TacticalTest, EachStatValueKeepsToItsOwnLabel) {
  const Job& job = *BaseDataLibrary::Instance().JobDic.at(Job::Key(1, 1));
  scene_->GetTacticalInfoPop()->OpenView(job);
  scene_->GetTacticalUpgradePop()->OpenView(job, true);
  StepFor(1);
  for (const char* grid : {"Stats", "Stats1", "Stats2"}) {
    std::vector<const Node*> shown;
    for (const Node* cell : scene_->GetNode()->FindDeep(grid)->Children()) {
      if (cell->IsActive()) shown.push_back(cell);
    }
    ASSERT_GE(shown.size(), 2u) << grid;
    for (size_t i = 0; i + 1 < shown.size(); ++i) {
      const Rect label = Canvas::ScreenRect(*shown[i]->Require("Label"));
      const Rect value = Canvas::ScreenRect(*shown[i]->Require("Value"));
      const Rect next = Canvas::ScreenRect(*shown[i + 1]->Require("Label"));
      if (next.y != label.y) continue;
      EXPECT_LT(2 * (value.x - label.Max().x), next.x - value.Max().x) << grid << " " << shown[i]->Name();
    }
  }
}

}  // namespace
}  // namespace velkars
