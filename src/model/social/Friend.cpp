/*
 * Reads the records about other users: relations, gift times, cards and collection entries.
 * Reading again into a filled UserFriend or FriendGift keeps a time that the new row leaves blank,
 * while a FriendInfo falls back to -1 for its last login in that case.
 */
#include "model/social/Friend.h"

#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace velkars {

namespace {

// The server writes "", "0" or "-1" for a time that it does not have.
int64_t TimeOr(const std::string& text, size_t shortest, int64_t fallback) {
  // Length is the test: with 4, all three of these texts fall back; with 1, only "" does, and "0"
  // is parsed as 0.
  return text.size() >= shortest ? ParseLong(text) : fallback;
}

}  // namespace

void UserFriend::SetDataFromJson(const Json& row) {
  FriendID = row.Text("friendId");
  // The prefix gives the state, so it has to be read before it is stripped: "APP_123" becomes
  // kApplied with the id "123".
  FriendState = FriendID.find("APP_") != std::string::npos   ? kApplied
                : FriendID.find("REC_") != std::string::npos ? kReceived
                                                             : kFriend;
  FriendID = Replace(Replace(FriendID, "APP_", ""), "REC_", "");
  ApplicationDate = TimeOr(row.Text("applicationTime"), 4, ApplicationDate);
  FriendTime = TimeOr(row.Text("friendTime"), 4, FriendTime);
}

void FriendGift::SetDataFromJson(const Json& row) {
  FriendID = row.Text("friendId");
  if (row.Has("giftGiveTime")) GiftGiveTime = TimeOr(row.Text("giftGiveTime"), 4, GiftGiveTime);
  if (row.Has("giftReceiveTime")) GiftRecieveTime = TimeOr(row.Text("giftReceiveTime"), 4, GiftRecieveTime);
  if (row.Has("giftGetTime")) GiftGetTime = TimeOr(row.Text("giftGetTime"), 4, GiftGetTime);
}

void FriendInfo::SetDataFromJson(const Json& row) {
  UserID = row.Text("userId");
  EventID = row.Text("eventId");
  Autograph = row.Text("autograph");
  SupportDollID = row.Text("dollsId");
  ArmsID = row.Text("armsId");
  Nick = row.Text("userName");
  UserLevel = row.Int("userLevel");
  CollectionRate = row.Int("dollsCollectionRate");
  GiftNum = row.Int("giftNum");
  // headId is read only together with icon; without icon both fields keep their values.
  if (row.Has("icon")) {
    HeadIcon = row.Int("icon");
    HeadID = row.Text("headId");
  }
  LastLoginTime = row.Has("lastLoginTime") ? TimeOr(row.Text("lastLoginTime"), 3, -1) : -1;
}

void UserCollection::SetDataFromJson(const Json& row) {
  ItemID = row.Text("itemId");
  OpenTime = TimeOr(row.Text("openTime"), 1, -1);
}

}  // namespace velkars
