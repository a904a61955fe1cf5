/*
 * Runs the music page against live sound and checks which cues are heard, the row states and the
 * seek bar as time passes. SetUp gets past the login notice, opens the page on a canvas of its own
 * and notes the background music, which the tests then expect to rest for a track and to be heard
 * again after closing. The waits are chosen around the delay between choosing a row and its track
 * starting.
 */
#include "app/Game.h"
#include "app/popup/GeneralPopups.h"
#include "archive/myroom/MusicController.h"
#include "engine/media/Sound.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/game/NetworkTest.h"
#include "ui/music/MusicDeck.h"
#include "ui/music/MusicItem.h"

namespace velkars {
namespace {

// The whole game at its login scene, for its sound: the music page is opened on its own there.
class MusicPlayer : public NetworkTest {
 protected:
  MusicPlayer() { StartGameAtStandIn(); }

  void SetUp() override {
    ASSERT_TRUE(PastTheFirstNoticeAtLogin());
    Node* canvas = Node::Create("MusicCanvas");
    canvas->Add<Canvas>();
    page = Instantiate("Prefabs/MyRoomScene/MusicPage", canvas)->Require<MusicController>();
    page->OpenView();
    RunFor(0.3f);
    music = AudioManager::CurBGM();
    ASSERT_TRUE(Plays(music));
  }

  // The condition is never met, so the time limit alone ends the wait.
  void RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
  }
  static bool Plays(std::string_view cue) { return std::ranges::count(Sound::PlayingCues(), cue) > 0; }
  MusicItem& Row(size_t index) { return *page->Rows().at(index).Get(); }

  MusicController* page = nullptr;
  std::string music;
};

TEST_F(MusicPlayer, ATrackStartsAfterTheDiscTurnsAndRestsTheMusicUntilThePageCloses) {
  ASSERT_EQ(page->Rows().size(), 6u);
  EXPECT_EQ(Row(5).data().index, 7);
  // The start delay lies between 0.3 and 0.7 seconds: the background music is still heard at the
  // first check and has given way to the track at the second.
  page->OnItemClick(Row(0));
  RunFor(0.3f);
  EXPECT_FALSE(Plays("MR_Track_Dawn"));
  EXPECT_TRUE(Plays(music));
  RunFor(0.4f);
  EXPECT_TRUE(Plays("MR_Track_Dawn"));
  EXPECT_FALSE(Plays(music));
  EXPECT_EQ(Row(0).state(), MusicItem::kPlaying);
  // Resume works as a switch: this call pauses the playing track, the next one plays it on.
  page->Resume();
  EXPECT_FALSE(Plays("MR_Track_Dawn"));
  EXPECT_EQ(Row(0).state(), MusicItem::kChosen);
  page->Resume();
  EXPECT_TRUE(Plays("MR_Track_Dawn"));
  page->CloseView();
  EXPECT_FALSE(Plays("MR_Track_Dawn"));
  EXPECT_TRUE(Plays(music));
}

TEST_F(MusicPlayer, TheSeekBarPlaysOnFromWhereItIsLetGoAndTheEndRestsAtTheStart) {
  page->OnItemClick(Row(0));
  RunFor(0.7f);
  auto* bar = page->GetNode()->FindDeep("TimeBar")->Require<Slider>();
  page->Down();
  // Set without notifying listeners, so the new position has to reach the track through the Down,
  // Drag and Up calls.
  bar->SetValueWithoutNotify(0.5f);
  page->Drag();
  page->Up();
  const int length = 8000;
  EXPECT_NEAR(page->Track().PositionMilliseconds(), length / 2, 200);
  EXPECT_TRUE(Plays("MR_Track_Dawn"));
  // From the middle of 8000 ms, 8000 / 2000 = 4 seconds remain; the extra half second carries the
  // track past its end.
  RunFor(length / 2000.0f + 0.5f);
  EXPECT_TRUE(page->Track().IsPaused());
  EXPECT_EQ(page->Track().PositionMilliseconds(), 0);
  EXPECT_EQ(bar->Value(), 0);
  EXPECT_EQ(page->GetNode()->FindDeep("TextCurrTime")->Require<Text>()->GetText(), "00:00");
  EXPECT_EQ(Row(0).state(), MusicItem::kChosen);
  // Play again: from the beginning.
  page->Resume();
  EXPECT_TRUE(Plays("MR_Track_Dawn"));
  EXPECT_LT(page->Track().PositionMilliseconds(), 200);
}

TEST_F(MusicPlayer, ClosingBeforeTheDiscHasTurnedStartsNothing) {
  page->OnItemClick(Row(2));
  RunFor(0.2f);
  page->CloseView();
  // Long enough for the delayed start to have come if closing had not called it off.
  RunFor(1);
  EXPECT_FALSE(Plays("MR_Track_Lamps"));
  EXPECT_TRUE(Plays(music));
}

TEST(MusicTimes, MinutesAndSecondsWithoutHours) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "00:00"}, {59999, "00:59"}, {60000, "01:00"}, {185000, "03:05"}, {3600000, "60:00"}};
  for (const auto& [milliseconds, shown] : cases) EXPECT_EQ(MusicDeck::getTime(milliseconds), shown);
  // Nothing scrolls up to row 3; after it each row adds 111.67, so row 10 gives 7 * 111.67 =
  // 781.69.
  const std::pair<int, float> offsets[] = {{0, 0}, {3, 0}, {4, 111.67f}, {10, 781.69f}};
  for (const auto& [row, offset] : offsets) EXPECT_NEAR(MusicDeck::ListOffset(row), offset, 0.01f);
}

}  // namespace
}  // namespace velkars
