#include "engine/media/MoviePlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/media/Archive.h"
#include "engine/media/Bundle.h"
#include "engine/media/Decoding.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "tests/engine/media/ArchiveFaults.h"
#include "tests/support/ExpectedErrors.h"

namespace velkars {
namespace {

// "Halves" lasts two seconds. Its left half is red and then green, and its right half is clear.
class MoviePlayerTest : public testing::Test {
 protected:
  void Start(const std::string& archive) {
    const auto id = binder.BindAsync(archive).Result();
    player.SetFile(binder, "Halves.usm");
    binder.Unbind(id);
    player.Start();
    player.Advance(0);
  }
  bool ShowsRed() { return player.Picture()->Pixels()[0] > 200; }

  ArchiveBinder binder;
  MoviePlayer player;
};

TEST_F(MoviePlayerTest, FramesSoundAndStatusFollowTheClock) {
  Start(FixturePath("FixtureMovies.cpk"));
  EXPECT_EQ(player.Status(), MovieStatus::Playing);
  EXPECT_EQ(Sound::PlayingCues(), std::vector<std::string>{"Halves.usm"});
  EXPECT_TRUE(ShowsRed());
  EXPECT_GT(player.Picture()->AlphaAt({0.2f, 0.5f}), 0.95f);
  EXPECT_LT(player.Picture()->AlphaAt({0.8f, 0.5f}), 0.05f);
  // Its alpha plane keeps what lies beneath it drawn.
  EXPECT_FALSE(player.Picture()->IsOpaque());

  player.SetPaused(true);
  player.Advance(5);
  EXPECT_EQ(player.Position(), 0);
  EXPECT_TRUE(Sound::PlayingCues().empty());
  player.SetPaused(false);
  player.SetSpeed(2);
  player.Advance(0.6f);
  EXPECT_FALSE(ShowsRed());

  player.SetLoop(true);
  player.Advance(0.6f);
  EXPECT_TRUE(ShowsRed());
  player.SetLoop(false);
  player.Advance(1);
  EXPECT_EQ(player.Status(), MovieStatus::PlayEnd);
  EXPECT_FALSE(ShowsRed());
  EXPECT_TRUE(Sound::PlayingCues().empty());

  player.Start();
  EXPECT_TRUE(ShowsRed());
  player.Stop();
  EXPECT_EQ(player.Status(), MovieStatus::Stopped);
  EXPECT_FALSE(player.Picture());
}

TEST_F(MoviePlayerTest, BehindAWindowPicturesArriveFromAnotherThread) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Open("", 64, 64);
  Start(FixturePath("FixtureMovies.cpk"));
  EXPECT_FALSE(player.Picture());
  while (!player.Picture()) std::this_thread::yield();
  EXPECT_TRUE(ShowsRed());
  player.Advance(1.5f);
  while (ShowsRed()) std::this_thread::yield();

  const auto bundle = Bundle::Open(FixturePath("fixture_bundle"));
  auto first = bundle->LoadAsync<Sprite>("Frame"), second = bundle->LoadAsync<Sprite>("Card_A");
  EXPECT_EQ(first.Result()->texture, second.Result()->texture);
  player.Stop();
  Window::Close();
}

// Behind a window the next frame, decoded before it is due, is staged while the present one still shows; once due it
// shows at once, with the revision that was staged for it. Each frame's pixels are staged under a name of their own.
TEST_F(MoviePlayerTest, BehindAWindowTheNextFrameIsStagedBeforeItIsDue) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Open("", 64, 64);
  Start(FixturePath("FixtureMovies.cpk"));
  while (!player.Picture()) std::this_thread::yield();
  player.Advance(0.95f);
  while (!player.Picture()->StagedRevision()) std::this_thread::yield();
  EXPECT_TRUE(ShowsRed());
  const std::uint64_t staged = player.Picture()->StagedRevision(), content = player.Picture()->StagedContent();
  EXPECT_NE(content, 0u);
  player.Advance(0.1f);
  EXPECT_FALSE(ShowsRed());
  EXPECT_EQ(player.Picture()->Revision(), staged);
  while (!player.Picture()->StagedRevision()) std::this_thread::yield();
  EXPECT_NE(player.Picture()->StagedContent(), 0u);
  EXPECT_NE(player.Picture()->StagedContent(), content);
  player.Stop();
  Window::Close();
}

TEST_F(MoviePlayerTest, MissingAndDamagedMoviesEndInTheErrorStatus) {
  const TemporaryDirectory folder;
  ExpectLoggedError("cannot be played");
  EXPECT_EQ(binder.BindAsync(folder / "absent.cpk").Result(), 0u);
  Start(folder / "absent.cpk");
  EXPECT_EQ(player.Status(), MovieStatus::Error);

  Start(SpoiltCopy(folder, "FixtureMovies.cpk", "webm", Checksums::Stale, Scramble));
  EXPECT_EQ(player.Status(), MovieStatus::Error);

  Start(
      SpoiltCopy(folder, "FixtureMovies.cpk", "webm", Checksums::Valid, [](std::string& bytes) { bytes.resize(90); }));
  EXPECT_FALSE(player.Picture());
  EXPECT_EQ(player.Status(), MovieStatus::Error);
}

// Each frame says where it differs from the one before it, so that only that is drawn again: every texel that changed
// lies in a box, and every tile of 4 by 4 texels in a box holds one that changed. Halves changes its left half once,
// Rings changes in thin circles scattered over it. A decoder given the pixels of the frame before the last to fill, as
// a player gives them, makes the same frames.
TEST(VideoDecoderTest, AFrameNamesTheBoxesOutsideWhichItIsTheFrameBeforeIt) {
  const Archive archive(FixturePath("FixtureMovies.cpk"));
  for (const auto& [name, frames] : {std::pair{"Halves.usm", 20}, std::pair{"Rings.usm", 15}}) {
    SCOPED_TRACE(name);
    VideoDecoder decoder(archive.Read(*archive.Find(name, "webm"))),
        refilling(archive.Read(*archive.Find(name, "webm")));
    VideoFrame before = decoder.Decode(0), beforeLast;
    refilling.Decode(0);
    EXPECT_EQ(before.since, 0u);
    const int width = before.width, height = before.height;
    const auto differs = [&](const VideoFrame& frame, int x, int y) {
      const std::size_t at = (std::size_t{1} * y * width + x) * 4;
      return std::memcmp(&frame.pixels[at], &before.pixels[at], 4) != 0;
    };
    bool sawChange = false, sawSame = false;
    for (int index = 1; index < frames; ++index) {
      const VideoFrame frame = decoder.Decode(index);
      ASSERT_EQ(frame.since, before.serial) << index;
      const VideoFrame refilled = refilling.Decode(index, beforeLast.pixels);
      EXPECT_TRUE(refilled.pixels == frame.pixels) << index;
      EXPECT_EQ(refilled.changed, frame.changed) << index;
      std::vector<bool> covered(std::size_t{1} * width * height);
      for (const Texture::TexelBox& box : frame.changed) {
        for (int y = box.top; y < box.bottom; ++y)
          for (int x = box.left; x < box.right; ++x) covered[y * width + x] = true;
        for (int top = box.top; top < box.bottom; top += 4) {
          for (int left = box.left; left < box.right; left += 4) {
            bool changed = false;
            for (int y = top; y < std::min(top + 4, box.bottom); ++y)
              for (int x = left; x < std::min(left + 4, box.right); ++x) changed = changed || differs(frame, x, y);
            EXPECT_TRUE(changed) << "frame " << index << ", tile at " << left << ", " << top;
          }
        }
      }
      int differing = 0;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (!differs(frame, x, y)) continue;
          ++differing;
          EXPECT_TRUE(covered[y * width + x]) << "frame " << index << ", texel " << x << ", " << y;
        }
      }
      EXPECT_EQ(differing == 0, frame.changed.empty()) << index;
      sawChange = sawChange || differing > 0;
      sawSame = sawSame || frame.changed.empty();
      beforeLast = std::exchange(before, frame);
    }
    EXPECT_TRUE(sawChange);
    if (std::string_view(name) == "Halves.usm") EXPECT_TRUE(sawSame);
  }
}

// A loop played again gives what decoding gave the first time, also across its end, and a frame asked for out of turn
// is decoded as ever.
TEST(VideoDecoderTest, ALoopPlayedAgainGivesTheSameFrames) {
  const Archive archive(FixturePath("FixtureMovies.cpk"));
  for (const auto& [name, frames] : {std::pair{"Halves.usm", 20}, std::pair{"Rings.usm", 15}}) {
    SCOPED_TRACE(name);
    VideoDecoder decoder(archive.Read(*archive.Find(name, "webm")));
    std::vector<VideoFrame> first;
    std::uint64_t serial = 0;
    for (int index = 0; index < frames; ++index) {
      first.push_back(decoder.Decode(index));
      serial = first.back().serial;
    }
    for (int loop = 0; loop < 2; ++loop) {
      for (int index = 0; index < frames; ++index) {
        const VideoFrame frame = decoder.Decode(index);
        EXPECT_EQ(frame.since, serial) << loop << " " << index;
        serial = frame.serial;
        EXPECT_TRUE(frame.pixels == first[index].pixels) << loop << " " << index;
        if (index > 0) EXPECT_EQ(frame.changed, first[index].changed) << loop << " " << index;
        EXPECT_EQ(frame.opaque, first[index].opaque);
      }
    }
    // Passing frames over, along the loop and back.
    for (const int index : {2, 5, frames - 1, 1, frames / 2, 3}) {
      const VideoFrame frame = decoder.Decode(index);
      EXPECT_TRUE(frame.pixels == first[index].pixels) << index;
      EXPECT_EQ(frame.since, serial) << index;
      serial = frame.serial;
      VideoDecoder fresh(archive.Read(*archive.Find(name, "webm")));
      EXPECT_TRUE(fresh.Decode(index).pixels == frame.pixels) << index;
    }
  }
}

// As behind the blurred picture under a dialog, from its first frame on.
TEST_F(MoviePlayerTest, BehindAWindowAMovieThatIsNeverSeenDecodesNoFurther) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Window::Open("", 64, 64);
  Start(FixturePath("FixtureMovies.cpk"));
  while (!player.Picture()) std::this_thread::yield();
  for (int frame = 0; frame < 2; ++frame) Renderer::RenderFrame(RenderMode::Draw);
  player.Advance(1.5f);
  for (int call = 0; call < 20; ++call) {
    player.Picture();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(ShowsRed());
  player.Stop();
  Window::Close();
}

}  // namespace
}  // namespace velkars
