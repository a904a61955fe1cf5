/*
 * Lets two players share one server by swapping the session and uid that the fixture sends, and
 * follows applications, gifts and signatures. A request is made as whoever signed in or was passed
 * to Become last, so the order of these calls decides whose view a reply shows. In the friends
 * list an unanswered application has the prefix REC_ for its receiver and APP_ for its sender.
 */
#include "tests/server/ServerTest.h"

namespace velkars::standin {
namespace {

class Friends : public ServerTest {
 protected:
  struct Player {
    std::string session;
    int uid;
  };

  Player Current() const { return {session, uid}; }
  // Leaves guest as it is, so a LogIn after this would use the credentials of the last guest and
  // not this player's.
  void Become(const Player& player) { std::tie(session, uid) = std::tie(player.session, player.uid); }
  // Another veteran signs in on the same server.
  Player SignInAnother() {
    guest = Ask("logi/generateGuest", "u=&key=&c=1");
    LogIn();
    return Current();
  }

  // The result points into rows and is null when no row matches. Keep the reply in a variable
  // while the row is read, as refresh is below; a row found in a temporary reply can just be
  // tested against null.
  static const Json* Row(const Json& rows, std::string_view id) {
    for (const Json& row : rows.Items()) {
      if (row.Text("friendId") == id) return &row;
    }
    return nullptr;
  }
};

TEST_F(Friends, AGiftSentByOneIsSeenByTheOtherAfterItsRefreshAndIsTakenOnce) {
  SignIn(AccountKind::Veteran);
  const Player giver = Current();
  const Player taker = SignInAnother();
  const std::string giverId = std::to_string(giver.uid), takerId = std::to_string(taker.uid);

  Become(giver);
  EXPECT_EQ(CodeOf("friend/giveFriendPoint", "fid=" + takerId), "905");
  ASSERT_EQ(CodeOf("friend/addFriend", "fid=" + takerId), "1");
  EXPECT_EQ(CodeOf("friend/addFriend", "fid=" + takerId), "101");
  Become(taker);
  const Json* application = Row(Ask("friend/refreshFriendData")["userFriendsList"], "REC_" + giverId);
  ASSERT_NE(application, nullptr);
  ASSERT_EQ(CodeOf("friend/makeFriends", "fid=" + giverId), "1");

  Become(giver);
  ASSERT_EQ(CodeOf("friend/giveFriendPoint", "fid=" + takerId), "1");
  EXPECT_EQ(CodeOf("friend/giveFriendPoint", "fid=" + takerId), "906");

  Become(taker);
  const Json refresh = Ask("player/playerdata");
  const Json* gift = Row(refresh["userGiftList"], giverId);
  ASSERT_NE(gift, nullptr);
  EXPECT_GT(gift->Long("giftReceiveTime"), gift->Long("giftGetTime"));
  EXPECT_EQ(Row(refresh["userFriendsList"], giverId)->Text("friendId"), giverId);
  const Json taken = Ask("friend/getFriendPoint", "fid=" + giverId);
  ASSERT_EQ(taken.Text("code"), "1");
  EXPECT_EQ(taken.Int("addFriendPointNum"), 10);
  EXPECT_EQ(taken["userFriendInfo"].Int("giftNum"), 1);
  EXPECT_EQ(CodeOf("friend/getFriendPoint", "fid=" + giverId), "910");
}

TEST_F(Friends, ApplicationsAreAnsweredOnBothSidesAndTheSignatureIsKept) {
  SignIn(AccountKind::Veteran);
  const Json refresh = Ask("player/playerdata");
  const Json* received = Row(refresh["userFriendsList"], "REC_100004");
  ASSERT_NE(received, nullptr);
  EXPECT_NE(Row(refresh["userFriendsList"], "APP_100005"), nullptr);
  // The player sent this application, so accepting it is up to the other side.
  EXPECT_EQ(CodeOf("friend/makeFriends", "fid=100005"), "102");
  ASSERT_EQ(CodeOf("friend/removeFriend", "fid=100004"), "1");
  EXPECT_EQ(Row(Ask("friend/refreshFriendData")["userFriendsList"], "REC_100004"), nullptr);
  EXPECT_EQ(CodeOf("friend/searchUser", "fid=999"), "901");
  const Json card = Ask("friend/searchUser", "fid=100006")["friendCardInfo"];
  EXPECT_EQ(card.Text("autograph"), "工房で待ってます");
  // The card names the picture that it shows: the shown doll's arms in their skin.
  server->With([&] {
    const Json* arms = FindRow("ArmsSet", "armsid", card.Text("armsId"));
    ASSERT_NE(arms, nullptr);
    // The card's dollsId holds the initial skin id of the arms, not the id of a doll.
    EXPECT_EQ(card.Text("dollsId"), arms->Text("initialSkinid"));
  });

  EXPECT_EQ(CodeOf("player/updateUserAutograph", "autograph=" + std::string(101, 'a')), kBadRequest);
  // U+0085 takes two bytes in UTF-8, neither of them an ASCII control character, so it has to be
  // recognised as a whole. The first byte is printed as a number because these characters are
  // unreadable in a log.
  for (const char* control : {"\a", "\x7F", "\u0085"})
    EXPECT_EQ(CodeOf("player/updateUserAutograph", fmt::format("autograph=a{}b", control)), kBadRequest)
        << int(control[0]);
  ASSERT_EQ(CodeOf("player/updateUserAutograph", "autograph=" + std::string(100, 'a')), "1");
  EXPECT_EQ(Ask("player/playerdata")["userFriendInfo"].Text("autograph"), std::string(100, 'a'));
}

}  // namespace
}  // namespace velkars::standin
