#include "home/HomeActivityScroll.h"
#include "model/activity/Activity.h"
#include "model/activity/ActivityDataProxy.h"
#include "tests/support/game/ScreenTest.h"

namespace velkars {
namespace {

using HomeActivityScrollTest = ScreenTest;

// The cards turn every 4 s counted from the load; a drag skips only the turn that falls while it lasts.
TEST_F(HomeActivityScrollTest, PagesTurnOnASteadyBeat) {
  Show(R"(
    <Node>
      <Scroll id="ActivityScroll" size="184 120" axis="horizontal" inertia="false" script="HomeActivityScroll"
              SRect="."><Row id="Content" anchor="left-fill"/></Scroll>
      <Row id="ToggleRoot"/>
      <Image id="ToggleObj" active="false" size="8 8"/>
      <Button id="ActObj" active="false" size="184 120"><Image id="ImgActivity" anchor="fill"/></Button>
    </Node>)");
  auto& activities = model.ActivityData()->MainActivityDic;
  activities.clear();
  for (const char* id : {"ACT1", "ACT2", "ACT3"}) {
    auto activity = std::make_shared<MainActivity>();
    activity->TypeId = id;
    activity->HomeButton = "Home_Lanterns";
    activity->State = 1;
    activity->HomeButtonIndex = 1;
    activity->EndDatetimeT = int64_t{1} << 50;
    activities.Add(id, activity);
  }
  auto& scroll = *The<HomeActivityScroll>("ActivityScroll");
  scroll.LoadActivities();
  const auto page = [&] {
    for (int index = 0; Node * dot : root->FindDeep("ToggleRoot")->Children()) {
      if (dot->Require<Image>()->GetColor() == Theme::GetColor("accent")) return index;
      ++index;
    }
    return -1;
  };
  StepFor(3.9f);
  EXPECT_EQ(page(), 0);
  StepFor(0.2f);
  EXPECT_EQ(page(), 1);

  PointerEvent event;
  scroll.OnBeginDrag(event);
  StepFor(5.4f);  // the turn at 8 s falls within the drag
  EXPECT_EQ(page(), 1);
  scroll.OnEndDrag(event);
  const int settled = page();
  StepFor(2.7f);  // the next turn comes at 12 s, not 4 s after the drag
  EXPECT_EQ(page(), (settled + 1) % 3);
}

}  // namespace
}  // namespace velkars
