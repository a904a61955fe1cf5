#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "tests/support/game/ScreenTest.h"
#include "ui/locks/ModuleLock.h"

namespace velkars {
namespace {

using ModuleLockTest = ScreenTest;

// Every event or any one of them; an entry that is no event id is read through the lookup, as "Daily". Only the
// cleared state opens, and an empty list never does.
TEST_F(ModuleLockTest, AButtonOpensOnEveryOrAnyOfItsEvents) {
  Show(R"(
    <Row>
      <Button id="Every" text="A"><Use template="Prefabs/Common/ModuleLock" UnlockAfterClear="EVE0101102 Daily" AndOr="true"/></Button>
      <Button id="Any" text="B"><Use template="Prefabs/Common/ModuleLock" UnlockAfterClear="EVE0101102 Daily"/></Button>
      <Button id="None" text="C"><Use template="Prefabs/Common/ModuleLock"/></Button>
    </Row>)");
  CampaignDataProxy& campaigns = *model.CampaignData();
  CampaignEvent* quest = campaigns.GetEvent("EVE0101102");
  CampaignEvent* daily = campaigns.GetEvent("EVE0101105");
  ASSERT_TRUE(quest && daily) << "the sample needs both stages";
  const auto open = [&](const char* button) {
    root->FindDeep(button)->GetInChildren<ModuleLock>()->UpdateState();
    const bool locked = root->FindDeep(button)->FindDeep("LockRoot")->IsActiveInHierarchy();
    // Open without a first-click flag of its own: the whole overlay goes, and the button works.
    EXPECT_EQ(root->FindDeep(button)->FindDeep("LockOverlay")->IsActiveInHierarchy(), locked) << button;
    EXPECT_EQ(root->FindDeep(button)->Require<Button>()->IsInteractable(), !locked) << button;
    return !locked;
  };
  struct Case {
    int quest, daily;
    bool every, any;
  };
  for (const Case& c : {Case{CampaignEvent::kCleared, CampaignEvent::kCleared, true, true},
                        Case{CampaignEvent::kCleared, CampaignEvent::kOpen, false, true},
                        Case{CampaignEvent::kOpen, CampaignEvent::kCleared, false, true},
                        Case{CampaignEvent::kOpen, CampaignEvent::kGathering, false, false}}) {
    quest->State = c.quest;
    daily->State = c.daily;
    EXPECT_EQ(open("Every"), c.every) << c.quest << " " << c.daily;
    EXPECT_EQ(open("Any"), c.any) << c.quest << " " << c.daily;
    EXPECT_FALSE(open("None"));
  }
}

}  // namespace
}  // namespace velkars
