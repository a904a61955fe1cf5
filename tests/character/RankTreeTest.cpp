#include <gtest/gtest.h>

#include "app/KeltoHelper.h"
#include "app/topbar/TopBarController.h"
#include "app/topbar/TopBarManager.h"
#include "character/CharacterSceneController.h"
#include "character/CharacterSceneMed.h"
#include "character/ranks/UpgradePanel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/doll/Arms.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGrade.h"
#include "resources/ResMgr.h"
#include "tests/character/CharacterSceneTest.h"

namespace velkars {
namespace {

using State = CharacterSceneState;

// セレン's base arms with a fresh tree, on the upgrade panel.
class RankTreePanel : public CharacterSceneTest {
 protected:
  RankTreePanel() {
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
  ~RankTreePanel() override {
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
TEST_F(RankTreePanel, APanelWithoutAMovieDrawsItsPagesAndReportsLoadedAtOnce) {
  panel->ScpMoviePlayer = nullptr;
  scene->isLoading = true;
  State::OpenUpState = OpenUpgradeState::NormalIn;
  panel->OpenView(arms->ArmsID, false);
  EXPECT_FALSE(scene->isLoading);
  EXPECT_EQ(ShownCards(), 6u);
  StepFor(1);
  EXPECT_FALSE(Blocks());
}

// A fresh opening forgets the node kept for reselection; a return to the panel keeps it.
TEST_F(RankTreePanel, AFreshOpeningForgetsTheKeptNodeAndAReturnKeepsIt) {
  panel->ScpMoviePlayer = nullptr;
  TopBarManager::Instance().SetTopBar(&Open<TopBarController>("Prefabs/Common/TopBar"));
  for (const auto& [state, kept] : std::vector<std::pair<OpenUpgradeState, std::string>>{
           {OpenUpgradeState::NormalIn, ""}, {OpenUpgradeState::JumpReturn, "U0001"}}) {
    State::OpenUpState = state;
    State::TmpUpgradeID = "U0001";
    scene->LoadPanel(CharacterUpgradeController::kName);
    EXPECT_EQ(State::TmpUpgradeID, kept) << static_cast<int>(state);
  }
  State::TmpUpgradeID.clear();
}

// A failed request after a rank-up leaves nothing to draw, and a page without cards has no show to end: both lower
// the mask that the request raised.
TEST_F(RankTreePanel, ADrawingOfNothingAndAPageWithoutCardsLowerTheMask) {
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

// The rank number takes a tens digit from 10 on, counted from the first page's rank; the arrows offer only the pages
// there are, and paging stops at either end.
TEST_F(RankTreePanel, TheRankNumberAndTheArrowsFollowThePageShown) {
  panel->ScpMoviePlayer = nullptr;
  State::OpenUpState = OpenUpgradeState::NormalIn;
  panel->OpenView(arms->ArmsID, false);
  StepFor(1);
  Upgrade_RankInfo& info = *panel->ScpUpgrade_RankInfo;
  const auto sprite = [](const Ref<Image>& image) {
    return image->GetSprite() ? image->GetSprite()->name : std::string();
  };
  const auto digit = [&](int n) {
    return ResMgr::GetIcon(fmt::format("UpgradeRankNum_{}{}", n, info.upgradeSkinID))->name;
  };
  ASSERT_NE(digit(0), digit(1));
  std::vector<RankTree> pages = GetArmsRankTreeData(arms->ArmsID);
  ASSERT_GE(pages.size(), 2u);
  const auto arrows = [&] { return std::pair(info.BtnLeft->IsVisible(), info.BtnRight->IsVisible()); };

  const struct {
    int firstRank;
    bool tens;
    int ten, unit;
  } numbers[] = {{3, false, 0, 3}, {9, false, 0, 9}, {10, true, 1, 0}};
  for (const auto& each : numbers) {
    for (size_t i = 0; i < pages.size(); ++i) pages[i].RankLevel = each.firstRank + static_cast<int>(i);
    info.SetData(pages);
    StepFor(1);
    EXPECT_EQ(info.NowRankIndex(), 1);
    EXPECT_EQ(info.ImgTen->IsVisible(), each.tens) << each.firstRank;
    if (each.tens) EXPECT_EQ(sprite(info.ImgTen), digit(each.ten));
    EXPECT_TRUE(info.ImgUnit->IsVisible());
    EXPECT_EQ(sprite(info.ImgUnit), digit(each.unit)) << each.firstRank;
  }
  EXPECT_EQ(arrows(), std::pair(false, true));
  for (size_t page = 2; page < pages.size(); ++page) {
    info.OnBtnRightClick();
    EXPECT_EQ(arrows(), std::pair(true, true)) << page;
  }
  info.OnBtnRightClick();
  EXPECT_EQ(info.NowRankIndex(), static_cast<int>(pages.size()));
  EXPECT_EQ(arrows(), std::pair(true, false));
  info.OnBtnRightClick();
  EXPECT_EQ(info.NowRankIndex(), static_cast<int>(pages.size()));

  // A tree of one page offers only the way back, which stays on it.
  pages.erase(pages.begin() + 1, pages.end());
  info.SetData(pages);
  StepFor(1);
  EXPECT_EQ(arrows(), std::pair(true, false));
  info.OnBtnLeftClick();
  EXPECT_EQ(info.NowRankIndex(), 1);
}

TEST_F(RankTreePanel, ALineTurnsTowardsTheNodeThatNeedsItsStart) {
  auto& line = Open<Upgrade_Line>("Prefabs/CharacterScene/CharacterUpgradePanel/Upgrade_Line");
  struct Case {
    glm::vec2 end;
    float angle;
  };
  for (const Case& test : {Case{{10, 0}, 0}, {{-10, 0}, -180}, {{0, 10}, 90}, {{0, -10}, -90}, {{10, 10}, 45}}) {
    line.SetLine({0, 0}, test.end, true);
    EXPECT_NEAR(line.ImgLine->GetNode()->LocalEuler().z, test.angle, 0.01f) << test.end.x << "," << test.end.y;
    EXPECT_NEAR(line.ImgLine->GetNode()->Width(), std::hypot(test.end.x, test.end.y), 0.01f);
  }
}

// A multi-level node counts its levels on a page, in white until its top and in green there; others never count.
TEST_F(RankTreePanel, OnlyAnOpenMultiLevelNodeOnAPageCountsItsLevels) {
  panel->ScpMoviePlayer = nullptr;
  State::OpenUpState = OpenUpgradeState::NormalIn;
  panel->OpenView(arms->ArmsID, false);
  const auto card = [&](int number) -> Upgrade_Card& {
    const std::string id = fmt::format("U{}{:02}", arms->ArmsID.substr(3), number);
    for (const auto& page : panel->ScpUpgrade_RankInfo->listRankTreeCtr) {
      for (const auto& each : page->Cards()) {
        if (each->Data().UpData->ID == id) return *each;
      }
    }
    throw std::runtime_error("no card " + id);
  };
  // Node 1 has three levels and is open; node 2 is locked; node 3 has one level.
  EXPECT_TRUE(card(1).TxtProgress->IsVisible());
  EXPECT_EQ(card(1).TxtProgress->GetText(), "0/3");
  EXPECT_EQ(card(1).TxtProgress->GetColor(), KeltoHelper::HexToColor(Upgrade_Card::hexColorWhite));
  EXPECT_FALSE(card(2).TxtProgress->IsVisible());
  EXPECT_TRUE(card(2).ImgLocked->IsVisible());
  UpGrade& first = *card(1).Data().UpData;
  first.SetLv(first.MaxLv);
  card(1).RefreshData(UpgradeDataEx(first, card(1).Data().DollData, arms, first.Point), card(1).treeCtr.Get());
  EXPECT_EQ(card(1).TxtProgress->GetText(), "3/3");
  EXPECT_EQ(card(1).TxtProgress->GetColor(), KeltoHelper::HexToColor(Upgrade_Card::hexGreen));
  EXPECT_TRUE(card(1).ImgCompleteSign->IsVisible());
  first.SetLv(-1);
  arms->ApplyNodeLevels();
  EXPECT_FALSE(card(3).TxtProgress->IsVisible());
}

// A description taller than its window pages down and back up; a short one has no paging at all.
TEST_F(RankTreePanel, ALongDescriptionPagesThroughItsWindow) {
  panel->ScpMoviePlayer = nullptr;
  State::OpenUpState = OpenUpgradeState::NormalIn;
  panel->OpenView(arms->ArmsID, false);
  StepFor(1);
  Upgrade_InfoHalf& half = *panel->ScpUpgrade_Info->ScpAtbInfo;
  EXPECT_FALSE(half.BtnDecDown->IsVisible());
  EXPECT_FALSE(half.BtnDecUp->IsVisible());

  UpGrade& node = *panel->ScpUpgrade_Info->tmpUpdata->UpData;
  const std::string kept = node.Dec;
  node.Dec = "長い説明の一行目。\n二行目。\n三行目。\n四行目。\n五行目。\n六行目。";
  panel->ScpUpgrade_Info->SetData(*panel->ScpUpgrade_Info->tmpUpdata, panel->ScpUpgrade_Info->tmpCard.Get());
  StepFor(1);
  EXPECT_TRUE(half.BtnDecDown->IsVisible());
  EXPECT_FALSE(half.BtnDecUp->IsVisible());
  half.BtnDecDown->Clicked();
  StepFor(1);
  EXPECT_TRUE(half.BtnDecUp->IsVisible());
  half.BtnDecUp->Clicked();
  StepFor(1);
  EXPECT_FALSE(half.BtnDecUp->IsVisible());
  EXPECT_NEAR(half.RtfDec->AnchoredPosition().y, half.DecTop, 0.01f);

  // Past the threshold but within a taller window it is still one page, and a page down is offered.
  half.RtfDecMask->SetSize({half.RtfDecMask->Width(), 400});
  node.Dec = "長い説明の一行目。\n二行目。\n三行目。\n四行目。";
  panel->ScpUpgrade_Info->SetData(*panel->ScpUpgrade_Info->tmpUpdata, panel->ScpUpgrade_Info->tmpCard.Get());
  StepFor(1);
  ASSERT_GT(half.RtfDec->Height(), half.DecThreshold);
  ASSERT_LT(half.RtfDec->Height(), 400);
  EXPECT_EQ(half.decCount, 1);
  EXPECT_TRUE(half.BtnDecDown->IsVisible());
  EXPECT_FALSE(half.BtnDecUp->IsVisible());
  node.Dec = kept;
}

}  // namespace
}  // namespace velkars
