/*
 * Opens the story battle and story list prefabs, feeds them hand-made model data and reads button,
 * text and image states back from the scene. The two aliases give one fixture two suite names.
 * Several tests put one open view through a table of cases, so a case has to set what it depends
 * on before the call under test. Views and slots are handed pointers to local structs, which must
 * outlive those calls.
 */
#include <fmt/format.h>

#include "app/Game.h"
#include "archive/collectstory/CollecteStoryViews.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/activity/Gachabox.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/items/ItemBox.h"

namespace velkars {
namespace {

using CollecteStoryPool = ScreenTest;
using CollecteStoryList = ScreenTest;

constexpr char kView[] = "Prefabs/FavorableScene/CollecteStoryBattleView";
constexpr char kBookmark[] = "IM6101";

TEST_F(CollecteStoryPool, TheDrawButtonsFollowWhatIsHeldAndLeft) {
  auto& view = Open<CollecteStoryBattleView>(kView);
  STGachabox box;
  box.ItemReqID = kBookmark;
  box.ItemReqNum = 3;
  box.Step = 1;
  auto reward = std::make_shared<GachaboxReward>();
  box.GachaboxRewards.push_back(reward);
  // A reference into the model, so the counts set in the loop are the ones the view reads.
  Item& bookmark = *model.ItemData()->GetItem(kBookmark);
  struct Case {
    int held, left;
    bool one, ten;
    int most;
    const char* mostShown;
  };
  // At 3 bookmarks a draw, 35 held pay for 35 / 3 = 11 draws costing 33, and 25 pay for 8 costing
  // 24, too few for ten. With 3 rewards left the stock is the limit: 3 draws, 9 bookmarks. The
  // last row cannot pay for one draw: the buttons go off, while the count and its text are both
  // expected to be 3, not 0.
  const Case cases[] = {{35, 40, true, true, 11, "33"},
                        {25, 40, true, false, 8, "24"},
                        {35, 3, true, false, 3, "9"},
                        {2, 40, false, false, 3, "3"}};
  for (const Case& test : cases) {
    bookmark.NowNum = test.held;
    reward->DrawCount = test.left;
    // Zero for the single reward, so its whole DrawCount is still left.
    box.NowRewardCount = {0};
    view.SetItemReq(box);
    EXPECT_EQ(The<Button>("BtnOne")->IsInteractable(), test.one) << test.held << "/" << test.left;
    EXPECT_EQ(The<Button>("BtnTen")->IsInteractable(), test.ten) << test.held << "/" << test.left;
    EXPECT_EQ(The<Button>("BtnMost")->IsInteractable(), test.one) << test.held << "/" << test.left;
    EXPECT_EQ(view.mostNum, test.most) << test.held << "/" << test.left;
    EXPECT_EQ(The<Text>("TxtNum_BtnMost")->GetText(), test.mostShown) << test.held << "/" << test.left;
  }
}

TEST_F(CollecteStoryPool, TheRowOfRoundsMovesOnlyFromTheNinth) {
  auto& view = Open<CollecteStoryBattleView>(kView);
  // The row stays put up to index 7, then moves 40 to the left for each further round: 8 gives -40
  // and 11 gives (11 - 7) * -40 = -160.
  const std::pair<int, float> cases[] = {{0, 0}, {7, 0}, {8, -40}, {11, -160}};
  for (const auto& [round, x] : cases) {
    view.SetTopBallPos(round, true);
    EXPECT_EQ(view.CurIndex, round);
    EXPECT_FLOAT_EQ(view.GetNode()->FindDeep("RectBallRoot")->AnchoredPosition().x, x) << round;
  }
}

TEST_F(CollecteStoryPool, FirstClearTokensCountAsTheFirstRewardOfThePages) {
  auto& view = Open<CollecteStoryBattleView>(kView);
  CampaignCollecteStoryEvent event;
  event.EventID = "STE9999";
  event.Describe = "IT0001,IT0002,IT0003";
  // Names what the visible boxes show, in order, by comparing sprite pointers, which needs ResMgr
  // to hand out the same sprite for the same name. An icon that matches nothing comes back as "?".
  const auto shown = [&] {
    std::vector<std::string> boxes;
    for (const char* name : {"Reward1", "Reward2", "Reward3"}) {
      const auto* box = The<ItemSmallBox>(name);
      if (!box->GetNode()->IsActive()) continue;
      const auto* token = ResMgr::GetIcon("Icon_Res_6").get();
      const auto* icon = box->ImageIcon->GetSprite().get();
      std::string seen = "?";
      for (const char* id : {"IT0001", "IT0002", "IT0003"}) {
        if (icon == ResMgr::GetIcon("Icon_Item_" + model.ItemData()->GetItem(id)->Icon).get()) seen = id;
      }
      boxes.push_back(icon == token ? "tokens" : seen);
    }
    return boxes;
  };
  const auto arrows = [&] {
    return std::pair(The<Button>("TrfBtnLeft")->GetNode()->IsActive(),
                     The<Button>("TrfBtnRight")->GetNode()->IsActive());
  };
  auto& slot = *The<CollecteStroyEventItem>("Event1");
  slot.EventData = &event;
  // The token pass ends on the second page, so the pass without tokens also checks that opening an
  // event goes back to the first.
  for (const bool hasTokens : {true, false}) {
    event.FirstTokenReward = hasTokens ? 20 : 0;
    view.OpenDownEventInfo(slot);
    if (!hasTokens) {
      EXPECT_EQ(shown(), (std::vector<std::string>{"IT0001", "IT0002", "IT0003"}));
      EXPECT_EQ(arrows(), std::pair(false, false));
      continue;
    }
    // Tokens take the first of three places and make four rewards in all, so IT0003 moves to a
    // second page, where the first-clear mark is gone.
    EXPECT_EQ(shown(), (std::vector<std::string>{"tokens", "IT0001", "IT0002"}));
    EXPECT_TRUE(The<Image>("TrfFirstGet")->GetNode()->IsActive());
    EXPECT_EQ(arrows(), std::pair(false, true));
    view.OnBtnClickRight();
    EXPECT_EQ(shown(), (std::vector<std::string>{"IT0003"}));
    EXPECT_FALSE(The<Image>("TrfFirstGet")->GetNode()->IsActive());
    EXPECT_EQ(arrows(), std::pair(true, false));
  }
}

TEST_F(CollecteStoryList, ProgressIsTheWholePercentOfStoriesRead) {
  auto& list = Open<CollecteStoryView>("Prefabs/FavorableScene/CollecteStoryView");
  auto& item = *The<CollecteStoryItem>("CollecteStoryItem");
  CollecteStoryDataProxy& stories = *model.CollecteStoryDataProxy();
  // Working on a copy with its own id leaves the stored collection unchanged. The dictionary must
  // hold at least one entry for begin() to be read.
  CollecteStoryMainData collection = *stories.CollecteStoryMainDataDic.begin()->second;
  collection.StoryCollectionId = "SC9999";
  struct Case {
    int read, total;
    const char* shown;
    bool clear;
  };
  // 1 of 3 drops the fraction of 33.3. 53 of 100 has to give exactly 53, which a product falling
  // just short and then cut would miss.
  const Case cases[] = {{1, 3, "33%", false}, {3, 3, "100%", true}, {53, 100, "53%", false}, {0, 4, "0%", false}};
  for (const Case& test : cases) {
    std::vector<CollecteStoryAvgData>& rows = stories.CollecteStoryAvgDataDic[collection.StoryCollectionId];
    rows.assign(static_cast<size_t>(test.total), {});
    // The generated ids repeat from case to case, so ids left from the row before would count as
    // read again.
    stories.ReadedAVGList.clear();
    for (int i = 0; i < test.total; ++i) {
      rows[static_cast<size_t>(i)].AvgId = fmt::format("AVG9{:03}", i);
      if (i < test.read) stories.ReadedAVGList.push_back(rows[static_cast<size_t>(i)].AvgId);
    }
    item.SetData(collection);
    EXPECT_EQ(The<Text>("TextPre")->GetText(), test.shown) << test.read << "/" << test.total;
    EXPECT_EQ(list.GetNode()->FindDeep("TrfClear")->IsActive(), test.clear) << test.read << "/" << test.total;
  }
}

TEST_F(CollecteStoryPool, OnlyTheNamedResourcesTakeARewardBox) {
  auto& view = Open<CollecteStoryBattleView>(kView);
  CampaignCollecteStoryEvent event;
  event.EventID = "STE9999";
  // Res3 gets a box; the padded number in Res03 and the prefix in XRes2 keep the other two from
  // matching.
  event.Describe = "Res3,Res03,XRes2";
  auto& slot = *The<CollecteStroyEventItem>("Event1");
  slot.EventData = &event;
  view.OpenDownEventInfo(slot);
  std::vector<bool> shown;
  for (const char* name : {"Reward1", "Reward2", "Reward3"})
    shown.push_back(The<ItemSmallBox>(name)->GetNode()->IsActive());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
}

TEST_F(CollecteStoryPool, TheFirstBoxAlwaysPointsOnAndTheLastOnlyBack) {
  auto& view = Open<CollecteStoryBattleView>(kView);
  STGachabox first, second;
  first.GachaboxRewards.push_back(std::make_shared<GachaboxReward>());
  second.GachaboxRewards.push_back(std::make_shared<GachaboxReward>());
  struct Case {
    std::vector<STGachabox*> pool;
    int at;
    bool left, right;
  };
  // With a single box, index 0 is both first and last, and the rule for the first wins: right
  // arrow on, left arrow off.
  const Case cases[] = {
      {{&first}, 0, false, true}, {{&first, &second}, 0, false, true}, {{&first, &second}, 1, true, false}};
  for (const Case& test : cases) {
    view.ListGaChaBox = test.pool;
    view.GenerateRwdCtr(test.at, false);
    const auto active = [&](const char* name) { return view.GetNode()->FindDeep(name)->IsActive(); };
    EXPECT_EQ(active("TrfLeftGacha"), test.left) << test.pool.size() << "@" << test.at;
    EXPECT_EQ(active("TrfBallLeftGacha"), test.left) << test.pool.size() << "@" << test.at;
    EXPECT_EQ(active("TrfRightGacha"), test.right) << test.pool.size() << "@" << test.at;
    EXPECT_EQ(active("TrfBallRightGacha"), test.right) << test.pool.size() << "@" << test.at;
  }
}

}  // namespace
}  // namespace velkars
