#include "boot/MissingFeatures.h"

#include "app/Game.h"
#include "app/scene/SceneRoot.h"
#include "app/scene/SceneTable.h"

namespace velkars {
namespace {

// Requests and scenes: the player is told.
constexpr std::string_view kAnnounced[] = {
"ServerStatus", "DeleteAcc", "CancelDeleteAcc", "Login", "GuestLogin", "MigrateLogin", "TwitterLogin", "AppleLogin", "SetMigratePassword", "SetBirthday", "PlayerInit", "AcademyInit", "Register", "Signed", "BindSNS", "UnBindSNS", "StartSearch", "SearchCancel", "SearchFast", "SearchOver", "ClearSearch", "EventInfo", "SaveTeam", "SaveTeamName", "GetTeams", "Expedition", "ExpeditionFast", "ExpeditionOver", "Battle", "BattleCmd", "Melee", "BattleSettlement", "PlotSettlement", "BattleReset", "GetHDCampaignEvents", "GetCampaignEventCounts", "GetCampaignMainEventCounts", "GetAgentTeam", "UpdateAgentTeam", "SwitchAgentTeam", "QuickSwitchTeam", "UpdateCampain", "SaveCampaignlevel", "GetCampaignSearch", "StartCampaignMopup", "SubmitCampaignMopup", "UpGradeUp", "BatchUpgradeUp", "CharUpGradeUp", "SkillUpGradeUp", "UpdateImprove", "ChangeArms", "UpdateEquip", "SynthesizeChar", "ClassSuitEquip", "ClassSuitForge", "UpdateNationality", "ScoutCurrentInfo", "ScoutInit", "ScoutMoveAndMeet", "ScoutSwitchMode", "ScoutUseAircraft", "ScoutSubmit", "ScoutUseBuilding", "ScoutFastIncrease", "Build", "BuildFast", "BuildOver", "CharPoolSubmit", "CharPoolStart", "ItemPoolSubmit", "GetCharPoolList", "PreviewSubmitCharPool", "GetCPPList", "CharPoolSetUp", "CharPoolBackRepickDoll", "GetDrawCardLog", "NewOrder", "OrderSubmit", "OrderCancel", "UseItem", "UseQuickItem", "UpEquipment", "UpEquipmentBatch", "Sellitem", "SellSuititem", "UseIntenItem", "LockItem", "RefreshQuestList", "SubmitQuest", "SubmitMonsterVoteQuest", "BatchSubmitQuest", "BatchSubmitQuestByPass", "RefreshActivityQuestList", "RefresgVoteActivityList", "AdvanceQuestList", "BackQuestList", "GetActivityList", "MainAdvanceQuestList", "GetPhasedQuestReward", "PassportQuestList", "GetBossrushQuestList", "GetShopList", "GetSingleShop", "GetSingleShopByCheckIn", "GetSingleShopByKn", "GetSingleShopBreak", "DorvOrder", "DorvOrderByPass", "ZNOrder", "ZNOrderByPass", "PelmOrder", "PelmOrderByPass", "IosOrder", "IosOrderByPass", "SubmitShop", "SubmitShopByPass", "SubmitSingleShop", "SubmitShopByKn", "GetRandomShopList", "GetRefreshShopList", "UpdateRedDot", "SubmitShopByUpgrade", "GetEmailList", "EmailRead", "EmailDel", "GetEmailItem", "EmailDelSingle", "EmailDelRead", "EmailSubmitRecords", "GetEmailBatch", "Notices", "LoginNotices", "ArmsSupply", "TeamSupply", "ChangeArmsJob", "ChangeArmsSkin", "ChangeArmsSkinByBg", "OrderFast", "GetUserMyroomDiarys", "UpdateMyroomDiaryNewSign", "GetActiveHomeBanners", "StartTrainExpedition", "SubmitTrainExpedition", "UnlockTrainExpedition", "CancelTrainExpedition", "GachaboxSubmit", "CSGachaboxSubmit", "GetVoteInfo", "DoVote", "getUserVoteInfo", "GetMonsterVoteInfo", "DoMonsterVote", "getUserMonsterVoteInfo", "GetUserMonsterRank", "UpdateMonsterVoteMark", "SaveRTeam", "RoguelikeArmsRSupply", "RoguelikeTeamRSupply", "RoguelikeStart", "RoguelikeGetBuilding", "RoguelikeBattleSubmit", "RoguelikeRoundEnd", "RoguelikeSubmit", "GetRoguelikeInfo", "RoguelikeTriggerEvent", "RoguelikeTriggerEventChoice", "RoguelikeBattleStartCommon", "RoguelikeBattleStartMonster", "RoguelikeMonsterMoveNoBattle", "RoguelikeRoundEndPrepare", "RoguelikeChangeArms", "RoguelikeCharLevelUp", "RoguelikeCharCmdUp", "RoguelikeChangeArmsJob", "RoguelikeGetJobReward", "RoguelikeChooseRole", "RoguelikeCharEquipment", "RoguelikeGetRailway", "RoguelikeRemoveRailway", "RoguelikeCreateTrainLine", "RoguelikeStopTrainLine", "RoguelikeCollectTrainLine", "RoguelikeCreateOrder", "RoguelikeBaseProjectUp", "RoguelikeTeamGarrison", "RoguelikeMonsterGenerate", "RoguelikeGetTrainUnit", "RoguelikeChangeArmsSkin", "RoguelikeRank", "RoguelikeUseBridge", "RoguelikeUseBomb", "BuildUpgradeStart", "BuildUpgradeEnd", "BuildUpgradeEndFast", "BuildCharge", "ItemCraft", "CharcmdUpgrade", "GetGift", "FavoriteTouthName", "FavoriteByGiftName", "FavoritePlotRead", "FavoriteGetReward", "GetCollecteStoryInfo", "UnlockStoryAvg", "UnlockUserStoryCollectionCampaignEvents", "MarryADoll", "BattlePass", "UpdateBattlePass", "BattlePassReward", "BattlePassLevel", "BattlePassGetShop", "JobUpgrade", "StartUserConstruction", "UserConstructionOver", "ConstructionOverFast", "BossRushInfo", "ChooseBossArea", "ChooseGoodWord", "BossRushMove", "BossRushBattle", "BossRushSettlement", "ChooseRandomWord", "BossRushRank", "BossRushTeamAdd", "BossRushRetreat", "BossRushGetEnemySkillInfo", "BossRushReplaceBadWord", "BossRushGenerateStage", "BossRushUseItem", "BossRushCheck", "BossRushWipe", "BossRushSaveTeam", "GetFriendInfo", "SearchUser", "GetRecommandFriends", "AddFriend", "MakeFriend", "RemoveFriend", "GiveFriendPoint", "GetFriendPoint", "OpenFriendInfos", "RefreshFriendData", "OpenCollection", "UpdateAutograph", "GetCampaignSystemInfo", "InitCampaignSystemInfo", "GetCampaignSystemReward", "GetCampaignSystemQuestList", "GetCampaignSystemShop", "BuyCampaignSystemShop", "GetCampaignSystemShopReward", "GetCampaignSystemPhoto", "SetCampaignSystemPhoto", "CampaignSystemGetEnemySkill", "InitRoom", "RoomGetResource", "RoomLikeUser", "RoomVisit", "RoomLikeInfo", "RoomLikeRank", "RoomPurchase", "RoomSaveSet", "RoomSetDolls", "RoomSetFloor", "RoomSetFurniture", "RoomStoreInfo", "RoomGetSaveSet", "RoomDeleteSaveSet", "RoomSetRename", "RoomUnlockDolls", "RoomSyncResourceTime", "RoomSaveBgm", "RoomUpgrade", "WorkshopDispatch", "WorkshopGet", "WorkshopRefresh", "WorkshopStop", "WorkshopUpgrade", "WorkshopInfo",
"ChangeLoginScenes", "ChangeMainScene", "ChangeTestScene", "ChangeOrderScene", "ChangeChurchScene", "ChangeMapViewScene", "ChangeKnapsackScene", "ChangeSetTeamScene", "ChangeBattleScene", "ChangeCharacterScene", "ChangeStoreScene", "ChangeMailScene", "ChangeSetBattleScene", "ChangeUpgradeScene", "ChangeMainCityScene", "ChangeDailyNewScene", "ChangeMemoryScene", "ChangeFileScene", "ChangeCheckInScene", "ChangeMyRoomScene", "ChangeQuestScene", "ChangeRoguelikeScene", "ChangeTrainScene", "ChangeGachaScene", "ChangeVoteScene", "ChangeStoryScene", "ChangeStackUpScene", "ChangeAdvanceScene", "FavorableScene", "ChangePassScene", "TacticalScene", "ChangeBossRushDetailScene", "ChangeFriendScene", "ChangeCollectionScene", "ChangeScoutScene", "CampaignSystemScene", "DormScene", "ChangeWorkshopScene", "ChangeMonsterVoteScene",
};

// Tutorial hooks and notices from an SDK: nothing is shown.
constexpr std::string_view kSilent[] = {"OpenCharacterScene", "OpenDailyNew", "OpenYuanZhen"};

bool IsBuilt(const std::string& name) {
  for (const SceneEntry& entry : SceneTable()) {
    if (entry.change == name) return static_cast<bool>(Template::Find(fmt::format("Scenes/{}", entry.scene)));
  }
  return Facade::Instance().HasSubscriber(name);
}

// A panel may have hidden itself, and blocked input, before it asked.
void StayInScene() {
  IgnoreUserAction(false);
  GameManager::Instance->IsBtweenScene = false;
  const auto* root = OrvSceneManager::CurrentRoot<SceneRoot>();
  if (root && root->ActivePanel()) root->ActivePanel()->ShowAgain();
}

}  // namespace

bool AnswerForMissingFeature(const Notification& note) {
  const bool isAnnounced = std::ranges::count(kAnnounced, note.Name());
  if ((!isAnnounced && !std::ranges::count(kSilent, note.Name())) || IsBuilt(note.Name())) return false;
  if (isAnnounced) {
    Toast(CodeText("common.notAvailable"));
    StayInScene();
  }
  return true;
}

}  // namespace velkars
