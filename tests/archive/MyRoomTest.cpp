#include "app/Game.h"
#include "archive/myroom/MyRoomView.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using MyRoom = ScreenTest;

TEST_F(MyRoom, TheRoomIsDraggedLessOnWiderScreens) {
  const std::tuple<float, float, float> cases[] = {
      {1024, 768, 200}, {1280, 720, 199.72f}, {2400, 1080, 39.85f}, {2333, 1000, 0}};
  for (const auto& [width, height, limit] : cases) EXPECT_NEAR(MyRoomView::DragLimit(width, height), limit, 0.01f);
}

TEST_F(MyRoom, TheHalfCharacterShowsAtTheLatestAfterSixMisses) {
  CampaignDataProxy& campaigns = *model.CampaignData();
  const auto clear = [&](const char* id, bool cleared) {
    if (CampaignEvent* event = campaigns.GetEvent(id)) event->State = cleared ? CampaignEvent::kCleared : 0;
  };
  ASSERT_TRUE(campaigns.GetEvent("EVE0702110")) << "the sample needs the chapter's last stage";
  clear("EVE0702110", false);
  Prefs::SetInt(MyRoomView::kRandomKey, 4);
  EXPECT_EQ(MyRoomView::ChooseLayer(), 0);
  EXPECT_EQ(Prefs::GetInt(MyRoomView::kRandomKey), 4);
  clear("EVE0702110", true);
  Prefs::SetInt(MyRoomView::kRandomKey, 6);
  EXPECT_EQ(MyRoomView::ChooseLayer(), 1);
  EXPECT_EQ(Prefs::GetInt(MyRoomView::kRandomKey), 0);
  // Each draw either shows the half layer and starts again, or misses and counts one more.
  for (int draw = 0; draw < 20; ++draw) {
    const int before = Prefs::GetInt(MyRoomView::kRandomKey);
    const int layer = MyRoomView::ChooseLayer();
    ASSERT_TRUE(layer == 1 || layer == 2);
    EXPECT_EQ(Prefs::GetInt(MyRoomView::kRandomKey), layer == 1 ? 0 : before + 1);
    EXPECT_LE(Prefs::GetInt(MyRoomView::kRandomKey), 6);
  }
}

}  // namespace
}  // namespace velkars
