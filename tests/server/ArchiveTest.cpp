/*
 * Plays the archive's requests against a veteran account: reading stories, drawing from prize
 * boxes, hanging keepsakes and opening diary pages. Each test sends requests in the order a player
 * would, mixes in ones that must be refused with a given code, and then reads the state back
 * through a separate request or a new login.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using Archive = ServerTest;

// An item without a row in the login answer counts as 0, so a caller can compare amounts without
// checking that the row exists.
int Held(const Json& login, std::string_view itemId) {
  for (const Json& row : login["useritems"].Items()) {
    if (row.Text("itemid") == itemId) return row.Int("number");
  }
  return 0;
}

// Reading STS0101 is what opens STS0102, so the two successful requests cannot change places. The
// battles stay out of the answer even after both stories are read, until the unlock request adds
// all three at once.
TEST_F(Archive, StoriesOpenInTheirOrderAndBattlesOnlyWhenAsked) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(CodeOf("story/unlockStoryAvg", "cid=STC1&aid=STS0102"), "904");  // Its story before is not read.
  EXPECT_EQ(CodeOf("story/unlockStoryAvg", "cid=STC2&aid=STS0101"), "902");
  ASSERT_EQ(CodeOf("story/unlockStoryAvg", "cid=STC1&aid=STS0101"), "1");
  ASSERT_EQ(CodeOf("story/unlockStoryAvg", "cid=STC1&aid=STS0102"), "1");
  EXPECT_EQ(CodeOf("story/unlockStoryAvg", "cid=STC1&aid=STS0103"), "904");  // Its battle is not won.
  Json info = Ask("story/info");
  EXPECT_EQ(info["userStoryAVGS"][0].Text(), "STS0101,STS0102");
  EXPECT_TRUE(info["userCampaignEvents"].empty());
  ASSERT_EQ(CodeOf("story/unlockUserStoryCollectionCampaignEvents"), "1");
  info = Ask("story/info");
  ASSERT_EQ(info["userCampaignEvents"].size(), 3u);
  EXPECT_EQ(info["userCampaignEvents"][0].Text("eventid"), "STE0101");
}

TEST_F(Archive, DrawsCostTheBoxItemTakeFromTheStockAndOpenTheNextBoxWithTheGoal) {
  const Json login = SignIn(AccountKind::Veteran);
  const int held = Held(login, "IM6101");
  // Ten draws cost 30, three for each. Having that much in hand also keeps the refusals below from
  // being about the price.
  ASSERT_GE(held, 30);
  EXPECT_EQ(CodeOf("story/storyCollectionGachaBox", "gid=STB2&n=1"), "104");   // Closed until its goal.
  EXPECT_EQ(CodeOf("story/storyCollectionGachaBox", "gid=STB1&n=11"), "105");  // Only ten are in it.
  const Json draw = Ask("story/storyCollectionGachaBox", "gid=STB1&n=10");
  ASSERT_EQ(draw.Text("code"), "1");
  // One count for each prize, and 1 + 3 + 6 is the whole box of ten. The refused draw of 11 has
  // taken nothing from it.
  EXPECT_EQ(draw["userGachabox"].Text("rewardCount"), "[1,3,6]");
  EXPECT_EQ(draw["userGachabox"].Int("nowCount"), 10);
  // The settlement holds the prizes only; the cost is the client's to take.
  for (const Json& item : draw["settlement"]["userItems"].Items()) EXPECT_NE(item.Text("itemid"), "IM6101");
  EXPECT_EQ(CodeOf("story/storyCollectionGachaBox", "gid=STB1&n=1"), "105");
  const Json info = Ask("story/info");
  ASSERT_EQ(info["userGachaboxes"].size(), 4u);  // Its own, the one it opened, and the first of the others.
  EXPECT_EQ(info["userGachaboxes"][1].Text("gachaID"), "STB2");
  // The draw's answer leaves the cost out, so only a new login shows that the server has taken it.
  EXPECT_EQ(Held(LogIn(), "IM6101"), held - 30);
}

// Three refusals are kept apart: 903 for a keepsake that is not held, 902 for an item that is no
// keepsake, and 904 for one that already hangs.
TEST_F(Archive, AKeepsakeIsHungOnceAndOnlyWhenHeld) {
  SignIn(AccountKind::Veteran);
  EXPECT_EQ(CodeOf("friend/openCollection", "itemid=ICL012"), "903");  // The last is not held.
  EXPECT_EQ(CodeOf("friend/openCollection", "itemid=IT0001"), "902");
  const Json opened = Ask("friend/openCollection", "itemid=ICL003");
  ASSERT_EQ(opened.Text("code"), "1");
  ASSERT_EQ(opened["userCollections"].size(), 1u);
  EXPECT_EQ(opened["userCollections"][0].Text("itemId"), "ICL003");
  EXPECT_EQ(CodeOf("friend/openCollection", "itemid=ICL003"), "904");
}

TEST_F(Archive, ADiaryPageStaysReadOnceItHasBeenOpened) {
  SignIn(AccountKind::Veteran);
  const auto state = [this](std::string_view id) {
    const Json reply = Ask("myroom/getUserMyroomDiarys");
    for (const Json& row : reply["usermyroomdiarys"].Items()) {
      if (row.Text("myroomDiaryid") == id) return row.Int("state");
    }
    // A missing page must not look like a read one, whose state is 0.
    return -1;
  };
  EXPECT_EQ(state("106"), 1);
  ASSERT_EQ(CodeOf("myroom/updateNewSign", "i=106"), "1");
  EXPECT_EQ(state("106"), 0);
  EXPECT_EQ(CodeOf("myroom/updateNewSign", "i=999"), "902");
}

}  // namespace
}  // namespace velkars::standin
