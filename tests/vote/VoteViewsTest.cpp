#include "model/GameDataCache.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/ItemsDataProxy.h"
#include "model/vote/Vote.h"
#include "tests/support/game/ScreenTest.h"
#include "vote/VoteScene.h"

namespace velkars {
namespace {

using VoteEnter = ScreenTest;

// The count buttons keep the count between one and what is owned, the plus button also under 9999.
TEST_F(VoteEnter, TheCountStaysWithinTheOwnedItemsAndThePlusButtonsCeiling) {
  constexpr char kDoll[] = "DOL1015", kItem[] = "IM6002";
  VoteCount count;
  count.Dollid = kDoll;
  count.ItemId = kItem;
  count.Counts = 70;
  GameDataCache::Instance().InitVoteDic({count});
  Doll* doll = model.DollData()->GetDollData(kDoll);
  ASSERT_NE(doll, nullptr);
  const auto pair = std::make_shared<TempDollWithArms>(doll, model.DollData()->GetArmsData(doll->BaseArmsID));

  const struct {
    int owned;
    std::vector<const char*> taps;
    std::string count, left;
    bool canVote;
  } cases[] = {
      {0, {}, "0", "0", false},
      {0, {"BtnAdd", "BtnMax"}, "0", "0", false},
      {1, {"BtnSub"}, "1", "1→0", true},
      {1, {"BtnAdd"}, "1", "1→0", true},
      {12000, {"BtnMax"}, "12000", "12000→0", true},
      {12000, {"BtnMax", "BtnSub"}, "11999", "12000→1", true},
      {12000, {"BtnMax", "BtnAdd"}, "9999", "12000→2001", true},
      {12000, {"BtnAdd", "BtnAdd", "BtnMin"}, "1", "12000→11999", true},
  };
  auto& pop = Open<VoteEnterPop>("Prefabs/VoteScene/VoteEnterPop");
  for (const auto& each : cases) {
    model.ItemData()->UseItem(kItem, model.ItemData()->Count(kItem));
    model.ItemData()->AddItem(kItem, each.owned);
    pop.OpenView(pair);
    StepFor(0.5f);
    for (const char* button : each.taps) {
      Tap(button);
      StepFor(0.5f);
    }
    EXPECT_EQ(The<Text>("TextCount")->GetText(), each.count) << each.owned << " " << each.taps.size();
    EXPECT_EQ(The<Text>("TextCountDes")->GetText(), each.left) << each.owned << " " << each.taps.size();
    EXPECT_EQ(The<Button>("BtnEnter")->IsInteractable(), each.canVote) << each.owned;
  }
  EXPECT_TRUE(TakeSent().empty());
}

class VoteRanking : public ScreenTest {
 protected:
  VoteInfoViewController& View() {
    auto& root = Open<VoteSceneController>("Scenes/VoteScene");
    root.ActityId = "VOTE001";
    VoteInfoViewController& view = *root.InfoView();
    view.OpenView();
    return view;
  }
  float TabHeight(const char* tab) { return The<Button>(tab)->GetNode()->AnchoredPosition().y; }
};

// The chosen tab sinks ten below the rest of its row, each row at its own heights.
TEST_F(VoteRanking, TheChosenTabSinksBelowTheRestOfItsRow) {
  VoteCount count;
  count.Dollid = "DOL1015";
  count.Counts = 70;
  GameDataCache::Instance().InitVoteDic({count});
  VoteInfoViewController& view = View();
  const struct {
    int type;
    const char *chosen, *other;
    float chosenHeight, otherHeight;
  } cases[] = {
      {6, "BtnSchool2", "BtnSchoolAll", 300, 310},
      {4, "BtnSchoolAll", "BtnSchool5", 300, 310},
      {0, "BtnAll", "BtnStar3", 290, 300},
      {3, "BtnStar3", "BtnStar1", 290, 300},
  };
  for (const auto& each : cases) {
    view.UpdateShowTopState(each.type);
    StepFor(0.5f);
    EXPECT_EQ(TabHeight(each.chosen), each.chosenHeight) << each.type;
    EXPECT_EQ(TabHeight(each.other), each.otherHeight) << each.type;
  }
}

}  // namespace
}  // namespace velkars
