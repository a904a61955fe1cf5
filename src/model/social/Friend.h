#pragma once

#include <cstdint>
#include <string>

namespace velkars {

class Json;

// The relation between the player and another user.
struct UserFriend {
  void SetDataFromJson(const Json& row);
  static constexpr int kFriend = 0;
  static constexpr int kApplied = 1;
  static constexpr int kReceived = 2;

  std::string FriendID;
  int FriendState = 0;
  int64_t ApplicationDate = 0;
  int64_t FriendTime = 0;
};

// The friend-point exchange with one friend; -1 means never.
struct FriendGift {
  void SetDataFromJson(const Json& row);

  std::string FriendID;
  int64_t GiftGiveTime = -1;
  int64_t GiftRecieveTime = -1;
  int64_t GiftGetTime = -1;
};

// A user's public card.
struct FriendInfo {
  void SetDataFromJson(const Json& row);

  std::string UserID;
  std::string EventID;
  std::string Autograph;
  std::string SupportDollID;
  std::string ArmsID;
  std::string Nick;
  std::string HeadID;
  int UserLevel = 0;
  int CollectionRate = 0;
  int GiftNum = 0;
  int HeadIcon = 0;
  int64_t LastLoginTime = -1;
};

// One opened entry of the collection board.
struct UserCollection {
  void SetDataFromJson(const Json& row);

  std::string ItemID;
  int64_t OpenTime = -1;
};

}  // namespace velkars
