/*
 * Holds the scene requests as rows of a constant table, which callers read whole through
 * SceneTable() or search by scene name with FindSceneEntry(). SceneMed walks it to register a
 * handler for each change message, and searches it when a load ends to find the arrival to send.
 * The rows have static storage, so pointers and references to them stay valid for the whole run.
 */
#include "app/scene/SceneTable.h"

#include <algorithm>

namespace velkars {
namespace {

// Values follow the field order of SceneEntry: change, scene, arrival, arrivesFromCache,
// answersInPlace. A row that stops after three takes the defaults true and false. To set
// answersInPlace a row must also write arrivesFromCache, as the StoreScene row does.
constexpr SceneEntry kScenes[] = {
    {"ChangeLoginScenes", "LoginScene", "InLoginScenes", false},
    {"ChangeMainScene", "MainScene", "InMainScene"},
    {"ChangeTestScene", "TestScene", "", false},
    {"ChangeOrderScene", "OrderScene", "InOrderScene"},
    {"ChangeChurchScene", "ChurchScene", "InChurchScene"},
    {"ChangeMapViewScene", "MapViewScene", "InMapViewScene"},
    {"ChangeKnapsackScene", "KnapsackScene", "InKnapsackScene"},
    {"ChangeSetTeamScene", "SetTeam", "InSetTeamScene"},
    {"ChangeBattleScene", "BattleScene", "InBattleScene"},
    {"ChangeCharacterScene", "CharacterScene", "InCharacterScene"},
    {"ChangeStoreScene", "StoreScene", "InStoreScene", true, true},
    {"ChangeMailScene", "MailScene", "InMailScene"},
    {"ChangeSetBattleScene", "SetTeamScene", "InSetBattleScene"},
    {"ChangeUpgradeScene", "UpgradeScene", "InUpgrageScene"},
    {"ChangeMainCityScene", "MainCityScene", "InMainCityScene"},
    {"ChangeDailyNewScene", "DailyNew", "InDailyNewScene"},
    {"ChangeMemoryScene", "MemoryScene", "InMemoryScene"},
    {"ChangeFileScene", "DollFileScene", "InFileScene"},
    {"ChangeCheckInScene", "CheckInScene", "InCheckInScene"},
    {"ChangeMyRoomScene", "MyRoomScene", "InMyRoomScene"},
    {"ChangeQuestScene", "QuestScene", "InQuestScene"},
    {"ChangeRoguelikeScene", "RoguelikeScene", "InRoguelikeScene"},
    {"ChangeTrainScene", "TrainScene", "InTrainScene"},
    {"ChangeGachaScene", "GaChaScene", "InGachaScene"},
    {"ChangeVoteScene", "VoteScene", "InVoteScene"},
    {"ChangeStoryScene", "StoryScene", "InStoryScene"},
    {"ChangeStackUpScene", "StackUpScene", "InStackUpScene"},
    {"ChangeAdvanceScene", "AdvanceScene", "InAdvanceScene", false},
    {"FavorableScene", "FavorableScene", "InFavorableScene", false},
    {"ChangePassScene", "PassScene", "InPassScene", false},
    {"TacticalScene", "TacticalScene", "InTacticalScene", false},
    {"ChangeBossRushDetailScene", "BossRushDetailScene", "InBossRushDetailScene"},
    {"ChangeFriendScene", "FriendScene", "InFriendScene"},
    {"ChangeCollectionScene", "CollectionScene", "InCollectionScene"},
    {"ChangeScoutScene", "ScoutScene", "InScoutScene"},
    {"CampaignSystemScene", "CampaignSystemScene", "InCampaignSystemScene", false},
    {"DormScene", "DormScene", "InDormScene"},
    {"ChangeWorkshopScene", "WorkshopScene", "InWorkshopScene"},
    {"ChangeMonsterVoteScene", "MonsterVoteScene", "InMonsterVoteScene"},
};

}  // namespace

std::span<const SceneEntry> SceneTable() { return kScenes; }

// Compares whole names and takes the first match, so a scene name should stand in one row only:
// "SetTeam" gives the row with "InSetTeamScene", while "SetTeamScene" gives the one with
// "InSetBattleScene". A name without a row gives null, which the caller must check.
const SceneEntry* FindSceneEntry(std::string_view scene) {
  const SceneEntry* found = std::ranges::find(kScenes, scene, &SceneEntry::scene);
  return found == std::end(kScenes) ? nullptr : found;
}

}  // namespace velkars
