#include "engine/scene/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/activity/Activity.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/activity/Gachabox.h"
#include "model/items/ItemsDataProxy.h"
#include "recruit/boxgacha/GaChaRootPanel.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

class BoxGachaPanel : public ScreenTest {
 protected:
  BoxGachaPanel() {
    const auto activities = model.ActivityData()->GetGaChaActivity();
    if (activities.empty() || activities.front()->Gachaboxs.empty()) Fail("the sample has no box gacha");
    box = activities.front()->Gachaboxs.front().get();
    box->IsUnlock = true;
    scene = Open("Scenes/GaChaScene")->GetInChildren<GachaSceneController>();
    scene->Panel()->OpenView();
  }

  Gachabox* box = nullptr;
  GachaSceneController* scene = nullptr;
};

// A draw button that cannot be used greys its caption and its price with its face: left bright, the one and ten draws
// read as buttons that work, and the dark caption of the all-at-once draw is lost on the grey face.
TEST_F(BoxGachaPanel, ADrawButtonThatCannotBeUsedGreysItsCaptionAndPrice) {
  struct Case {
    int owned;
    bool one, ten, most;
  };
  const int price = box->ItemReqNum;
  const Case cases[] = {{price - 1, false, false, false}, {price, true, false, true}, {10 * price, true, true, true}};
  const struct {
    const char *button, *caption, *count, *usable;
    bool Case::* shown;
  } buttons[] = {{"BtnOne", "TxtBtnOne", "TxtNum_BtnOne", "text", &Case::one},
                 {"BtnTen", "TxtBtnTen", "TxtNum_BtnTen", "text", &Case::ten},
                 {"BtnMost", "TxtBtnMost", "TxtNum_BtnMost", "ink", &Case::most}};
  for (const Case& each : cases) {
    model.ItemData()->UpdateItemData({.ItemID = box->ItemReqID, .Number = each.owned});
    scene->Panel()->ReFreshData(false);
    for (const auto& [button, caption, count, usable, shown] : buttons) {
      const Color colour = Theme::GetColor(each.*shown ? usable : "disabled");
      EXPECT_EQ(The<Button>(button)->IsInteractable(), each.*shown) << button << " " << each.owned;
      EXPECT_EQ(The<Text>(caption)->ShownColor(), colour) << caption << " " << each.owned;
      EXPECT_EQ(The<Text>(count)->ShownColor(), colour) << count << " " << each.owned;
    }
  }
}

}  // namespace
}  // namespace velkars
