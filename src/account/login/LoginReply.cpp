/*
 * Spreads one login reply over the session, the listener's account flags and the data models.
 * ApplyLoginReply fixes the order: state of another account is dropped first, then the player and
 * doll models are logged out, then the helpers fill in one group of members after another. Most
 * helpers skip a member the reply lacks and keep what is there, which is right only because the
 * reset came first. A few groups are cleared or overwritten regardless, and they are marked where
 * they occur.
 */
#include "account/login/LoginReply.h"

#include "app/Game.h"
#include "app/net/NetFunc.h"
#include "app/sdk/PellmarCallBackListerner.h"
#include "app/sdk/SDKMgr.h"
#include "engine/core/Json.h"
#include "model/GameDataCache.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/base/OrderDataProxy.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/battle/TeamDataProxy.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/ExpeditionDataProxy.h"
#include "model/campaign/SearchDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/city/BuildDataProxy.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/social/FriendDataProxy.h"

namespace velkars {

namespace {

using Listener = PellmarCallBackListerner;

// Absent members leave their state as it is, so nothing of another account may be there.
void ForgetOtherAccount(const std::string& uid) {
  // The uid of the last reply applied since the program started. Logins as A, A and B reset
  // nothing for the first two and everything below for the third.
  static std::string previousUid;
  const std::string previous = std::exchange(previousUid, uid);
  if (previous.empty() || previous == uid) return;
  Model().ResetUserState();
  GameDataCache::Instance().ForgetAccount();
  GameManager::Instance->CHAR_IP.clear();
  // ApplyAccountFlags falls back on the values held here, so the old account's id and flags would
  // pass to the new one if they stayed.
  Listener::migrateId = "NONE";
  Listener::TwitterBing = Listener::PasswordSet = Listener::IsBirthdaySet = 0;
  Listener::RefusedOrders.clear();
}

void ApplySession(const Json& reply) {
  NetFunc::Session = reply.Text("session");
  NetFunc::Uid = reply.Text("uid");
  // PublisherUid is read but not set here, so it must have its value before the login reply is
  // applied.
  Prefs::SetString("PlayerUID", NetFunc::Uid + "|" + NetFunc::PublisherUid);
}

void ApplyDolls(const Json& reply) {
  DollsDataProxy& dolls = *Model().DollData();
  if (const Json* rows = reply.FindFilled("userchars")) {
    dolls.ReSetUnLockDollData(DollSimpleData::NewDataArrayFromJson(*rows));
    // Arms are taken only along with dolls; a reply without userchars leaves both as they are.
    if (const Json* arms = reply.FindFilled("userarmss")) dolls.ReSetUnLockArmsData(*arms);
  }
  const Json* jobLevels = reply.FindFilled("userjoblevels");
  // Unlike the dolls, job levels and constructions are cleared when the reply has none.
  jobLevels ? dolls.SetJobLvData(*jobLevels) : dolls.ClearJobLvData();
  const Json* constructions = reply.FindFilled("userconstruction");
  constructions ? dolls.InsUserConstructions(*constructions) : dolls.ClearConstructionsData();
}

void ApplyStages(const Json& reply) {
  CampaignDataProxy& campaigns = *Model().CampaignData();
  StoryContentDataProxy& stories = *Model().StoryContentData();
  if (const Json* rows = reply.FindFilled("usercampaign")) {
    // Reset inside the test: rows in the reply replace the old set, while a reply without them
    // keeps it. The events and episodes below follow the same pattern.
    campaigns.ReSetAllCompaigns();
    campaigns.SetCompaignDatas(CampaignSimpleData::GetDataArrayFromJson(*rows));
  }
  // Reset outside the test, so here a reply without rows drops the old data.
  Model().CampaignSystemDataProxy()->ReSetAll();
  if (const Json* rows = reply.FindFilled("usercampaigncampaignsystem")) {
    Model().CampaignSystemDataProxy()->SetEventDatas(*rows);
  }
  if (const Json* rows = reply.FindFilled("usercampaignevent")) {
    campaigns.ReSetAllEvents();
    campaigns.SetEventDatas(CampaignEventSimpleData::GetDataArrayFromJson(*rows));
  }
  if (const Json* rows = reply.FindFilled("userepisode")) {
    stories.ReSetAllEpisodes();
    stories.SetEpisodeDatas(EpisodeSimpleData::GetDataArrayFromJson(*rows));
  }
  if (const Json* rows = reply.FindFilled("userepisodeevent")) {
    stories.ReSetAllEvents();
    stories.SetEventDatas(CampaignEventSimpleData::GetDataArrayFromJson(*rows));
  }
  if (const Json* rows = reply.FindFilled("usercampaigneventcounts")) {
    campaigns.ResetAndUpdateCampaignCombateventCountsDataFromUserJson(*rows);
  }
  if (const Json* rows = reply.FindFilled("usercampaignmaineventcounts")) {
    campaigns.UpdateCampaignCombatMaineventCountsDataFromUserJson(*rows);
  }
}

void ApplyTeamsAndItems(const Json& reply) {
  if (const Json* teams = reply.FindFilled("useruniqueteam")) {
    Model().TeamData()->SetTeamData(teams->Text("teamData"), teams->Text("teamNames"));
  }
  if (const Json* rows = reply.FindFilled("useritems")) Model().ItemData()->SetItemsDataFromJson(*rows);
  if (const Json* rows = reply.FindFilled("userpremiums")) Model().ItemData()->SetItemPremiumsDataFromJson(*rows);
}

void ApplyRunningWork(const Json& reply) {
  if (const Json* search = reply.FindFilled("usercampaignsearch")) Model().SearchData()->ReSetSearchingData(*search);
  if (const Json* rows = reply.FindFilled("userexpeditions")) {
    Model().ExpeditionData()->ReSetExpeditions(ExpeditionSimpleData::GetDataArrayFromJson(*rows));
  }
  if (const Json* rows = reply.FindFilled("userorder")) {
    // Expeditions and orders are handed over as whole arrays, and a reply without them leaves the
    // running ones alone.
    Model().OrderSystem()->ReSetAllOrderData(OrderSimpleData::GetDataArrayFromJson(*rows));
  }
}

void ApplyTrains(const Json& reply) {
  TrainExpeditionDataProxy& trains = *Model().TrainExpeditionData();
  if (const Json* rows = reply.FindFilled("userexpeditionregion")) {
    trains.ReSetExpeditionRegions();
    trains.SetExpeditionRegionDatas(ExpeditionRegionSimpleData::GetDataArrayFromJson(*rows));
  }
  if (const Json* rows = reply.FindFilled("userexpeditiontrack")) {
    trains.ReSetExpeditionTracks();
    trains.SetExpeditionTrackDatas(ExpeditionTrackSimpleData::GetDataArrayFromJson(*rows));
  }
  if (const Json* train = reply.FindFilled("usertrain")) trains.SetTrainNum(*train);
  // Runs on every login, with or without train members, and comes last so that it works on the
  // regions, tracks and number just set.
  trains.changeStateAll();
}

void ApplyActivities(const Json& reply) {
  if (const Json* rows = reply.FindFilled("usergachabox")) {
    Model().ActivityData()->ReSetAivitys();
    Model().ActivityData()->SetAivityDatas(GachaboxSimpleData::GetDataArrayFromJson(*rows));
  }
  if (const Json* rows = reply.FindFilled("usercampaignmopup")) Model().CampaignData()->SetCampaignMopupData(*rows);
  if (const Json* all = reply.FindFilled("usercampaignmopupall")) Model().CampaignData()->SetCampaignMopupAllData(*all);
  if (const Json* rows = reply.FindFilled("userbuildInfo")) Model().BuildSystem()->SetBuildAllData(*rows);
  if (const Json* rows = reply.FindFilled("userFavorite")) Model().FavoriteData()->setUserFavorite(*rows, true);
  if (const Json* counts = reply.FindFilled("userFavoriteNum")) Model().FavoriteData()->setUserUsedCount(*counts);
  if (const Json* name = reply.FindFilled("bossRushBackGround")) Model().BossRushData()->ConfigSet.SetBackground(*name);
  // Written without a test, so a reply that lacks the member replaces the earlier value with the
  // default.
  GameDataCache::Instance().ItemConversion = reply.TextOr("itemconversion");
}

void ApplyAccountFlags(const Json& reply) {
  // Says which steps a new player still has to do. With neither member in the reply it is the sum
  // of both constants; PlayerInitCommand and AcademyInitCommand each subtract their own once done,
  // which brings it to 0. It is assigned afresh, so a second login works it out again.
  Model().PlayerData()->InitToken =
      (reply.FindFilled("userresources") ? 0 : kNeedsProfile) + (reply.FindFilled("userchars") ? 0 : kNeedsDoll);
  SDKMgr::Instance->OrderNo = reply.TextOr("orderno");
  // The current value is the default: TwitterBing at 1 stays 1 when the reply has no twBind. This
  // holds for the four fields from here to IsBirthdaySet.
  Listener::migrateId = reply.TextOr("u", Listener::migrateId);
  Listener::TwitterBing = reply.IntOr("twBind", Listener::TwitterBing);
  Listener::PasswordSet = reply.IntOr("keySet", Listener::PasswordSet);
  Listener::IsBirthdaySet = reply.IntOr("birSet", Listener::IsBirthdaySet);
  // Does not fall back on the old value, so a countdown from an earlier login ends when the reply
  // has no deadline. LoginMainController counts this down as seconds.
  Listener::deleteTime = reply.LongOr("deadline");
}

void ApplyFriendsAndSecretaries(const Json& reply) {
  FriendDataProxy& friends = *Model().FriendData();
  // Cleared on every login, so info and collections of an earlier reply do not linger when this
  // one has none.
  friends.ClearAll();
  if (const Json* info = reply.FindFilled("userFriendInfo")) friends.SetPlayerInfo(*info);
  if (const Json* rows = reply.FindFilled("userCollections")) friends.SetCollection(*rows);

  const Json* group = reply.FindFilled("secretaryGroup");
  // The open flag is read only together with a group; without one it keeps its value.
  if (group) Model().PlayerData()->PlayerState.SecretaryGroupOpen = reply.IntOr("secretaryGroupOpen");
  // Called with null when the reply has no group, so SetSupportData has to accept that.
  Model().PlayerData()->SetSupportData(group);
}

}  // namespace

void ApplyLoginReply(const Json& reply) {
  // Has to come first: later on, the reset would wipe what this reply has just filled in.
  ForgetOtherAccount(reply.Text("uid"));
  // Both models are logged out even when the same account logs in again, as it does after the
  // naming, and before any helper writes to them.
  Model().PlayerData()->OnLogout();
  Model().DollData()->OnLogout();
  ApplySession(reply);
  // Missing for a player who has not been named yet; ApplyAccountFlags then records that the
  // profile is needed.
  if (const Json* profile = reply.FindFilled("userresources")) Model().PlayerData()->SetPlayerDataByJson(*profile);
  ApplyDolls(reply);
  ApplyStages(reply);
  ApplyTeamsAndItems(reply);
  ApplyRunningWork(reply);
  // Has tests for presence alone: a wsurl that is present but empty still replaces the list, an
  // absent one keeps it.
  if (reply.Has("wsurl")) GameManager::Instance->CHAR_IP = SplitList(reply.Text("wsurl"));
  ApplyTrains(reply);
  ApplyActivities(reply);
  // Depends on ForgetOtherAccount having run, since its defaults are the listener's present
  // values.
  ApplyAccountFlags(reply);
  ApplyFriendsAndSecretaries(reply);
}

}  // namespace velkars
