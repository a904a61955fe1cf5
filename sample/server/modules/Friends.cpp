/*
 * Keeps every relation as two mirrored rows, one in each account and keyed by the other's uid as
 * text, so that changes go through Relate and Unrelate, which write both sides. Gifts are rows of
 * times under the same keys: sending stamps "give" here and "receive" at the friend, and
 * collecting stamps "get". Route handlers check their conditions with Require and then answer with
 * rows rebuilt from the account. The seeds fill new accounts through the same helpers, and the
 * login and refresh hooks add the same rows and cards to wider replies.
 */
#include <algorithm>

#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "sample/server/Module.h"

// Friends: relations on both sides, friend-point gifts on the 05:00 day, public cards and signatures.
namespace velkars::standin {
namespace {

// Stored in the rows as numbers, so the order must stay. kApplied stands on the side that asked,
// and kReceived on the side that has yet to answer.
enum Relation { kFriend, kApplied, kReceived };

// The refusal codes that Require passes on when a condition of a friend route fails.
constexpr char kUnknownUser[] = "100";
constexpr char kAlreadyRelated[] = "101";
constexpr char kNoApplication[] = "102";
constexpr char kNotFound[] = "901";
constexpr char kNoneToRecommend[] = "902";
constexpr char kOwnListFull[] = "903";
constexpr char kTheirListFull[] = "904";
constexpr char kNotAFriend[] = "905";
constexpr char kGivenToday[] = "906";
constexpr char kNothingWaits[] = "910";
constexpr char kTooManyApplications[] = "911";
constexpr char kDailyCapReached[] = "921";
// Counted in UTF-16 units, not in bytes or characters.
constexpr size_t kLongestAutograph = 100;
constexpr int kRecommended = 5;

// Turns a member that is missing or of another type into an empty object, so callers can iterate
// or index it at once. The result refers into the account, so writes through it are kept.
Json& FriendsMember(Account& account, std::string_view name) {
  Json& member = account[name];
  if (!member.IsObject()) member = Json::Object();
  return member;
}
Json& Relations(Account& account) { return FriendsMember(account, "friends"); }
Json& Gifts(Account& account) { return FriendsMember(account, "friendGifts"); }

// Counts one state alone, because friends, sent applications and received ones each have a limit
// of their own.
int Count(Account& account, Relation state) {
  int count = 0;
  for (const auto& [id, relation] : Relations(account).Members()) count += relation.Int("state") == state ? 1 : 0;
  return count;
}

// Gifts collected since the day began.
int GiftsTaken(Account& account) { return account.State().IntOr("friendGiftsTaken"); }

// Resolves the uid in a request to another player's account. Text that is no number, an unknown
// uid, the player's own uid and an account still of kind New are refused alike, so callers may
// take the result as a second, distinct account.
Account& Other(Request& request, std::string_view id) {
  const std::optional<int> uid = TryParseInt(id);
  Account* other = uid ? FindAccount(*uid) : nullptr;
  Require(other != nullptr && other->Uid() != request.Player().Uid() && !other->Is(AccountKind::New), kUnknownUser);
  return *other;
}

// The greatest id in text order among the stages that start with EVE, or empty text when there are
// none.
std::string FurthestStage(Account& account) {
  std::string furthest;
  for (const auto& [id, stage] : FriendsMember(account, "stages").Members()) {
    if (id.starts_with("EVE") && id > furthest) furthest = id;
  }
  return furthest;
}

// The picture that the card shows: the shown doll's arms in their chosen skin.
std::string ShownSkin(Account& account, const std::string& armsId) {
  // The skin chosen for the arms wins. An empty choice or "0" counts as none and falls back to the
  // initial skin of the arms' row.
  if (armsId.empty() || !account.AllArms().Has(armsId)) return "";
  const std::string chosen = account.Arms(armsId).TextOr("skinid");
  if (!chosen.empty() && chosen != "0") return chosen;
  const Json* row = FindRow("ArmsSet", "armsid", armsId);
  return row ? row->TextOr("initialSkinid") : "";
}

// Builds the public view of an account, for its owner and for others alike. It reads the state
// afresh, so a caller that changes something shown here must do so first.
Json Card(Account& account) {
  Json& profile = account.Profile();
  const std::string dollId = profile.Text("charid");
  // The profile may name a doll that the account does not hold, so ownership is checked before her
  // arms are read.
  const std::string armsId = account.HasDoll(dollId) ? account.Doll(dollId).Text("armsid") : "";
  const int all = static_cast<int>(Table("CharacterSet").size());
  const int owned = static_cast<int>(account.Dolls().size());
  const std::string headId = profile.Text("headId");
  // The collection rate is a whole percentage rounded down: 1 doll of 3 gives 33. An empty
  // character table gives 0 instead of a division by zero. A headId of "0" is sent as empty text.
  return Json::Object({{"userId", account.Uid()},
                       {"eventId", FurthestStage(account)},
                       {"autograph", account.State().TextOr("autograph")},
                       {"dollsId", ShownSkin(account, armsId)},
                       {"armsId", armsId},
                       {"userName", profile.Text("gamename")},
                       {"userLevel", account.Level()},
                       {"dollsCollectionRate", all > 0 ? owned * 100 / all : 0},
                       {"giftNum", GiftsTaken(account)},
                       {"icon", profile.Text("icon")},
                       {"headId", headId == "0" ? "" : headId},
                       {"lastLoginTime", account.State().LongOr("lastLoginTime", Now())}});
}

// The client gets the state as a prefix on the friend's id: for uid 1001, "APP_1001" is an
// application sent, "REC_1001" one received and plain "1001" a friend. A time that was not
// recorded goes out as -1.
Json RelationRows(Account& account) {
  Json rows = Json::Array();
  for (const auto& [id, relation] : Relations(account).Members()) {
    const int state = relation.Int("state");
    const char* prefix = state == kApplied ? "APP_" : state == kReceived ? "REC_" : "";
    rows.Append(Json::Object({{"friendId", prefix + id},
                              {"applicationTime", relation.LongOr("applicationTime", -1)},
                              {"friendTime", relation.LongOr("friendTime", -1)}}));
  }
  return rows;
}

// Seen from this account, "give" is when it last sent a gift, "receive" when the friend last sent
// one and "get" when it last collected. -1 means that it has not happened.
Json GiftRows(Account& account) {
  Json rows = Json::Array();
  for (const auto& [id, gift] : Gifts(account).Members()) {
    rows.Append(Json::Object({{"friendId", id},
                              {"giftGiveTime", gift.LongOr("give", -1)},
                              {"giftReceiveTime", gift.LongOr("receive", -1)},
                              {"giftGetTime", gift.LongOr("get", -1)}}));
  }
  return rows;
}

// Covers applications in both directions as well as friends. The keys parse as numbers because
// Relate writes them from uids, and an id without an account is skipped.
Json RelatedCards(Account& account) {
  Json cards = Json::Array();
  for (const auto& [id, relation] : Relations(account).Members()) {
    if (Account* other = FindAccount(ParseInt(id))) cards.Append(Card(*other));
  }
  return cards;
}

// Creates an empty row at the first use, so the times in it need a default when read.
Json& GiftOf(Account& account, const std::string& friendId) {
  Json& gifts = Gifts(account);
  if (!gifts.Has(friendId)) gifts[friendId] = Json::Object();
  return gifts[friendId];
}

// Sets both sides at once, which the other methods rely on. The two accounts must differ, or both
// states would land in the same row.
void Relate(Account& one, Account& other, Relation oneSide, Relation otherSide) {
  const int64_t now = Now();
  Json& mine = Relations(one)[std::to_string(other.Uid())];
  Json& theirs = Relations(other)[std::to_string(one.Uid())];
  for (auto [row, state] : {std::pair{&mine, oneSide}, {&theirs, otherSide}}) {
    // The application time is set only when the row is new. Accepting an application therefore
    // keeps the time it was made and adds friendTime beside it.
    if (!row->IsObject()) *row = Json::Object({{"applicationTime", now}});
    (*row)["state"] = static_cast<int>(state);
    if (state == kFriend) (*row)["friendTime"] = now;
  }
}

// The gift rows go with the relation on both sides, so a gift not yet collected is lost.
void Unrelate(Account& one, Account& other) {
  for (auto [from, to] : {std::pair{&one, &other}, {&other, &one}}) {
    Relations(*from).Erase(std::to_string(to->Uid()));
    Gifts(*from).Erase(std::to_string(to->Uid()));
  }
}

// Looks at this account's row alone, which is enough because Relate gives both sides the friend
// state together. An application in either direction does not count.
bool IsFriend(Account& account, const std::string& id) {
  const Json* relation = Relations(account).Find(id);
  return relation && relation->Int("state") == kFriend;
}

// Each new player finds friends among the others, an application to answer, one of their own waiting, and a
// stranger to recommend.
void FriendsSeed(Account& account) {
  // The other kinds get no relations from here, though they may receive the far side of one.
  if (!account.Is(AccountKind::Veteran) && !account.Is(AccountKind::Novice)) return;
  std::vector<Account*> others;
  // Expects the accounts of kind Other to have consecutive uids from kFirstUid on, and stops at
  // the first gap or other kind.
  for (int uid = kFirstUid; Account* other = FindAccount(uid); ++uid) {
    if (!other->Is(AccountKind::Other)) break;
    others.push_back(other);
  }
  // A veteran uses the first five, three as friends and two for applications, so a sixth is needed
  // to remain a stranger.
  if (others.size() < 6) return;
  const int64_t now = Now();
  // A novice gets just the one application to answer.
  if (account.Is(AccountKind::Novice)) return Relate(*others[0], account, kApplied, kReceived);
  for (int index = 0; index < 3; ++index) Relate(account, *others[index], kFriend, kFriend);
  // The first friend has sent today's gift; the second sent one yesterday, which was taken, and was given one back.
  GiftOf(account, std::to_string(others[0]->Uid()))["receive"] = now - kHourMs;
  // The friend's side needs the matching time, as Relate does not touch the gift rows.
  GiftOf(*others[0], std::to_string(account.Uid()))["give"] = now - kHourMs;
  // Received 26 hours ago and collected 25 hours ago, so nothing waits. The gift back is 24 hours
  // old, which lies before the start of today, so Give accepts a new one.
  Json& second = GiftOf(account, std::to_string(others[1]->Uid()));
  second["receive"] = now - kDayMs - 2 * kHourMs;
  second["get"] = now - kDayMs - kHourMs;
  second["give"] = now - kDayMs;
  GiftOf(*others[1], std::to_string(account.Uid()))["receive"] = now - kDayMs;
  Relate(*others[3], account, kApplied, kReceived);
  Relate(account, *others[4], kApplied, kReceived);
}

// Derives everything from the uid, so the accounts differ from each other yet come out alike in
// each run, apart from times counted from now.
void SeedOther(Account& account) {
  if (!account.Is(AccountKind::Other)) return;
  constexpr const char* kAutographs[] = {"のんびり周回中。申請どうぞ", "夜の運行表を集めています", "", "港の灯りが好き",
                                         "毎日ログインします!",        "工房で待ってます"};
  // Six texts repeat in turn: the uid kFirstUid + 7 gets index 1. A uid below kFirstUid would give
  // a negative index.
  const int index = (account.Uid() - kFirstUid) % static_cast<int>(std::size(kAutographs));
  account["autograph"] = kAutographs[index];
  // Shares the index of the autographs, so both lists must keep the same length.
  constexpr int kMinutesAway[] = {30, 330, 3000, 95, 1600, 9000};
  account["lastLoginTime"] = Now() - kMinutesAway[index] * kMinuteMs;
  // Each has hung a few keepsakes of its own.
  const Json& keepsakes = Table("ItemSet")["itemCollection"];
  account["collections"] = Json::Object();
  // Start and step both depend on the index: index 0 hangs items 0, 2, 4, index 1 hangs 1, 4, 7
  // and index 2 hangs 2, 6, 10. Item 1 was hung two days ago, and later items further back.
  for (size_t item = index % 3; item < keepsakes.size(); item += 2 + index % 3) {
    account["collections"][keepsakes[item].Text("itemid")] = Now() - (item + 1) * kDayMs;
  }
}

// The keepsakes that an account has hung on its collection board.
Json CollectionRows(Account& account) {
  Json rows = Json::Array();
  for (const auto& [itemId, openTime] : account["collections"].Members()) {
    rows.Append(Json::Object({{"itemId", itemId}, {"openTime", openTime}}));
  }
  return rows;
}

// Goes through Other, so a player cannot open their own card here.
Json OpenCard(Request& request) {
  Account& other = Other(request, request.Text("fid"));
  return Json::Object({{"friendCardInfo", Card(other)}, {"userCollections", CollectionRows(other)}});
}

// Hanging a keepsake uses one of it up, once for good.
Json OpenCollection(Request& request) {
  Account& account = request.Player();
  const std::string& itemId = request.Text("itemid");
  bool isKeepsake = false;
  for (const Json& item : Table("ItemSet")["itemCollection"]) isKeepsake = isKeepsake || item.Text("itemid") == itemId;
  Require(isKeepsake, kUnknownId);
  Json& opened = account["collections"];
  if (opened.IsNull()) opened = Json::Object();
  // Checked before the item is taken, so asking again for a keepsake already hung does not cost a
  // second one.
  Require(!opened.Has(itemId));
  account.TakeItem(itemId, 1);
  opened[itemId] = Now();
  return Json::Object({{"userCollections", CollectionRows(account)}});
}

// Does not use Other, because a search may find the player's own account and has a refusal code of
// its own.
Json SearchUser(Request& request) {
  const std::optional<int> uid = TryParseInt(request.Text("fid"));
  Account* found = uid ? FindAccount(*uid) : nullptr;
  Require(found != nullptr && !found->Is(AccountKind::New), kNotFound);
  return Json::Object({{"friendCardInfo", Card(*found)}});
}

// Offers the first accounts of kind Other by uid, at most kRecommended of them, without regard to
// who asks. Existing friends can therefore appear.
Json Recommend(Request&) {
  Json cards = Json::Array();
  for (int uid = kFirstUid; cards.size() < kRecommended; ++uid) {
    Account* other = FindAccount(uid);
    if (!other || !other->Is(AccountKind::Other)) break;
    cards.Append(Card(*other));
  }
  Require(!cards.empty(), kNoneToRecommend);
  return Json::Object({{"recommandList", cards}});
}

// Limits apply to three counts: the player's friends, the player's open applications and the
// applications waiting at the other side. The reply holds the full list of relations but just the
// one new card.
Json Apply(Request& request) {
  Account& account = request.Player();
  Account& other = Other(request, request.Text("fid"));
  // A relation in any state refuses. If the other player has already applied, the way to become
  // friends is Accept.
  Require(!Relations(account).Has(std::to_string(other.Uid())), kAlreadyRelated);
  Require(Count(account, kFriend) < Config().Int("friendMaxNum"), kOwnListFull);
  Require(Count(account, kApplied) < Config().Int("friendApplicationNum"), kTooManyApplications);
  Require(Count(other, kReceived) < Config().Int("friendRecievedNum"), kTheirListFull);
  Relate(account, other, kApplied, kReceived);
  return Json::Object(
      {{"userFriendsList", RelationRows(account)}, {"userFriendsInfoList", Json::Array({Card(other)})}});
}

// Works only on the side that received the application, so the applicant cannot confirm it alone.
Json Accept(Request& request) {
  Account& account = request.Player();
  Account& other = Other(request, request.Text("fid"));
  const Json* relation = Relations(account).Find(std::to_string(other.Uid()));
  Require(relation && relation->Int("state") == kReceived, kNoApplication);
  const int most = Config().Int("friendMaxNum");
  // Both lists are counted again here, since either may have filled up after the application was
  // made.
  Require(Count(account, kFriend) < most, kOwnListFull);
  Require(Count(other, kFriend) < most, kTheirListFull);
  Relate(account, other, kFriend, kFriend);
  return Json::Object(
      {{"userFriendsList", RelationRows(account)}, {"userFriendsInfoList", Json::Array({Card(other)})}});
}

// Ends a friendship, withdraws an application or declines one.
Json Remove(Request& request) {
  Account& account = request.Player();
  Account& other = Other(request, request.Text("fid"));
  // Accepts any state, because the same route also withdraws and declines applications.
  Require(Relations(account).Has(std::to_string(other.Uid())), kNotAFriend);
  Unrelate(account, other);
  return Json::Object({{"userFriendsList", RelationRows(account)}});
}

// Sends a gift to each listed friend once per day. The sender gains and pays nothing, and the
// friend's points come when they collect.
Json Give(Request& request) {
  Account& account = request.Player();
  const int64_t now = Now(), dayStart = StartOfDay(Today());
  const std::vector<std::string> ids = request.List("fid");
  Require(!ids.empty(), kBadRequest);
  for (const std::string& id : ids) {
    Require(IsFriend(account, id), kNotAFriend);
    Json& gift = GiftOf(account, id);
    // A friend who was never given anything has -1 and passes. An id listed twice is refused on
    // its second turn, because the first has just set the time to now.
    Require(gift.LongOr("give", -1) < dayStart, kGivenToday);
    gift["give"] = now;
    // Overwrites the previous time, so gifts that a friend leaves uncollected do not add up.
    GiftOf(Other(request, id), std::to_string(account.Uid()))["receive"] = now;
  }
  return Json::Object({{"userFriendsGift", GiftRows(account)}});
}

// Collects the waiting gifts of the listed friends and turns them into friend points.
Json FriendsCollect(Request& request) {
  Account& account = request.Player();
  const std::vector<std::string> ids = request.List("fid");
  Require(!ids.empty(), kBadRequest);
  // The cap holds for the request as a whole: with a cap of 20 and 18 taken, three ids are refused
  // together and two pass.
  Require(GiftsTaken(account) + std::ssize(ids) <= Config().Int("friendGetGiftNum"), kDailyCapReached);
  for (const std::string& id : ids) {
    Require(IsFriend(account, id), kNotAFriend);
    Json& gift = GiftOf(account, id);
    // A gift waits while it arrived after the last collection. Without any gift both times are -1,
    // which is not greater, and so refuses.
    Require(gift.LongOr("receive", -1) > gift.LongOr("get", -1), kNothingWaits);
    gift["get"] = Now();
  }
  // Updated before the reply is built, because Card shows this count. It returns to 0 with each
  // new day.
  account["friendGiftsTaken"] = GiftsTaken(account) + static_cast<int>(ids.size());
  const int points = static_cast<int>(ids.size()) * Config().Int("friendResource");
  account.AddItem(Config().Text("friendPointId"), points);
  return Json::Object(
      {{"userFriendsGift", GiftRows(account)}, {"userFriendInfo", Card(account)}, {"addFriendPointNum", points}});
}

// Skips ids that are malformed or unknown instead of refusing, so one bad id does not cost the
// caller the other cards.
Json Cards(Request& request) {
  Json cards = Json::Array();
  for (const std::string& id : request.List("fid")) {
    const std::optional<int> uid = TryParseInt(id);
    if (Account* other = uid ? FindAccount(*uid) : nullptr) cards.Append(Card(*other));
  }
  return Json::Object({{"friendCardInfos", cards}});
}

// Sends the lists without cards, which come with the general refresh.
Json RefreshFriends(Request& request) {
  return Json::Object(
      {{"userFriendsList", RelationRows(request.Player())}, {"userGiftList", GiftRows(request.Player())}});
}

// A character outside the basic plane counts as two units, so 50 emoji fill the limit of 100.
// Control characters refuse the whole text, line breaks included, and an empty text clears the
// signature.
Json SetAutograph(Request& request) {
  const std::string& text = request.Text("autograph");
  // Other players' cards draw it.
  Require(Utf8::Utf16Length(text) <= kLongestAutograph && std::ranges::none_of(Utf8::Decode(text), Unicode::IsControl),
          kBadRequest);
  request.Player()["autograph"] = text;
  return Json::Object({{"autograph", text}});
}

// The login time is set before the card is built, so that the card shows this login.
void FriendsAddToLogin(Account& account, Json& reply) {
  if (!reply.Has("uid")) return;  // Another route is only borrowing members of the login reply.
  account["lastLoginTime"] = Now();
  reply["userFriendInfo"] = Card(account);
  reply["userCollections"] = CollectionRows(account);
}

// Brings the cards of all related accounts along with the lists, so the client can draw every
// entry.
void FriendsAddToRefresh(Account& account, Json& reply) {
  reply["userFriendsList"] = RelationRows(account);
  reply["userGiftList"] = GiftRows(account);
  reply["userFriendInfo"] = Card(account);
  reply["userFriendsInfoList"] = RelatedCards(account);
}

// After the player, dolls and progress, whose rows a card reads.
const Module kFriends = ModuleBuilder("friends", 30)
                            .OnSeed(SeedOther)
                            .OnSeed(FriendsSeed)
                            .OnNewDay([](Account& account) { account["friendGiftsTaken"] = 0; })
                            .OnLogin(FriendsAddToLogin)
                            .OnRefresh(FriendsAddToRefresh)
                            .Route("VelkarsServer/friend/openFriendCard", OpenCard)
                            .Route("VelkarsServer/friend/openCollection", OpenCollection)
                            .Route("VelkarsServer/friend/searchUser", SearchUser)
                            .Route("VelkarsServer/friend/recommandFriends", Recommend)
                            .Route("VelkarsServer/friend/addFriend", Apply)
                            .Route("VelkarsServer/friend/makeFriends", Accept)
                            .Route("VelkarsServer/friend/removeFriend", Remove)
                            .Route("VelkarsServer/friend/giveFriendPoint", Give)
                            .Route("VelkarsServer/friend/getFriendPoint", FriendsCollect)
                            .Route("VelkarsServer/friend/openFriendCards", Cards)
                            .Route("VelkarsServer/friend/refreshFriendData", RefreshFriends)
                            .Route("VelkarsServer/player/updateUserAutograph", SetAutograph);

}  // namespace
}  // namespace velkars::standin
