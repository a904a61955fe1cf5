#include <gtest/gtest.h>

#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/ranks/UpgradePanel.h"
#include "engine/ui/Image.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGrade.h"
#include "tests/character/CharacterSceneTest.h"

namespace velkars {
namespace {

using State = CharacterSceneState;

// セレン's base arms with a fresh tree, on the upgrade panel.
class RankTree : public CharacterSceneTest {
 protected:
  RankTree() {
    Doll& doll = *model.DollData()->GetDollData("DOL1001");
    doll.State = 1;
    doll.Lv = 60;
    doll.NowArmsID = doll.BaseArmsID;
    arms = &model.DollData()->RequireArms(doll.BaseArmsID);
    arms->IsUnlock = true;
    arms->ValuedUpGrades.clear();
    for (UpgradeDataEx& node : GetArmsUpgradeData(arms->ArmsID)) node.UpData->SetLv(-1);
    arms->UpdateNowRankLevel();
    arms->ApplyNodeLevels();
    State::CurArmsID = arms->ArmsID;
    panel = scene->PanelAt<CharacterUpgradeController>(CharacterUpgradeController::kName,
                                                       "CharacterUpgradePanel/UpgradePanel");
  }
  ~RankTree() override {
    State::CurArmsID.clear();
    State::OpenUpState = OpenUpgradeState::NONE;
  }

  size_t ShownCards() const {
    size_t count = 0;
    for (const auto& page : panel->ScpUpgrade_RankInfo->listRankTreeCtr) count += page->Cards().size();
    return count;
  }

  bool Blocks() const { return panel->ImgMask->raycastTarget.value_or(true); }

  Arms* arms = nullptr;
  Ref<CharacterUpgradeController> panel;
};

// Without a movie player there is no movie to wait for: the pages are drawn and the panel takes input at once.
TEST_F(RankTree, APanelWithoutAMovieDrawsItsPagesAndReportsLoadedAtOnce) {
  panel->ScpMoviePlayer = nullptr;
  scene->isLoading = true;
  State::OpenUpState = OpenUpgradeState::NormalIn;
  panel->OpenView(arms->ArmsID, false);
  EXPECT_FALSE(scene->isLoading);
  EXPECT_EQ(ShownCards(), 6u);
  StepFor(1);
  EXPECT_FALSE(Blocks());
}

// A failed request after a rank-up leaves nothing to draw, and a page without cards has no show to end: both lower
// the mask that the request raised.
TEST_F(RankTree, ADrawingOfNothingAndAPageWithoutCardsLowerTheMask) {
  panel->ScpMoviePlayer = nullptr;
  State::OpenUpState = OpenUpgradeState::NormalIn;
  panel->OpenView(arms->ArmsID, false);
  StepFor(1);
  State::OpenUpState = OpenUpgradeState::NONE;
  panel->RaiseMask();
  panel->Reset2Show(arms->ArmsID);
  EXPECT_FALSE(Blocks());

  // Without prerequisites the first page shows no node.
  std::vector<std::pair<UpGrade*, NodeLevels>> kept;
  for (UpgradeDataEx& node : GetArmsUpgradeData(arms->ArmsID)) {
    if (node.UpData->RankLevel != 1) continue;
    kept.emplace_back(node.UpData, node.UpData->UpgradeFrontReq);
    node.UpData->UpgradeFrontReq.clear();
  }
  State::OpenUpState = OpenUpgradeState::NormalIn;
  panel->RaiseMask();
  panel->Reset2Show(arms->ArmsID);
  EXPECT_TRUE(panel->ScpUpgrade_RankInfo->listRankTreeCtr.front()->Cards().empty());
  EXPECT_FALSE(Blocks());
  for (auto& [node, front] : kept) node->UpgradeFrontReq = front;
}

}  // namespace
}  // namespace velkars
