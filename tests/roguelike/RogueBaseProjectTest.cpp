#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/map/RogueMapControl.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

// The research tree over the sample's map "RM1", which the map control holds as the map in play.
class BaseTree : public ScreenTest {
 protected:
  BaseTree()
      : map(Open<RogueMapControl>("Prefabs/RoguelikeScene/Roguelike_Map")),
        tree(Open<Roguelike_BaseProject>("Prefabs/RoguelikeScene/Roguelike_BaseProject")) {
    map.InitRogueMap();
    map.SelectMapId = "RM1";
    Record().Part = 20;
    Record().BuildingMaterial = 20;
    tree.Init();
  }

  RoguelikeMap& Record(const std::string& id = "RM1") { return *model.RoguelikeData()->GetRoguelikeMap(id); }

  Roguelike_BaseProject_ProjectItem& Node(const std::string& id) {
    for (const Ref<Roguelike_BaseProject_ProjectItem>& item : tree.ProjectList) {
      if (item->Project_Key == id) return *item;
    }
    throw std::runtime_error("no node " + id);
  }

  // The sprite slot of the node's plate: 8 locked, 9 open to research, 10 done.
  int Plate(const Roguelike_BaseProject_ProjectItem& item) const {
    for (size_t slot = 8; slot <= 10; ++slot) {
      if (item.BackGround->GetSprite() == item.UseSprite[slot]) return static_cast<int>(slot);
    }
    return -1;
  }

  int Mark(const Roguelike_BaseProject_ProjectItem& item, int department) const {
    for (size_t slot = 0; slot < 6; ++slot) {
      if (item.LockTip[department]->GetSprite() == item.UseSprite[slot]) return static_cast<int>(slot);
    }
    return -1;
  }

  RogueMapControl& map;
  Roguelike_BaseProject& tree;
};

TEST_F(BaseTree, ANodeIsLockedOpenOrDoneByItsPrerequisitesOnTheMap) {
  Roguelike_BaseProject_ProjectItem& invest = Node("SKU014");
  tree.UpdatePanel();
  EXPECT_EQ(Plate(invest), 8);
  EXPECT_EQ(Mark(invest, 0), 5);  // Its department is needed and locked.
  EXPECT_EQ(Mark(invest, 1), 4);
  EXPECT_TRUE(invest.LockMask->IsVisible());
  EXPECT_TRUE(invest.UnlockLine->IsActive());  // Nothing but the department is missing.

  Record().BaseProjectids = "[SKU001]";
  tree.UpdatePanel();
  EXPECT_EQ(Plate(invest), 9);
  EXPECT_EQ(Mark(invest, 0), 0);
  EXPECT_FALSE(invest.LockMask->IsVisible());
  EXPECT_TRUE(invest.UnlockTip->IsActive());
  EXPECT_FALSE(invest.UnlockOver->IsActive());

  Record().BaseProjectids = "[SKU001][SKU014]";
  tree.UpdatePanel();
  EXPECT_EQ(Plate(invest), 10);
  EXPECT_TRUE(invest.UnlockOver->IsActive());
  EXPECT_EQ(invest.Name->GetColor(), Color::Black());

  // The next one has its project but not its second department: the line shows, the node stays locked.
  Roguelike_BaseProject_ProjectItem& assault = Node("SKU015");
  EXPECT_TRUE(assault.UnlockLine->IsActive());
  EXPECT_EQ(Plate(assault), 8);
  EXPECT_EQ(Mark(assault, 3), 5);
}

TEST_F(BaseTree, ANodeReadsTheMapInPlayAtEachUpdateNotTheMapOfTheFirstOpening) {
  Record("RM1").BaseProjectids = "[SKU001]";
  tree.UpdatePanel();
  ASSERT_EQ(Plate(Node("SKU014")), 9);
  map.SelectMapId = "RM2";
  tree.UpdatePanel();
  EXPECT_EQ(Plate(Node("SKU014")), 8);
  EXPECT_EQ(tree.SDBM_Tip[0]->IsActive(), true);
}

TEST_F(BaseTree, TheInfoNamesWhatIsMissingAndTheRaisedCost) {
  // Both earlier projects locked, the department open: the message names the later of the two.
  Record().BaseProjectids = "[SKU002]";
  tree.UpdatePanel();
  tree.SelectProject(&Node("SKU020"));
  Roguelike_BaseProject_Info& info = *tree.MyInfo;
  EXPECT_TRUE(Contains(info.LockTipMessage, "工兵隊")) << info.LockTipMessage;
  EXPECT_TRUE(info.LockTipView->IsActive());
  EXPECT_EQ(info.UnLockButton->Background()->GetSprite(), info.UseSprite[3]);
  // Still tapped for its reason, its own dark caption greys with the disabled face.
  EXPECT_TRUE(info.UnLockButton->IsInteractable());
  EXPECT_EQ(info.UnLockButton->GetNode()->GetInChildren<Text>()->ShownColor(), Theme::GetColor("disabled"));

  // A locked department and an open project: the department is named, and its mark pulses.
  Record().BaseProjectids = "[SKU020]";
  tree.SelectProject(&Node("SKU011"));
  StepFor(0.5f);  // The panel swaps to the new project once it has faded out.
  EXPECT_TRUE(Contains(info.LockTipMessage, "広報部")) << info.LockTipMessage;
  EXPECT_TRUE(info.LockTip[2]->IsActive());
  EXPECT_FALSE(info.LockTip[0]->IsActive());

  // A department costs 6 parts and 3 more for each other one open: 12 here, of 11 held.
  Record().BaseProjectids = "[SKU002][SKU003]";
  Record().Part = 11;
  const RunPrice cost = ProjectCost(*model.RoguelikeData()->RoguelikeBaseProjectDic.at("SKU001"), Record());
  EXPECT_EQ(cost.resource, 0);
  EXPECT_EQ(cost.need, 12);
  EXPECT_EQ(cost.Text(), "<color=#FF0000>11</color>/12");
  Record().Part = 12;
  EXPECT_EQ(ProjectCost(*model.RoguelikeData()->RoguelikeBaseProjectDic.at("SKU001"), Record()).Text(), "12/12");

  // Everything met but the stock: the message is the resources'.
  Record().BaseProjectids = "[SKU001]";
  Record().BuildingMaterial = 4;
  tree.SelectProject(&Node("SKU014"));
  StepFor(0.5f);
  EXPECT_EQ(info.NeedRes_Count->GetText(), "<color=#FF0000>4</color>/5");
  EXPECT_TRUE(info.LockMask->IsVisible());
  EXPECT_FALSE(info.LockTipMessage.empty());
  // The cost wears the resource's own picture untinted, as the run's top bar and rewards show it.
  EXPECT_EQ(info.NeedRes_Icon->GetSprite(), rogue_base::ResourceIcon(1));
  EXPECT_EQ(info.NeedRes_Icon->ShownColor(), Color::White());
  EXPECT_EQ(tree.MyUnlockSDBM->NeedRes_Icon->ShownColor(), Color::White());
}

TEST_F(BaseTree, TappingTheSelectedNodeAgainDeselectsIt) {
  tree.UpdatePanel();
  Roguelike_BaseProject_ProjectItem& survey = Node("SKU005");
  tree.SelectProject(&survey);
  EXPECT_EQ(tree.Selected(), &survey);
  EXPECT_TRUE(tree.InfoShown());
  EXPECT_TRUE(tree.SelectEffect->GetNode()->IsActive());
  tree.SelectProject(&survey);
  EXPECT_EQ(tree.Selected(), nullptr);
  EXPECT_FALSE(tree.InfoShown());
  EXPECT_FALSE(tree.SelectEffect->GetNode()->IsActive());
}

TEST(ProjectName, IsCutAtADisplayWidthOfTwelveWithWideCharactersCountingTwo) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {
      {"地質調査", "地質調査"},
      {"超大型採掘機", "超大型採掘機"},
      {"一二三四五六七", "一二三四五六.."},
      {"ABCDEFGHIJKLM", "ABCDEFGHIJKL.."},
      {"AB一二三四五", "AB一二三四五"},
      {"AB一二三四五六", "AB一二三四五.."},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(CutProjectName(name), shown) << name;
}

}  // namespace
}  // namespace velkars
