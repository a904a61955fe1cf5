#include "app/Shortcuts.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "model/RunClock.h"
#include "model/recruit/UserConstruction.h"
#include "recruit/construction/BuildPanel.h"
#include "tests/support/game/ScreenTest.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {
namespace {

using ConstructionBar = ScreenTest;

// A building bar counts its hours, minutes and seconds down by itself, whole days as hours; its progress rounds half
// to even and stays between none and all.
TEST_F(ConstructionBar, CountsDownAndRollsOverAsAClock) {
  constexpr int64_t kSecond = 1000, kHour = 3600 * kSecond;
  const struct {
    int64_t left, whole;
    const char *first, *next, *progress;
  } cases[] = {{kHour + 5 * kSecond, 2 * kHour, "01:00:05", "01:00:04", "50%"},
               {kHour, 2 * kHour, "01:00:00", "00:59:59", "50%"},
               {25 * kHour, 50 * kHour, "25:00:00", "24:59:59", "50%"},
               {120 * kHour, 240 * kHour, "120:00:00", "119:59:59", "50%"},
               {450 * kSecond, kHour, "00:07:30", "00:07:29", "88%"},
               // A start later than the clock, as a device behind the server's reads it, and a span of nothing.
               {2 * kHour, kHour, "02:00:00", "01:59:59", "0%"},
               {kHour, 0, "01:00:00", "00:59:59", "0%"}};
  for (const auto& [left, whole, first, next, progress] : cases) {
    auto slot = std::make_shared<UserConstruction>();
    slot->State = 2;
    slot->Expections = "10,20,30,40,50,60,70,80";
    const int64_t end = ServerTime() + left;
    slot->ReadyEndTime = std::to_string(end);
    slot->ReadyBeginTime = std::to_string(end - whole);
    auto& bar = Open<BuildBar>("Prefabs/ChurchScene/NormalPanel/BuildPanel/BuildBar");
    bar.SetData(slot, 0, false);
    EXPECT_EQ(The<Text>("TxtTime")->GetText(), first) << first;
    EXPECT_EQ(The<Text>("TxtProcess")->GetText(), progress) << first;
    EXPECT_EQ(The<Text>("Txt04")->GetText(), "70.80");
    StepFor(1.05f);
    EXPECT_EQ(The<Text>("TxtTime")->GetText(), next) << first;
    bar.GetNode()->DestroyNow();
  }
}

// A bar whose count-down runs out turns to a finished bar with its collect button, in the colour of a finished one.
TEST_F(ConstructionBar, EndsItsCountDownFinished) {
  static double now = 0;
  RunClock::SetSource([] { return now; });
  TellServerTime(model, 1800000000000);
  auto slot = std::make_shared<UserConstruction>();
  slot->State = 2;
  slot->Expections = "10,20,30,40,50,60,70,80";
  const int64_t end = ServerTime() + 2000;
  slot->ReadyEndTime = std::to_string(end);
  slot->ReadyBeginTime = std::to_string(end - 10000);
  auto& bar = Open<BuildBar>("Prefabs/ChurchScene/NormalPanel/BuildPanel/BuildBar");
  bar.SetData(slot, 1, false);
  EXPECT_TRUE(The<Button>("BtnFast")->GetNode()->IsActive());
  EXPECT_FALSE(The<Button>("BtnGet")->GetNode()->IsActive());
  for (int second = 0; second < 3; ++second) {
    now += 1;
    StepFor(1.0f);
  }
  Step();
  EXPECT_TRUE(The<Button>("BtnGet")->GetNode()->IsActive());
  EXPECT_FALSE(The<Button>("BtnFast")->GetNode()->IsActive());
  EXPECT_EQ(The<Text>("TxtTime")->GetText(), "00:00:00");
  EXPECT_EQ(The<Text>("TxtProcess")->GetText(), "100%");
  EXPECT_EQ(The<Image>("ImgProcess")->FillAmount(), 1);
}

}  // namespace
}  // namespace velkars
