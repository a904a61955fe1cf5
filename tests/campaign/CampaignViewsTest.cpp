/*
 * Opens the campaign prefabs one at a time and checks what they show for stages, rewards, daily
 * training, mop-ups and episodes. Each test edits the loaded campaign data or the cache in place,
 * then hands the view an id or a record and reads its nodes. Most views draw from the model at
 * that moment, so the edits come first, and a changed value is handed over again. Where the active
 * campaign matters, ActiveCampaignID is set before the view is asked.
 */
#include "campaign/CampaignLookup.h"
#include "campaign/map/LevelSwitch.h"
#include "campaign/map/MapPanel.h"
#include "campaign/mopup/MopupViews.h"
#include "campaign/rewards/CampaignRewards.h"
#include "campaign/rewards/RewardPager.h"
#include "campaign/sidestory/SideStoryCards.h"
#include "campaign/stage/EventDropLoader.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Layout.h"
#include "model/GameDataCache.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/SearchDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "resources/ResMgr.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/ModelTest.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

using CampaignViews = ScreenTest;

TEST_F(CampaignViews, TheRewardWindowListsTheChosenLevel) {
  Campaign& campaign = *model.CampaignData()->GetCampaign("CAM0102");
  model.ActiveStageData()->ActiveCampaignID = campaign.CampaignID;
  // The level stays at 1 while saveLevel goes from 0 to 1, so the doubled gold and crystals can
  // come only from the saved level.
  campaign.level = 1;
  using enum CampaignRewardDetailWin::Type;
  for (const auto& [chosen, gold, crystals] : {std::tuple{0, 1000, 100}, {1, 2000, 200}}) {
    campaign.saveLevel = chosen;
    const auto gives = [](CampaignRewardDetailWin::Type type, int resource) {
      for (const RewardEntry& entry : CampaignRewardDetailWin::Rewards(type)) {
        if (entry.kind == RewardEntry::Kind::Resource && entry.resource == resource) return entry.count;
      }
      return 0;
    };
    EXPECT_EQ(gives(ClearAll, 2), gold) << "level " << chosen;
    EXPECT_EQ(gives(AllGradeS, 5), crystals) << "level " << chosen;
  }
}

// The level switch marks the saved level; the challenge course's buttons look alike, the list showing the level.
TEST_F(CampaignViews, OnlyTheLevelSwitchMarksTheSavedLevel) {
  Campaign& campaign = *model.CampaignData()->GetCampaign("CAM0102");
  model.ActiveStageData()->ActiveCampaignID = campaign.CampaignID;
  campaign.level = 2;
  campaign.saveLevel = 1;
  // Tells whether the button of the saved level and another one have the same background. The
  // panel is destroyed and a frame run before returning, so that the next call does not start with
  // this panel still open.
  const auto looks = [&](const char* path, const char* saved, const char* other) {
    Node* panel = Open(path);
    std::vector<SpritePtr> sprites;
    for (const char* name : {saved, other}) {
      auto* button = panel->FindDeep(name)->Require<LevelSwitchButton>();
      button->SetData();
      sprites.push_back(button->GetNode()->FindDeep("Btn")->Require<Button>()->Background()->GetSprite());
    }
    panel->Destroy();
    Step();
    return sprites[0] == sprites[1];
  };
  EXPECT_FALSE(looks("Prefabs/MapViewScene/LevelSwitchPanel", "Choice1", "Choice0"));
  EXPECT_TRUE(looks("Prefabs/MapViewScene/ChallengePanel", "Course1", "Course2"));
}

TEST_F(CampaignViews, AStageWithoutDollsOrEnemiesShowsItsDropsAndTheStoryLeader) {
  CampaignCombatEvent& stage = *model.CampaignData()->GetBatEvent("EVE0101110");
  stage.GradeId = 1;  // Without the first-clear rewards only the drops are left.
  auto* loader = &Open<EventDropLoader>("Prefabs/MapViewScene/EventInfoPanel");
  const auto dollBoxes = [&] {
    // Finds boxes by their type name and skips hidden ones, so a box that was merely switched off
    // does not count.
    return std::ranges::count(loader->GetNode()->ComponentsInChildren(Search::Active), "EventCharBox",
                              &Component::TypeName);
  };
  loader->SetClearReward(stage.EventID);
  Step();
  EXPECT_EQ(dollBoxes(), 1);
  stage.CharDrop.clear();
  // Filling the same loader again must replace its earlier boxes: the doll's goes, and one item
  // box for each drop remains.
  loader->SetClearReward(stage.EventID);
  Step();
  EXPECT_EQ(dollBoxes(), 0);
  EXPECT_EQ(loader->GetNode()->GetAllInChildren<ItemSmallBox>().size(), stage.EventDrop.size());

  EXPECT_EQ(LeaderIconName(stage), "Icon_Emy_" + stage.MobDataArray.front().SkinID);
  // A story stage's row has an empty enemy list.
  EXPECT_EQ(LeaderIconName(*model.CampaignData()->GetBatEvent("FVE010001")), "Icon_Emy_AVG");
}

TEST_F(CampaignViews, AFirstClearDollNeedsAnIdOfFourCharactersForItsCard) {
  CampaignCombatEvent& stage = *model.CampaignData()->GetBatEvent("EVE0101110");
  stage.State = CampaignEvent::kOpen;
  stage.GradeId = 0;
  stage.EventDrop = {""};  // Drops nothing: no drop section, and no doll box either.
  stage.FirstPassPriceReward = {};
  stage.FirstPassItemReward = {};
  // The first entry has three characters and gets no card. The second is long enough, so exactly
  // one box is expected in all.
  stage.FirstPassCharReward = {"DOL", "DOL1010"};
  auto* loader = &Open<EventDropLoader>("Prefabs/MapViewScene/EventInfoPanel");
  loader->SetClearReward(stage.EventID);
  Step();
  // The first-clear section has a title and no card; the first S-clear one shows its doll.
  EXPECT_EQ(loader->GetNode()->GetAllInChildren<ItemSmallBox>().size(), 1u);
}

TEST_F(CampaignViews, TheTrainingGroundDescribesNoPaidTokens) {
  GameDataCache& cache = GameDataCache::Instance();
  cache.LoadDailyEventList();
  ASSERT_FALSE(cache.DailyEventCache.empty());
  CampaignCombatEvent& stage = *cache.DailyEventCache.front();
  stage.EventDrop = {"Res5", "Res6"};
  stage.DropAmount = {"1", "2"};
  // A type of our own, which no first visit marks.
  DailyEventType type = cache.DailyTypeDic.at(stage.DailyEventType);
  // The copied type is filed under 9 and the stage is given the same number, so that the two still
  // match. DailyType then points at the copy stored in the dictionary.
  type.type = stage.DailyEventType = 9;
  cache.DailyType = &cache.DailyTypeDic.Add(type.type, type);
  // Announced before the panel loads, because loading is what logs the warning that names this
  // type.
  ExpectLoggedWarning("DailyType_9");
  auto& panel = Open<MapPanel>("Prefabs/MapViewScene/DailyDetailPanel");
  panel.LoadPanel();
  Step();
  const auto cards = panel.GetNode()->FindDeep(stage.EventID)->GetAllInChildren<ItemSmallBox>();
  ASSERT_EQ(cards.size(), 2u);
  // Both drops get a card, but only the first can be tapped for a description.
  EXPECT_FALSE(cards[0]->BtnCard->Clicked.IsEmpty());
  EXPECT_TRUE(cards[1]->BtnCard->Clicked.IsEmpty());
}

TEST_F(CampaignViews, RewardPagesStartAtTheLeftWhereTheirListsSaySo) {
  const RewardEntry oil{RewardEntry::Kind::Resource, "", 0, 0};
  // The switch to the left depends on the prefab as well as the count: two rewards start at the
  // left on the story card but are centred on the challenge card, and the detail window changes
  // between four and five.
  for (const auto& [path, count, isLeft] : {std::tuple{"Prefabs/StoryScene/StoryEventCard", 2, true},
                                            {"Prefabs/StoryScene/StoryEventCard", 3, false},
                                            {"Prefabs/CampaignView/ChallengeEventCard", 2, false},
                                            {"Prefabs/CampaignView/CampaignRewardDetailWin", 4, false},
                                            {"Prefabs/CampaignView/CampaignRewardDetailWin", 5, true}}) {
    auto& pager = Open<RewardPager>(path);
    pager.Show(std::vector<RewardEntry>(count, oil));
    const Row* page = pager.GetNode()->GetInChildren<Row>();
    ASSERT_NE(page, nullptr) << path;
    EXPECT_EQ(page->align.x, isLeft ? 0.f : 0.5f) << path << " with " << count;
  }
}

// The strip's box stands for a reward by its own rule on dolls: any id for a campaign, six characters for a search.
TEST_F(CampaignViews, TheRewardStripCountsADollOfACampaignByAnyIdAndOfASearchBySixCharacters) {
  // The character at index 8 is the last of each id, so SVE010201 gets the set number 1 and
  // SVE010203 gets 3. The numbers are in place before the progress is asked for.
  Campaign* searched = model.CampaignData()->GetCampaign("CAM0102");
  // The search's chain as the server numbers it.
  for (const char* id : {"SVE010201", "SVE010202", "SVE010203"})
    model.CampaignData()->GetEvent(id)->EventSetID = std::string(1, id[8]);
  ASSERT_TRUE(model.CampaignData()->GetRandomEventProgress(searched->CampaignID));
  model.ActiveStageData()->ActiveCampaignID = searched->CampaignID;
  searched->saveLevel = 0;
  SearchDataProxy& search = *model.SearchData();
  search.CampaignLevel = 0;
  search.SearchID = 1;
  auto& strip = Open<CampaignRewardPanel>("Prefabs/CampaignView/CampaignRewardPanel");
  Node& box = *strip.GetNode()->Require("Reward1");
  const auto rewardShown = [&] {
    // Exactly one of the two roots may be active, so a box that shows both or neither fails here.
    EXPECT_NE(box.Require("RewardRoot")->IsActive(), box.Require("EmptyRoot")->IsActive());
    return box.Require("RewardRoot")->IsActive();
  };
  // The accessors return const references. The casts let the test write into the rewards that the
  // strip reads, instead of into copies.
  auto& clearAll = const_cast<CampaignReward&>(searched->FirstPassReward(0, Campaign::kClearAll));
  auto& found = const_cast<CampaignReward&>(searched->SearchReward(0, 1));
  for (const auto& [dollId, campaignShows, searchShows] :
       {std::tuple{"", false, false}, {"D", true, false}, {"DOL10", true, false}, {"DOL100", true, true}}) {
    // A fresh reward with only the doll set clears everything else, so the id alone decides
    // whether the box counts as filled. Five characters are enough for a campaign but not for a
    // search.
    clearAll = found = CampaignReward{.CharId = dollId};
    strip.SetData(searched->CampaignID);
    EXPECT_EQ(rewardShown(), campaignShows) << "campaign, doll " << dollId;
    strip.SetRandomData();
    EXPECT_EQ(rewardShown(), searchShows) << "search, doll " << dollId;
  }
  clearAll = CampaignReward{};
  clearAll.Price[2] = 1;
  strip.SetData(searched->CampaignID);
  EXPECT_TRUE(rewardShown()) << "gold alone";
}

TEST_F(CampaignViews, AMopUpSpotCountsItsRunsAndTheTimeLeft) {
  CampaignDataProxy& campaigns = *model.CampaignData();
  // Three runs of 3600 seconds make 10800. With 5000 gone, 5800 are left, which is 01:36:40, and
  // one whole run is done. The elapsed value is thus counted in seconds, whatever its key
  // suggests.
  campaigns.GetBatEvent("EVE0101101")->Costtime = 3600;
  campaigns.SetCampaignMopupData(
      ParseRow("[{'campaignid': 'CAM0101', 'eventid': 'EVE0101101', 'state': 0, "
               "'teamData': '', 'count': 3, 'starttimeT': 0, 'mopupumsecond': 5000}]"));
  auto& spot = Open<WipeUIRoot>("MapUIs/MainUI");
  spot.SetData("EVE0101101");
  Step();
  std::string digits;
  for (const Text* text : spot.GetNode()->GetAllInChildren<Text>()) {
    // The clock is spread over several texts of the same name, which are joined in tree order
    // without separators.
    if (text->GetNode()->Name() == "TxtTime") digits += text->GetText();
  }
  EXPECT_EQ(digits, "013640");
  EXPECT_EQ(spot.GetNode()->FindDeep("TxtRound")->Require<Text>()->GetText(), "1/3");
}

TEST_F(CampaignViews, ALockedEpisodeChipGreysItsOwnNameWithItsFace) {
  auto& chip = Open<EpisodeCard>("Prefabs/StoryScene/EpisodeChip");
  Episode episode{.EpisodeID = "EP011", .ChapterID = "CHA001", .EpName = "宵"};
  const Text& name = *chip.GetNode()->FindDeep("TxtName")->Require<Text>();
  // The chip is filled locked first and then unlocked, so the second pass also shows that the grey
  // is taken back.
  for (const bool open : {false, true}) {
    episode.IsUnlock = open;
    chip.SetData(episode);
    EXPECT_EQ(chip.BtnCard->IsInteractable(), open);
    EXPECT_EQ(name.ShownColor(), Theme::GetColor(open ? "text" : "disabled")) << "open " << open;
  }
}

}  // namespace
}  // namespace velkars
