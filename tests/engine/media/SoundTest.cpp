/*
 * Plays fixture cues and checks them in two ways. With a loopback open, Listen captures the mix
 * and measures its pitch and peak; otherwise the application is stepped and the playbacks are
 * asked for their status and position. The fixture's cue changes pitch after one second, so the
 * pitch heard also tells which half is playing. Damaged and incomplete sheets are covered too.
 */
#include "engine/media/Sound.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Time.h"
#include "tests/engine/media/ArchiveFaults.h"
#include "tests/support/engine/EngineTest.h"

namespace velkars {
namespace {

struct Heard {
  float hertz;
  float peak;
};

// Skips the mixer's ramp, then listens for a tenth of a second.
Heard Listen() {
  Sound::Capture(0.05f);
  const std::vector<float> samples = Sound::Capture(0.1f);
  // Counts the rises through zero: 44 in a tenth of a second make 440 Hz. One rise more or less
  // shifts the result by 10 Hz, which is the tolerance the tests allow.
  int rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return {rises * 10.0f, std::ranges::max(samples)};
}

// Both sheets have "Tones": a second of 440 Hz, then a second of 880 Hz. The music one loops.
class SoundTest : public EngineTest {
 protected:
  // Members are initialised before this body runs, so both sheets are loaded before the project is
  // registered.
  SoundTest() { Sound::RegisterProject(FixturePath("Fixture.acf")); }

  CueSheetPtr music = CueSheet::Load(FixturePath("FixtureBGM.acb"), FixturePath("FixtureBGM.awb"));
  CueSheetPtr effects = CueSheet::Load(FixturePath("FixtureSE.acb"));
  SoundPlayer player;
};

TEST_F(SoundTest, TheMixHasTheAskedPitchOffsetAndVolume) {
  Sound::OpenLoopback();
  player.SetCue(*music, "Tones");
  Playback playback = player.Start();
  const Heard plain = Listen();
  EXPECT_NEAR(plain.hertz, 440, 10);
  EXPECT_NEAR(plain.peak, 0.5f, 0.08f);

  // Silencing the other category must leave this cue alone, so only the halved Music volume shows.
  // The bus then halves it again, to a quarter of the plain peak.
  Sound::SetCategoryVolume("Effects", 0);
  Sound::SetCategoryVolume("Music", 0.5f);
  EXPECT_NEAR(Listen().peak / plain.peak, 0.5f, 0.04f);
  Sound::SetBusVolume("Side", 0.5f);
  EXPECT_NEAR(Listen().peak / plain.peak, 0.25f, 0.02f);
  playback.Pause();
  EXPECT_LT(Listen().peak, 0.001f);
  playback.Resume();
  // The sounding Listen calls take 0.15 s each, 0.6 s with this one, so the cue is still in its
  // 440 Hz second.
  EXPECT_NEAR(Listen().hertz, 440, 10);

  player.Stop();
  player.SetStartTime(1200);
  player.Start();
  EXPECT_NEAR(Listen().hertz, 880, 10);
  player.Stop();
  // The pitch is in cents and the start time of 1200 ms still applies: 880 * 2^(-500/1200) is
  // about 659 Hz.
  player.SetPitch(-500);
  player.Start();
  EXPECT_NEAR(Listen().hertz, 659, 10);
  player.Stop();

  // Undoes the silence set above, without which nothing would be heard. The control then raises
  // 440 Hz by half, to 660.
  Sound::SetCategoryVolume("Effects", 1);
  Sound::SetCategoryControl("Effects", "Rate", 0.5f);
  Sound::Play(effects->Share("Tones"));
  EXPECT_NEAR(Listen().hertz, 660, 10);
}

TEST_F(SoundTest, StatesFollowTheUnscaledClockWithoutADevice) {
  Time::SetScale(3);
  EXPECT_EQ(effects->Find("Tones")->lengthMilliseconds, 2000);
  const Playback loop = Sound::Play(music->Share("Tones"));
  player.SetCue(*effects, "Tones");
  const Playback first = player.Start();
  Application::StepFor(1.5f);
  Playback second = player.Start();
  second.Pause();
  Application::StepFor(1);
  EXPECT_EQ(first.Status(), SoundStatus::PlayEnd);
  EXPECT_EQ(second.PositionMilliseconds(), 0);
  EXPECT_EQ(player.Status(), SoundStatus::Playing);
  // 2.5 s have passed, which is 500 ms into the loop's second round. Had the time scale of 3
  // counted, 7.5 s would give 1500.
  EXPECT_NEAR(loop.PositionMilliseconds(), 500, 40);

  second.Resume();
  Application::StepFor(2.1f);
  EXPECT_EQ(player.Status(), SoundStatus::PlayEnd);
  // Letting go of the sheet cuts its loop short, which reads as Stopped, whereas a cue that ran
  // out reads as PlayEnd.
  music.reset();
  EXPECT_EQ(loop.Status(), SoundStatus::Stopped);
}

TEST_F(SoundTest, TheOldestPlaybackOfAFullCategoryGivesWay) {
  player.SetCue(*effects, "Tones");
  // The braces start the three in order. The third finds the category full and ends the first, not
  // the second.
  const Playback playbacks[] = {player.Start(), player.Start(), player.Start()};
  EXPECT_EQ(playbacks[0].Status(), SoundStatus::Stopped);
  EXPECT_EQ(playbacks[1].Status(), SoundStatus::Playing);
}

TEST_F(SoundTest, DamagedSheetsHaveNoCuesAndDamagedWavesEndInAnError) {
  const TemporaryDirectory folder;
  EXPECT_FALSE(CueSheet::Load(folder / "absent.acb")->IsLoaded());
  ExpectLoggedError("has no wave data");
  // This sheet's waves lie in the separate awb file, which is left out here.
  EXPECT_FALSE(CueSheet::Load(FixturePath("FixtureBGM.acb"))->Has("Tones"));

  Sound::OpenLoopback();
  ExpectLoggedError("Tones");
  int errors = 0;
  const int listener = Log::AddListener([&](const LogEntry& entry) { errors += entry.level == LogLevel::Error; });
  for (const Checksums checksums : {Checksums::Stale, Checksums::Valid}) {
    const auto sheet = CueSheet::Load(SpoiltCopy(folder, "FixtureSE.acb", "ogg", checksums, Scramble));
    player.SetCue(*sheet, "Tones");
    // A broken cue played again, as a button tapped twice, is told of once.
    for (int play = 0; play < 2; ++play) {
      player.Start();
      EXPECT_EQ(player.Status(), SoundStatus::Error);
    }
  }
  // The listener holds a reference to the local `errors`, so it must go before the test returns.
  // Four starts make two errors, one for each damaged sheet.
  Log::RemoveListener(listener);
  EXPECT_EQ(errors, 2);
}

TEST_F(SoundTest, AHeldMixerIsSilentAndGoesOnFromWhereItWas) {
  Sound::OpenLoopback();
  const Playback playback = Sound::Play(music->Share("Tones"));
  Application::StepFor(0.5f);
  Sound::Hold(true);
  const int held = playback.PositionMilliseconds();
  EXPECT_LT(Listen().peak, 0.001f);
  // The cue was stopped at about 0.5 s. If this second counted, it would go on at 1.5 s and the
  // Listen after the hold would hear 880 Hz.
  Sound::Update(1);
  EXPECT_EQ(playback.PositionMilliseconds(), held);
  EXPECT_TRUE(Sound::PlayingCues().empty());
  Sound::Hold(false);
  EXPECT_NEAR(Listen().hertz, 440, 10);
  EXPECT_EQ(Sound::PlayingCues(), std::vector<std::string>{"Tones"});
}

}  // namespace
}  // namespace velkars
