/*
 * Holds the player's friend relations, gift exchanges, user cards and collection as tables of
 * shared records, and answers questions about gifts from them. Set calls rebuild a table with new
 * records; UpdateFriendList and the calls that update friend cards write into held records, so
 * that whoever shares them sees the change. The gift checks join the gift times with the
 * relations, the player's own card and the server time.
 */
#include "model/social/FriendDataProxy.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/GameMainModel.h"
#include "model/RowReading.h"
#include "model/TableReading.h"
#include "model/config/GameConfig.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

constexpr int kGiftDayStartHour = 5;

// Re-reads held records in place, so that open views see the change.
template <class Record>
void MergeRows(RecordTable<Record>& table, const Json& rows, std::string Record::* key) {
  for (const Json& row : rows) {
    // Reading the row first yields the key in its final form: a friendId of "APP_7" is stored
    // under "7".
    auto record = ReadShared(row, &Record::SetDataFromJson);
    // A held record reads the row itself instead of copying the new record, so optional fields
    // such as HeadIcon keep their values when the row lacks them.
    if (Record* held = Lookup(table, (*record).*key))
      held->SetDataFromJson(row);
    else
      table[(*record).*key] = record;
  }
}

}  // namespace

void FriendDataProxy::ResetUserState() {
  ClearAll();
  PlayerInfo.reset();
}

// Leaves PlayerInfo alone; ResetUserState drops that too.
void FriendDataProxy::ClearAll() {
  FriendDicAll.clear();
  FriendGiftDic.clear();
  FriendInfoDic.clear();
  RecommandList.clear();
  CollectionDic.clear();
  TempCollection.reset();
}

void FriendDataProxy::SetPlayerInfo(const Json& row) { PlayerInfo = ReadShared(row, &FriendInfo::SetDataFromJson); }

void FriendDataProxy::SetCollection(const Json& rows) {
  CollectionDic = ReadTable(rows, &UserCollection::SetDataFromJson, &UserCollection::ItemID, OnRepeat::KeepFirst);
}

void FriendDataProxy::SetFriendList(const Json& rows) {
  FriendDicAll = ReadTable(rows, &UserFriend::SetDataFromJson, &UserFriend::FriendID, OnRepeat::KeepFirst);
}

void FriendDataProxy::UpdateFriendList(const Json& rows) { MergeRows(FriendDicAll, rows, &UserFriend::FriendID); }

void FriendDataProxy::SetGiftList(const Json& rows) {
  UpdateFriendGift(ReadRecords(rows, &FriendGift::SetDataFromJson));
}

void FriendDataProxy::UpdateFriendGift(const std::vector<FriendGift>& gifts) {
  // The list replaces the table: a friend it lacks loses the gift record, and the first of two
  // gifts with one id wins.
  FriendGiftDic.clear();
  for (const FriendGift& gift : gifts) {
    if (!FriendGiftDic.contains(gift.FriendID)) FriendGiftDic[gift.FriendID] = std::make_shared<FriendGift>(gift);
  }
}

void FriendDataProxy::SetFriendInfoList(const Json& rows) {
  FriendInfoDic = ReadTable(rows, &FriendInfo::SetDataFromJson, &FriendInfo::UserID, OnRepeat::KeepFirst);
}

void FriendDataProxy::UpdateFriendInfoList(const Json& rows) { MergeRows(FriendInfoDic, rows, &FriendInfo::UserID); }

void FriendDataProxy::UpdateFriendInfo(const std::vector<FriendInfo>& cards) {
  for (const FriendInfo& card : cards) UpdateFriendInfo(card);
}

void FriendDataProxy::UpdateFriendInfo(const FriendInfo& card) {
  if (FriendInfo* held = Lookup(FriendInfoDic, card.UserID))
    *held = card;
  else
    FriendInfoDic[card.UserID] = std::make_shared<FriendInfo>(card);
}

void FriendDataProxy::SetTempCollection(const Json& value) {
  // A value that is not an array still sets an empty list, which differs from the unset state
  // after ClearAll.
  TempCollection =
      value.IsArray() ? ReadRecords(value, &UserCollection::SetDataFromJson) : std::vector<UserCollection>();
}

std::vector<std::shared_ptr<UserFriend>> FriendDataProxy::Relations(int state) const {
  std::vector<std::shared_ptr<UserFriend>> relations;
  for (const auto& [id, relation] : FriendDicAll) {
    if (relation->FriendState == state) relations.push_back(relation);
  }
  return relations;
}

std::vector<std::shared_ptr<UserFriend>> FriendDataProxy::GetApplicationList() const {
  auto applications = Relations(UserFriend::kReceived);
  std::ranges::stable_sort(applications, std::greater(), &UserFriend::ApplicationDate);
  return applications;
}

int FriendDataProxy::GiftNumRemain() const {
  // Without the player's own card no gift counts as used, so the full MaxGiftNum remains.
  return BaseDataLibrary::Instance().GameConfig->MaxGiftNum - (PlayerInfo ? PlayerInfo->GiftNum : 0);
}

bool FriendDataProxy::CheckGiftSend(const std::string& userId) const {
  const FriendGift* gift = Lookup(FriendGiftDic, userId);
  if (!gift || gift->GiftGiveTime < 1) return true;
  const int64_t now = GameMainModel::Instance().PlayerData()->PlayerState.ServerTime();
  // The gift day starts at 5:00 in the target time zone. At UTC+8 and 06:00 local, 22:00 UTC plus
  // 3 hours is 25, and the remainder by 24 is 1 hour since the start. A gift from 04:59 local is
  // then older and allows another; one from 05:00 does not.
  const int64_t sinceDayStart =
      (now + (GameDataCache::Instance().TargetTimeZone - kGiftDayStartHour) * kHourMs) % kDayMs;
  return gift->GiftGiveTime < now - sinceDayStart;
}

// 0 is nothing received, 1 a gift still to be taken, 2 one already taken. Received at 100 and last
// taken at 50 gives 1; taken at 150 gives 2.
int FriendDataProxy::CheckGiftGet(const std::string& userId) const {
  const FriendGift* gift = Lookup(FriendGiftDic, userId);
  if (!gift || gift->GiftRecieveTime < 1) return 0;
  return gift->GiftRecieveTime < gift->GiftGetTime ? 2 : 1;
}

bool FriendDataProxy::CheckRedIcon() const {
  if (GiftNumRemain() <= 0) return false;
  for (const auto& [id, gift] : FriendGiftDic) {
    // A gift record counts only while its user is a confirmed friend; applicants and users missing
    // from the friend table are passed over.
    const UserFriend* relation = Lookup(FriendDicAll, id);
    if (relation && relation->FriendState == UserFriend::kFriend && gift->GiftGetTime < gift->GiftRecieveTime)
      return true;
  }
  return false;
}

}  // namespace velkars
