#include "app/Game.h"
#include "campaignsystem/hub/CampaignSystemIndexView.h"
#include "engine/ui/Button.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "tests/support/game/NetworkTest.h"

namespace velkars {
namespace {

// The whole game at its login scene, where nothing is cleared yet, with the sortie hub opened over it.
class HubBanner : public AwayAtLogin {
 protected:
  // Opens the hub with a banner that jumps to the code, taps the banner and answers whether the hub is still shown.
  bool StaysAfterTapping(const std::string& code) {
    Model().CampaignSystemDataProxy()->CampaignSystemConfig.BannerIcon = "caption,Hub_Banner," + code;
    auto* hub = Instantiate("Prefabs/CampaignSystemScene/CampaignSystemIndexView", OrvSceneManager::RootObj())
                    ->Require<CampaignSystemIndexView>();
    hub->OpenView();
    StepFor(1);
    hub->GetNode()->FindDeep("BtnBanner")->Require<Button>()->Clicked.Emit();
    const bool shown = hub->GetNode()->IsActiveInHierarchy();
    hub->GetNode()->Destroy();
    StepFor(0.5);
    return shown;
  }
};

// A jump that leaves hides the hub at once; one that the router refuses, or that leads nowhere, leaves it.
TEST_F(HubBanner, TheHubHidesOnlyForAJumpThatLeaves) {
  EXPECT_FALSE(StaysAfterTapping("ST*CHA001"));
  EXPECT_TRUE(StaysAfterTapping("SCOUT"));
  EXPECT_TRUE(StaysAfterTapping("NOWHERE"));
}

}  // namespace
}  // namespace velkars
