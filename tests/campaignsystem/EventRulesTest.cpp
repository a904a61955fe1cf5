/*
 * Checks when an event is locked, which lines the lock popup writes, and how a graded event item
 * is laid out. The lock rule and the popup read the same conditions differently: the rule stops at
 * the first one set, while the popup lists them all, met or not. The fixture fixes the player's
 * level at 3 through the item count, and the tests mark events cleared in the shared campaign data
 * before they ask.
 */
#include "app/Shortcuts.h"
#include "campaignsystem/CampaignSystemRules.h"
#include "campaignsystem/events/CampaignSystemPops.h"
#include "campaignsystem/events/SystemEventPanelCtrl.h"
#include "engine/ui/Text.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class CampaignSystemEvents : public ScreenTest {
 protected:
  CampaignSystemEvents() {
    model.CampaignSystemDataProxy()->CampaignSystemID = "CS01";
    model.ItemData()->GetItem("IM7201")->NowNum = 180;  // Level 3.
  }
  // Sets the three lock conditions and leaves the rest at its defaults; an empty list, a level of
  // 0 and a time of 0 count as not set.
  CampaignSystemEvent Event(std::string needed, int level, int64_t opens) {
    CampaignSystemEvent event;
    event.EventIDCondition = std::move(needed);
    event.BattlefieldLevelCondition = level;
    event.TimeCondition = opens;
    return event;
  }
  void SetCleared(const std::string& id, bool cleared) { model.CampaignData()->GetEvent(id)->State = cleared ? 2 : 3; }
};

// The first condition that is set decides, whatever the others say.
TEST_F(CampaignSystemEvents, TheFirstConditionSetDecidesTheLock) {
  const int64_t future = ServerTime() + 3'600'000;
  SetCleared("CSE0101", true);
  SetCleared("CSE0102", false);
  struct Case {
    const char* needed;
    int level;
    int64_t opens;
    bool locked;
  };
  // With CSE0101 cleared, level 9 and a future opening no longer matter, but a list needs every
  // event in it, so the uncleared CSE0102 locks the second case. Level 3 is met by exactly 3. A
  // level of 1 counts as no condition, so the fifth case falls through to its opening time and is
  // locked.
  for (const Case& c :
       {Case{"CSE0101", 9, future, false}, Case{"CSE0101,CSE0102", 0, 0, true}, Case{"", 3, future, false},
        Case{"", 4, 0, true}, Case{"", 1, future, true}, Case{"", 0, 0, false}}) {
    SCOPED_TRACE(std::string(c.needed) + " " + std::to_string(c.level));
    EXPECT_EQ(IsEventLocked(Event(c.needed, c.level, c.opens)), c.locked);
  }
}

TEST_F(CampaignSystemEvents, TheLockPopupListsEveryConditionMetOrNot) {
  SetCleared("CSE0101", true);
  SetCleared("CSE0102", false);
  auto& pop = Open<CampaignSystemLockConditionPop>("Prefabs/CampaignSystemScene/CampaignSystemLockConditionPop");
  // A level of 1 gets no line.
  pop.OpenPop(Event("CSE0101,CSE0102", 1, 0));
  Step();
  const auto shown = [&](const char* name) { return pop.GetNode()->FindDeep(name)->IsActiveInHierarchy(); };
  EXPECT_TRUE(shown("Line0"));
  EXPECT_TRUE(shown("Line1"));
  EXPECT_FALSE(shown("Line2"));
  // A met condition is told from an unmet one by more green in its text, whatever the exact
  // colours are.
  const auto colour = [&](const char* name) { return pop.GetNode()->FindDeep(name)->Require<Text>()->GetColor().g; };
  EXPECT_GT(colour("Line0"), colour("Line1"));

  // The same popup is filled again: three events, the level and the opening time make five lines,
  // Line0 to Line4. The level comes after the events, in Line3, and is listed although level 3 is
  // reached.
  pop.OpenPop(Event("CSE0101,CSE0102,CSE0103", 3, ServerTime() + 1000));
  Step();
  for (const char* name : {"Line0", "Line1", "Line2", "Line3", "Line4"}) EXPECT_TRUE(shown(name)) << name;
  EXPECT_EQ(pop.GetNode()->FindDeep("Line3")->Require<Text>()->GetText(), "戦場レベルLv.3で開放");
}

// Once graded, a told event still shows that it is told: its mark stands clear of the grade and of the dolls' heads.
TEST_F(CampaignSystemEvents, AGradedStoryEventKeepsItsStoryMarkInSight) {
  CampaignSystemEvent event;
  event.EventName = "車掌室の灯";
  event.Type = 2;
  event.DollsId = "DOL1001,DOL1007";
  CampaignSystemCreateEventCtrl anchor;
  for (const int grade : {1, 2}) {
    event.GradeId = grade;
    auto& item = Open<CampaignSystemEventItemCtrl>("Prefabs/CampaignSystemScene/CampaignSystemEventItem");
    item.SetData(event, anchor);
    Step();
    Node& node = *item.GetNode();
    Node& mark = *node.FindDeep("TrfAVG");
    // The mark and each neighbour must be visible first, since a hidden node that overlaps nothing
    // would prove nothing.
    ASSERT_TRUE(mark.IsActiveInHierarchy());
    for (const char* other : {grade == 1 ? "ImageStateS" : "ImageStateA", "TrfDoll1", "TrfDoll2", "TextEventName"}) {
      ASSERT_TRUE(node.FindDeep(other)->IsActiveInHierarchy()) << other;
      EXPECT_FALSE(mark.WorldRect().Overlaps(node.FindDeep(other)->WorldRect())) << other;
    }
  }
}

// A good may set all six of its conditions, and each gets its line.
TEST_F(CampaignSystemEvents, TheLockPopupListsEveryConditionOfAGood) {
  SetCleared("CSE0101", true);
  ExchangeOfficeItem good;
  good.openTimeCondition = ServerTime() + 1000;
  good.closeTimeCondition = ServerTime() + 2000;
  good.eventCondition = "CSE0101";
  good.csItemNumCondition = 50;
  good.bfLevelCondition = 4;
  good.itemCondition = "EI01";
  auto& pop = Open<CampaignSystemLockConditionPop>("Prefabs/CampaignSystemScene/CampaignSystemLockConditionPop");
  pop.OpenPop(good);
  Step();
  // EI01 is the key of another good, not of an item; the last line names the item which that good
  // gives.
  const Item& before =
      *model.ItemData()->GetItem(model.CampaignSystemDataProxy()->ExchangeOfficeItemDic.at("EI01")->rewardItemId);
  EXPECT_TRUE(pop.GetNode()->FindDeep("Line5")->IsActiveInHierarchy());
  EXPECT_EQ(pop.GetNode()->FindDeep("Line5")->Require<Text>()->GetText(), CodeText("SystemShopLock6", before.Name));
}

}  // namespace
}  // namespace velkars
