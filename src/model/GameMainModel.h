/*
 * Gives the rest of the program typed access to the proxies through one shared object, and is the
 * entry point for paying out settlements. Start-up goes in two steps: RegisterProxies hands new
 * proxies to the facade, then InstProxy fills the pointers that the getters answer. Registering
 * again sets those pointers back to null, so InstProxy must follow each time. Purchased and
 * Settled let outside code react to a payout without the model knowing it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkars {

// Declarations are enough here because the class holds only pointers. Code that calls into a proxy
// has to include that proxy's own header.
class AVGTriggerDataProxy;
class ActiveStageDataProxy;
class ActivityDataProxy;
class BattleSystemProxy;
class BossRushDataProxy;
class BuildDataProxy;
class CampaignDataProxy;
class CampaignSystemDataProxy;
class CollecteStoryDataProxy;
class DollsDataProxy;
class DormDataProxy;
class ExpeditionDataProxy;
class FavoriteProxy;
class FriendDataProxy;
class ItemsDataProxy;
class MyroomDataProxy;
class NpcDataProxy;
class OrderDataProxy;
class PlayerDataProxy;
class QuestDataProxy;
class RoguelikeDataProxy;
class ScoutDataProxy;
class SearchDataProxy;
class StoryContentDataProxy;
class TeamDataProxy;
class TestDataProxy;
class TrainExpeditionDataProxy;
class UpGradeDataProxy;
class UserBattlePassRewardProxy;
class WorkshopDataProxy;
class Json;
struct Settlement;

// A purchase that the publisher's attribution wants to hear of.
enum class PurchaseKind { Skin, Card };

// The typed way to every proxy. Each is null until InstProxy has run.
class GameMainModel {
 public:
  // The source under which UpdateUserSettlement reports skins and cards through Purchased. With
  // another source the same rewards are paid, but nothing is reported.
  static constexpr int kShopSource = 1;

  static GameMainModel& Instance();

  // Registers a new proxy of every class with the facade, replacing earlier ones.
  static void RegisterProxies();
  // Looks up each proxy in the facade by its class's NAME, so a new proxy class needs that
  // constant.
  void InstProxy();
  // Forgets the account: every proxy keeps its static records and drops the rest.
  void ResetUserState();
  // Applies the settlement once, however many views hold it.
  void UpdateUserSettlement(Settlement& settlement, int source);
  // Reads the rewards of a reply and applies them; the answer is for the views that show them.
  std::shared_ptr<Settlement> ApplySettlementOf(const Json& json, int source);

  // The getters lend the pointer: ownership went to the facade at registration. Fetch it anew
  // rather than keeping it across a RegisterProxies, which replaces the object.
  TestDataProxy* TestData() const { return testData_; }
  PlayerDataProxy* PlayerData() const { return playerData_; }
  DollsDataProxy* DollData() const { return dollData_; }
  CampaignDataProxy* CampaignData() const { return campaignData_; }
  ItemsDataProxy* ItemData() const { return itemData_; }
  ExpeditionDataProxy* ExpeditionData() const { return expeditionData_; }
  BuildDataProxy* BuildSystem() const { return buildSystem_; }
  OrderDataProxy* OrderSystem() const { return orderSystem_; }
  SearchDataProxy* SearchData() const { return searchData_; }
  TeamDataProxy* TeamData() const { return teamData_; }
  UpGradeDataProxy* UpgradeData() const { return upgradeData_; }
  ActiveStageDataProxy* ActiveStageData() const { return activeStageData_; }
  BattleSystemProxy* BattleSystem() const { return battleSystem_; }
  QuestDataProxy* QuestData() const { return questData_; }
  AVGTriggerDataProxy* AVGTriggerData() const { return avgTriggerData_; }
  MyroomDataProxy* MyroomData() const { return myroomData_; }
  StoryContentDataProxy* StoryContentData() const { return storyContentData_; }
  TrainExpeditionDataProxy* TrainExpeditionData() const { return trainExpeditionData_; }
  ActivityDataProxy* ActivityData() const { return activityData_; }
  RoguelikeDataProxy* RoguelikeData() const { return roguelikeData_; }
  NpcDataProxy* NpcData() const { return npcData_; }
  UserBattlePassRewardProxy* UserBattlePassReward() const { return userBattlePassReward_; }
  FavoriteProxy* FavoriteData() const { return favoriteData_; }
  BossRushDataProxy* BossRushData() const { return bossRushData_; }
  FriendDataProxy* FriendData() const { return friendData_; }
  ScoutDataProxy* ScoutData() const { return scoutData_; }
  // The method bears the name of its class and hides it inside this scope, so the type has to be
  // written with its namespace. The next getter and both members need the same.
  velkars::CollecteStoryDataProxy* CollecteStoryDataProxy() const { return collecteStoryDataProxy_; }
  velkars::CampaignSystemDataProxy* CampaignSystemDataProxy() const { return campaignSystemDataProxy_; }
  // Answers the dorm proxy; MyroomData answers a different class, so the two are not
  // interchangeable.
  DormDataProxy* RoomData() const { return roomData_; }
  WorkshopDataProxy* WorkshopData() const { return workshopData_; }

  // May stay empty, in which case purchases go unreported and the payout is the same.
  std::function<void(PurchaseKind)> Purchased;
  // Told after each settlement has been applied, which a view may do after the reply has been handled.
  std::function<void()> Settled;
  bool IsLogin = false;
  // Separate from the player proxy's IsUpdateing, which is the one that UpdateUserSettlement
  // raises and lowers.
  bool IsUpdateing = false;

 private:
  // Its body stands in the source file, so it can be used only there. A new proxy needs a member
  // and a getter here and a visit in that body.
  template <class Visit>
  void ForEachProxy(Visit visit);

  // None of these pointers owns its proxy. They start as null, so an access before InstProxy finds
  // null and not a stray address.
  TestDataProxy* testData_ = nullptr;
  PlayerDataProxy* playerData_ = nullptr;
  DollsDataProxy* dollData_ = nullptr;
  CampaignDataProxy* campaignData_ = nullptr;
  ItemsDataProxy* itemData_ = nullptr;
  ExpeditionDataProxy* expeditionData_ = nullptr;
  BuildDataProxy* buildSystem_ = nullptr;
  OrderDataProxy* orderSystem_ = nullptr;
  SearchDataProxy* searchData_ = nullptr;
  TeamDataProxy* teamData_ = nullptr;
  UpGradeDataProxy* upgradeData_ = nullptr;
  ActiveStageDataProxy* activeStageData_ = nullptr;
  BattleSystemProxy* battleSystem_ = nullptr;
  QuestDataProxy* questData_ = nullptr;
  AVGTriggerDataProxy* avgTriggerData_ = nullptr;
  MyroomDataProxy* myroomData_ = nullptr;
  StoryContentDataProxy* storyContentData_ = nullptr;
  TrainExpeditionDataProxy* trainExpeditionData_ = nullptr;
  ActivityDataProxy* activityData_ = nullptr;
  RoguelikeDataProxy* roguelikeData_ = nullptr;
  NpcDataProxy* npcData_ = nullptr;
  UserBattlePassRewardProxy* userBattlePassReward_ = nullptr;
  FavoriteProxy* favoriteData_ = nullptr;
  BossRushDataProxy* bossRushData_ = nullptr;
  FriendDataProxy* friendData_ = nullptr;
  ScoutDataProxy* scoutData_ = nullptr;
  velkars::CollecteStoryDataProxy* collecteStoryDataProxy_ = nullptr;
  velkars::CampaignSystemDataProxy* campaignSystemDataProxy_ = nullptr;
  DormDataProxy* roomData_ = nullptr;
  WorkshopDataProxy* workshopData_ = nullptr;
};

}  // namespace velkars
