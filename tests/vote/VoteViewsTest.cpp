/*
 * Checks the popup that picks how many votes to give a doll, and the ranking with its filter tabs.
 * In both, the vote counts go into GameDataCache before the screen opens. The popup is then worked
 * through real taps, while the ranking is switched by calling UpdateShowTopState with a tab's
 * type. Movements take time, so the moment at which a test reads a position or scale matters.
 */
#include "app/Shortcuts.h"
#include "engine/ui/Text.h"
#include "model/GameDataCache.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/items/ItemsDataProxy.h"
#include "model/vote/Vote.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/dolls/CharacterCard.h"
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

  // The second text shows the stock before and after the vote, or a plain 0 when nothing is owned.
  // The max button ignores the 9999 ceiling, so the plus button can lower the count: from 12000 it
  // drops to 9999, leaving 2001.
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
    // Emptying the stock first makes the added amount the exact total for this case.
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
  // The enter button is never tapped, and changing the count alone must send nothing.
  EXPECT_TRUE(TakeSent().empty());
}

class VoteRanking : public ScreenTest {
 protected:
  // The activity id is set on the scene before its ranking opens. Both tests fill the vote cache
  // before they call this.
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
  // Types 0 and 3 belong to the star row, 4 and 6 to the school row, where a school's number is
  // added to the type for all schools: 4 + 2 gives BtnSchool2. Heights grow upward, so the chosen
  // tab has the smaller one.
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

// Equal votes rank the greater doll id first, a tab ranks only its own dolls from the first medal on, and the first
// eleven ranks enter from aside.
TEST_F(VoteRanking, EqualVotesRankTheGreaterIdFirstAndATabRanksItsOwnDolls) {
  std::vector<std::string> ids;
  for (const auto& [id, doll] : Model().DollData()->DollDic) {
    // Dolls without base arms are left out, since schoolOf below dereferences the arms unchecked.
    if (Model().DollData()->GetArmsData(doll->BaseArmsID)) ids.push_back(id);
    if (ids.size() == 12) break;
  }
  ASSERT_EQ(ids.size(), 12u);
  std::vector<VoteCount> counts;
  for (size_t i = 0; i < ids.size(); ++i) {
    VoteCount count;
    count.Dollid = ids[i];
    // The first two tie at 100 and the rest fall from 88 to 79, so the tie is the one place where
    // the expected order can differ from that of ids.
    count.Counts = i < 2 ? 100 : 90 - static_cast<int>(i);
    counts.push_back(count);
  }
  GameDataCache::Instance().InitVoteDic(counts);
  std::vector<std::string> ranked = ids;
  if (ids[1] > ids[0]) std::swap(ranked[0], ranked[1]);
  VoteInfoViewController& view = View();
  Node* screen = view.GetNode();
  while (screen->Parent() != root) screen = screen->Parent();
  screen->SetSize(Vec2(1280, 1400));  // Room for every row.
  view.UpdateShowTopState(0);
  Step();
  // Sorting by Index gives rank order without relying on the order of the nodes in the tree.
  const auto cards = [&view] {
    std::vector<CharacterItemVote*> shown;
    for (auto* card : view.GetNode()->GetAllInChildren<CharacterItemVote>()) shown.push_back(card);
    std::ranges::sort(shown, {}, &CharacterItemVote::Index);
    return shown;
  };
  const auto dollOf = [](CharacterItemVote* card) {
    return card->GetNode()->GetInChildren<CharacterCard>()->DollWithArms->Doll->CharID;
  };
  std::vector<CharacterItemVote*> all = cards();
  ASSERT_EQ(all.size(), 12u);
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(dollOf(all[i]), ranked[i]) << i;
  EXPECT_EQ(all[3]->GetNode()->FindDeep("TextWei")->Require<Text>()->GetText(), CodeText("308", 4));
  EXPECT_TRUE(all[2]->GetNode()->FindDeep("ImageNum123")->IsActive());
  EXPECT_FALSE(all[3]->GetNode()->FindDeep("ImageNum123")->IsActive());
  // This must be read after the single Step above: a second later the entering cards have settled
  // at scale 1. Twelve dolls are the fewest that show both sides of the limit.
  EXPECT_EQ(all[10]->GetNode()->FindDeep("RectRoot")->LocalScale().x, 1.2f) << "rank 11 still enters";
  EXPECT_EQ(all[11]->GetNode()->FindDeep("RectRoot")->LocalScale().x, 1) << "rank 12 stands";
  StepFor(1);
  EXPECT_EQ(all[10]->GetNode()->FindDeep("RectRoot")->LocalScale().x, 1) << "and has entered";

  const auto schoolOf = [this](const std::string& id) {
    return model.DollData()->GetArmsData(model.DollData()->GetDollData(id)->BaseArmsID)->Nationality();
  };
  // Taking the school of a ranked doll ensures that the tab has at least one card, so all[0] below
  // exists.
  const int school = schoolOf(ranked[5]);
  std::vector<std::string> expected;
  // The copy keeps the order, so the tab is expected to follow the overall ranking with the other
  // schools taken out.
  std::ranges::copy_if(ranked, std::back_inserter(expected),
                       [&](const std::string& id) { return schoolOf(id) == school; });
  view.UpdateShowTopState(VoteInfoViewController::kSchoolAll + school);
  StepFor(1);
  all = cards();
  ASSERT_EQ(all.size(), expected.size());
  EXPECT_TRUE(all[0]->GetNode()->FindDeep("ImageNum123")->IsActive()) << "the tab's first wears the first medal";
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(dollOf(all[i]), expected[i]) << i;
}

}  // namespace
}  // namespace velkars
