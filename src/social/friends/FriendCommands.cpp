/*
 * Carries out the friend scene's server requests. Each command posts a notification's argument to
 * one endpoint, naming the notification for the answer, and its OnSuccess() writes the reply into
 * the shared FriendDataProxy, apart from the search, which only hands its result on. Most parts of
 * a reply are optional, and a missing one usually leaves the stored data alone. The views never
 * call these classes: they send the names registered at the end.
 */
#include <memory>
#include <vector>

#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "engine/core/Strings.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/FriendDataProxy.h"

namespace velkars {

namespace {

using Cards = std::vector<std::shared_ptr<FriendInfo>>;

FriendDataProxy& FriendCommandsFriends() { return *Model().FriendData(); }

// User ids travel as one value, joined by commas.
std::string IdsOf(const Notification& note) { return Join(note.Get<std::vector<std::string>>(), ","); }

// Shared ownership lets the same card be stored in the model and carried to a view without a copy.
std::shared_ptr<FriendInfo> CardOf(const Json& row) {
  auto card = std::make_shared<FriendInfo>();
  card->SetDataFromJson(row);
  return card;
}

// Gives copies by value, unlike the shared Cards, for the UpdateFriendInfo() call that takes a
// whole list.
std::vector<FriendInfo> CardsOf(const Json& rows) {
  std::vector<FriendInfo> cards;
  for (const Json& row : rows.Items()) cards.push_back(*CardOf(row));
  return cards;
}

std::vector<FriendGift> GiftsOf(const Json* rows) {
  std::vector<FriendGift> gifts;
  // Null stands for a missing table and gives an empty list, which GiveFriendPointCommand relies
  // on.
  if (!rows) return gifts;
  for (const Json& row : rows->Items()) gifts.emplace_back().SetDataFromJson(row);
  return gifts;
}

class GetFriendInfoCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("friend/openFriendCard", {{"fid", note.Text()}}, "GetFriendInfoBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json* row = reply.Find("friendCardInfo");
    // Without a card the stored collection and friend data stay untouched, and the receiver gets
    // null.
    if (!row) return Carry(nullptr);
    auto card = CardOf(*row);
    // Must come before Carry(): the card view reads TempCollection for its count when it draws the
    // carried card.
    FriendCommandsFriends().SetTempCollection(reply["userCollections"]);
    FriendCommandsFriends().UpdateFriendInfo(*card);
    Carry(card);
  }
};

class SearchUserCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("friend/searchUser", {{"fid", note.Text()}}, "SearchUserBack");
  }
  void OnSuccess(const Json& reply) override {
    const Json* row = reply.Find("friendCardInfo");
    // A user who was not found is carried as null. The result is not stored, so a search leaves
    // the friend data as it was.
    Carry(row ? CardOf(*row) : nullptr);
  }
};

class GetRecommandFriendsCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("friend/recommandFriends", {}, "GetRecommandFriendsBack"); }
  void OnSuccess(const Json& reply) override {
    // If the list is missing, the receiver gets an empty one while the model keeps its earlier
    // recommendations.
    Cards cards;
    if (const Json* rows = reply.Find("recommandList")) {
      for (const Json& row : rows->Items()) cards.push_back(CardOf(row));
      FriendCommandsFriends().SetRecommandList(cards);
    }
    Carry(cards);
  }
};

// An application or its acceptance: the relations and the other user's card come back.
class RelateCommand : public RequestCommand {
 protected:
  void OnSuccess(const Json& reply) override {
    // The two lists are handled independently, so a reply with only one of them still updates that
    // part.
    if (const Json* rows = reply.Find("userFriendsList")) FriendCommandsFriends().SetFriendList(*rows);
    if (const Json* rows = reply.Find("userFriendsInfoList")) FriendCommandsFriends().UpdateFriendInfo(CardsOf(*rows));
  }
};

// Differs from MakeFriendsCommand only in the endpoint and the answer's name; the reply is handled
// in RelateCommand.
class AddFriendCommand : public RelateCommand {
  void Execute(const Notification& note) override { Post("friend/addFriend", {{"fid", note.Text()}}, "AddFriendBack"); }
};

class MakeFriendsCommand : public RelateCommand {
  void Execute(const Notification& note) override {
    Post("friend/makeFriends", {{"fid", note.Text()}}, "MakeFriendBack");
  }
};

class RemoveFriendCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("friend/removeFriend", {{"fid", note.Text()}}, "RemoveFriendBack");
  }
  void OnSuccess(const Json& reply) override {
    // Replaces the relations only. The removed user's card is not touched here.
    if (const Json* rows = reply.Find("userFriendsList")) FriendCommandsFriends().SetFriendList(*rows);
  }
};

class GiveFriendPointCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Takes a list even for a single friend: ids 5 and 9 travel as "5,9", and one id travels
    // without a comma.
    Post("friend/giveFriendPoint", {{"fid", IdsOf(note)}}, "GiveFriendPointBack");
  }
  // The reply carries the whole table, so an absent one empties it.
  void OnSuccess(const Json& reply) override {
    FriendCommandsFriends().UpdateFriendGift(GiftsOf(reply.Find("userFriendsGift")));
  }
};

class GetFriendPointCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("friend/getFriendPoint", {{"fid", IdsOf(note)}}, "GetFriendPointBack");
  }
  void OnSuccess(const Json& reply) override {
    // Unlike in GiveFriendPointCommand, a missing table here means no change, so it must not be
    // passed on as an empty list.
    if (const Json* rows = reply.Find("userFriendsGift")) FriendCommandsFriends().UpdateFriendGift(GiftsOf(rows));
    if (const Json* row = reply.Find("userFriendInfo")) FriendCommandsFriends().SetPlayerInfo(*row);
    // A missing number counts as 0. The points are then left alone, but the 0 is still carried so
    // that the receiver learns the outcome.
    const int added = reply.Has("addFriendPointNum") ? reply.Int("addFriendPointNum") : 0;
    if (added != 0) Model().PlayerData()->AddFriendPoint(added);
    Carry(added);
  }
};

class OpenFriendCardsCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("friend/openFriendCards", {{"fid", IdsOf(note)}}, "OpenFriendInfosBack");
  }
  void OnSuccess(const Json& reply) override {
    // Nothing is carried; the cards are to be read from the model afterwards.
    if (const Json* rows = reply.Find("friendCardInfos")) FriendCommandsFriends().UpdateFriendInfoList(*rows);
  }
};

class RefreshFriendDataCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("friend/refreshFriendData", {}, "RefreshFriendDataBack"); }
  void OnSuccess(const Json& reply) override {
    // Goes through UpdateFriendList(), whereas the commands that change a relation call
    // SetFriendList().
    if (const Json* rows = reply.Find("userFriendsList")) FriendCommandsFriends().UpdateFriendList(*rows);
    if (const Json* rows = reply.Find("userGiftList")) FriendCommandsFriends().SetGiftList(*rows);
  }
};

class UpdateAutographCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("player/updateUserAutograph", {{"autograph", note.Text()}}, "UpdateAutographBack");
  }
  void OnSuccess(const Json& reply) override {
    // The player's own card may not have been loaded yet, and without this the next line would
    // dereference null.
    if (!FriendCommandsFriends().PlayerInfo) FriendCommandsFriends().PlayerInfo = std::make_shared<FriendInfo>();
    // Keeps the signature as the server returned it, not the text that was sent. ShowAutograph()
    // reads it from here.
    FriendCommandsFriends().PlayerInfo->Autograph = reply.TextOr("autograph");
  }
};

}  // namespace

// The strings must match what the senders use, such as "GetFriendInfo" in FriendCardView. They
// don't always follow the class names: "MakeFriend" runs MakeFriendsCommand and "OpenFriendInfos"
// runs OpenFriendCardsCommand.
REGISTER_COMMAND("GetFriendInfo", GetFriendInfoCommand);
REGISTER_COMMAND("SearchUser", SearchUserCommand);
REGISTER_COMMAND("GetRecommandFriends", GetRecommandFriendsCommand);
REGISTER_COMMAND("AddFriend", AddFriendCommand);
REGISTER_COMMAND("MakeFriend", MakeFriendsCommand);
REGISTER_COMMAND("RemoveFriend", RemoveFriendCommand);
REGISTER_COMMAND("GiveFriendPoint", GiveFriendPointCommand);
REGISTER_COMMAND("GetFriendPoint", GetFriendPointCommand);
REGISTER_COMMAND("OpenFriendInfos", OpenFriendCardsCommand);
REGISTER_COMMAND("RefreshFriendData", RefreshFriendDataCommand);
REGISTER_COMMAND("UpdateAutograph", UpdateAutographCommand);

}  // namespace velkars
