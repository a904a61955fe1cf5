/*
 * Casts votes through the server's request interface and checks the replies against the account's
 * item holding. Each test signs in first, notes the state it starts from and compares later
 * replies with that, so the sample counts are not written into the expectations. Votes go in
 * through vote/doVote and are read back from the listing, the voter's history, the ranking and the
 * quests.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

using VoteServer = ServerTest;

// Scans the listing for the doll's row. A doll that is not listed records a failure and gives -1,
// so the test runs on to its other checks instead of throwing.
int64_t CountOf(const Json& sorted, std::string_view dollId) {
  for (const Json& row : sorted["data"].Items()) {
    if (row.Text("charId") == dollId) return row.Long("count");
  }
  ADD_FAILURE() << dollId << " is not listed";
  return -1;
}

TEST_F(VoteServer, AVoteRaisesTheTotalSpendsTheItemAndIsKeptAsTheVotersOwn) {
  SignIn(AccountKind::Veteran);
  const Json before = Ask("vote/sortByVote", "vi=VOTE001");
  ASSERT_EQ(before.Text("code"), "1");
  EXPECT_FALSE(before.Has("quests"));
  const Json& first = before["data"].Items().at(0);
  EXPECT_FALSE(first.Has("groupId"));
  EXPECT_EQ(first.Text("itemId"), "IM6002");
  std::vector<int64_t> counts;
  for (const Json& row : before["data"].Items()) counts.push_back(row.Long("count"));
  EXPECT_TRUE(std::ranges::is_sorted(counts, std::greater{}));

  int items = 0;
  WithAccount([&](Account& account) { items = account.ItemCount("IM6002"); });
  ASSERT_EQ(CodeOf("vote/doVote", "vi=VOTE001&ci=DOL1010&num=7"), "1");
  ASSERT_EQ(CodeOf("vote/doVote", "vi=VOTE001&ci=DOL1010&num=3"), "1");
  // 7 and 3 votes add 10 to the count listed before them.
  EXPECT_EQ(CountOf(Ask("vote/sortByVote", "vi=VOTE001"), "DOL1010"), CountOf(before, "DOL1010") + 10);
  WithAccount([&](Account& account) { EXPECT_EQ(account.ItemCount("IM6002"), items - 10); });

  const Json history = Ask("vote/getUserVoteInfo", "vi=VOTE001");
  // Both votes went to the same doll, so the history merges them into one row of 10 rather than
  // rows of 7 and 3.
  ASSERT_EQ(history["uservote"].Items().size(), 1u);
  EXPECT_EQ(history["uservote"].Items()[0].Text("charId"), "DOL1010");
  EXPECT_EQ(history["uservote"].Items()[0].Long("count"), 10);
  EXPECT_TRUE(Ask("vote/getUserVoteInfo", "vi=MVOTE001")["uservote"].Items().empty());

  const Json ranking = Ask("vote/getSelfVoteRank", "vi=VOTE001");
  const auto& voters = ranking["data"].Items();
  // The ranking may hold other voters too, so the check looks for the signed-in user's row
  // anywhere in it.
  EXPECT_TRUE(std::ranges::any_of(
      voters, [&](const Json& voter) { return voter.Int("userId") == uid && voter.Long("totalNum") == 10; }));
}

TEST_F(VoteServer, RefusesWhatCannotBeVoted) {
  SignIn(AccountKind::Veteran);
  int items = 0;
  WithAccount([&](Account& account) { items = account.ItemCount("IM6002"); });
  // The last form asks for one vote more than the items held, the smallest number that must fail
  // for want of items. The count after the loop shows that no refusal spent any.
  const struct {
    std::string form, code;
  } cases[] = {
      {"vi=NOPE&ci=DOL1010&num=1", kUnknownId},
      {"vi=VOTE001&ci=DOL9999&num=1", kUnknownId},
      {"vi=VOTE001&ci=DOL1010&num=0", kBadRequest},
      {fmt::format("vi=VOTE001&ci=DOL1010&num={}", items + 1), kNotEnough},
  };
  for (const auto& each : cases) EXPECT_EQ(CodeOf("vote/doVote", each.form), each.code) << each.form;
  WithAccount([&](Account& account) { EXPECT_EQ(account.ItemCount("IM6002"), items); });
}

TEST_F(VoteServer, TheMonsterVoteSendsGroupsMarksAndMilestonesOfTheDistanceOfAllVotes) {
  SignIn(AccountKind::Veteran);
  const Json info = Ask("vote/sortByVote", "vi=MVOTE001");
  int64_t total = 0;
  for (const Json& row : info["data"].Items()) {
    EXPECT_FALSE(row.Text("groupId").empty());
    total += row.Long("count");
  }
  EXPECT_EQ(info.Text("mark"), "");
  // Every boss stands past its first story point; the first milestone is reached already.
  ASSERT_GT(total, 800);
  // A reached milestone shows its own limit, as 800/800, so the running total can be read from the
  // second one only while it is below 1500.
  ASSERT_LT(total, 1500);
  EXPECT_EQ(info.Text("red"), "1");
  ASSERT_EQ(info["quests"].Items().size(), 4u);
  EXPECT_EQ(info["quests"].Items()[0].Text("completeDetail"), "800/800");
  EXPECT_EQ(info["quests"].Items()[1].Text("completeDetail"), fmt::format("{}/1500", total));

  ASSERT_EQ(CodeOf("vote/doVote", "vi=MVOTE001&ci=DOL2003&num=3"), "1");
  // The plain vote's quests do not count the monster vote's votes; the monster vote's own quests do.
  ASSERT_EQ(CodeOf("vote/doVote", "vi=VOTE001&ci=DOL1010&num=1"), "1");
  const Json after = Ask("vote/sortByVote", "vi=MVOTE001");
  EXPECT_EQ(after["quests"].Items()[1].Text("completeDetail"), fmt::format("{}/1500", total + 3));
  EXPECT_EQ(Ask("quests/questsData", "qw=4&qt=5002")["userquests"].Items()[0].Text("completeDetail"), "3/3");
  const Json plain = Ask("quests/questsData", "qw=4&qt=5001");
  EXPECT_EQ(plain["userquests"].Items()[0].Text("completeDetail"), "1/5");

  // The marks are sent as a whole list with a leading comma. Once MVVG11 is kept, a list naming
  // MVVG12 alone is refused, while one naming both is accepted.
  ASSERT_EQ(CodeOf("vote/restore", "vi=MVOTE001&m=,MVVG11"), "1");
  EXPECT_EQ(CodeOf("vote/restore", "vi=MVOTE001&m=,MVVG12"), kBadRequest);
  ASSERT_EQ(CodeOf("vote/restore", "vi=MVOTE001&m=,MVVG11,MVVG12"), "1");
  EXPECT_EQ(Ask("vote/sortByVote", "vi=MVOTE001").Text("mark"), ",MVVG11,MVVG12");
}

}  // namespace
}  // namespace velkars::standin
