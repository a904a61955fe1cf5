#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"
#include "model/social/Friend.h"

namespace velkars {

class Json;

// The player's friends, applications, gifts and collection board.
class FriendDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "FriendDataProxy";

  FriendDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  // Keeps PlayerInfo.
  void ClearAll();
  void SetPlayerInfo(const Json& row);
  void SetCollection(const Json& rows);
  void SetFriendList(const Json& rows);
  void UpdateFriendList(const Json& rows);
  void SetGiftList(const Json& rows);
  void UpdateFriendGift(const std::vector<FriendGift>& gifts);
  void SetFriendInfoList(const Json& rows);
  void UpdateFriendInfoList(const Json& rows);
  void UpdateFriendInfo(const std::vector<FriendInfo>& cards);
  void UpdateFriendInfo(const FriendInfo& card);
  void SetRecommandList(std::vector<std::shared_ptr<FriendInfo>> cards) { RecommandList = std::move(cards); }
  void SetTempCollection(const Json& value);

  std::vector<std::shared_ptr<UserFriend>> GetFriendList() const { return Relations(UserFriend::kFriend); }
  // Applications that wait for the player's answer, newest first.
  std::vector<std::shared_ptr<UserFriend>> GetApplicationList() const;
  std::vector<std::shared_ptr<UserFriend>> GetRecieveList() const { return GetApplicationList(); }
  int GiftNumRemain() const;
  bool CheckGiftSend(const std::string& userId) const;
  // 0 nothing to collect, 1 a gift waits, 2 the last gift was collected.
  int CheckGiftGet(const std::string& userId) const;
  bool CheckRedIcon() const;

  RecordTable<UserFriend> FriendDicAll;
  RecordTable<FriendGift> FriendGiftDic;
  RecordTable<FriendInfo> FriendInfoDic;
  std::shared_ptr<FriendInfo> PlayerInfo;
  std::vector<std::shared_ptr<FriendInfo>> RecommandList;
  RecordTable<UserCollection> CollectionDic;
  std::optional<std::vector<UserCollection>> TempCollection;  // A friend's board; none shows the player's own.

 private:
  std::vector<std::shared_ptr<UserFriend>> Relations(int state) const;
};

}  // namespace velkars
