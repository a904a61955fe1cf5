#include "engine/media/MoviePlayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/PooledThread.h"
#include "engine/media/Archive.h"
#include "engine/media/Decoding.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace velkars {

// A started movie. One frame is decoded ahead, on another thread: one that an earlier frame left idle, as a new thread
// for each frame costs its start and end, and on a busy machine may wait a tick before it first runs.
struct MoviePlayer::Reel {
  static inline std::atomic<std::uint64_t> reels = 0;

  explicit Reel(std::string bytes) : decoder(std::move(bytes)) {}

  // The pixels of the frame shown before go back to the decoder, which fills them with the next one.
  void Request(int index) {
    std::packaged_task<VideoFrame()> decode(
        [this, index, buffer = std::move(spare)]() mutable { return decoder.Decode(index, std::move(buffer)); });
    pending = decode.get_future();
    decoding = PooledThread([decode = std::move(decode)](const std::stop_token&) mutable { decode(); });
    spare = {};
  }

  void ShowPending() { Show(pending.get()); }

  void Show(VideoFrame frame) {
    if (!texture) {
      texture = Texture::CreateStream(frame.width, frame.height, "movie");
      madeInFrame = Renderer::FrameNumber();
    }
    if (IsNext(frame)) {
      texture->UpdateWithin(std::move(frame.pixels), frame.opaque, std::move(frame.changed));
      spare = texture->TakeReplacedPixels();
    } else {
      texture->Update(frame.width, frame.height, std::move(frame.pixels), frame.opaque);
    }
    shown = frame.index;
    shownSerial = frame.serial;
  }

  bool IsNext(const VideoFrame& frame) const {
    return frame.since != 0 && frame.since == shownSerial && texture->Size() == Vec2(frame.width, frame.height);
  }

  // A frame that the texture dropped is decoded again.
  void ShowStaged() {
    const bool kept = texture->StagedRevision() != 0;
    texture->ShowStaged();
    spare = texture->TakeReplacedPixels();
    shown = kept ? stagedIndex : -1;
    shownSerial = kept ? stagedSerial : 0;
    stagedIndex = -1;
  }

  // A window never waits for the decoder. A frame decoded before it is due is staged, so that what shows it can be
  // drawn ahead, in the frames before it.
  void ShowWhenReady(int wanted) {
    if (stagedIndex >= 0 && shown != wanted) {
      ShowStaged();
    } else if (pending.valid()) {
      if (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
      if (shown == wanted) {
        if (stagedIndex < 0 && texture) {
          VideoFrame frame = pending.get();
          const bool within = IsNext(frame);
          // A frame's pixels are the same each time round the movie.
          texture->Stage(frame.width, frame.height, std::move(frame.pixels), frame.opaque, within,
                         std::move(frame.changed), serial << 32 | static_cast<std::uint32_t>(frame.index + 1));
          stagedIndex = frame.index;
          stagedSerial = frame.serial;
        }
        return;
      }
      ShowPending();
    } else if (stagedIndex >= 0) {
      return;
    }
    Request(shown == wanted ? (wanted + 1) % frameCount : wanted);
  }

  // A screenshot must be exact.
  void ShowExactly(int wanted) {
    if (stagedIndex >= 0) ShowStaged();
    if (shown == wanted) return;
    if (pending.valid()) pending.wait();
    Request(wanted);
    ShowPending();
  }

  VideoDecoder decoder;
  const std::uint64_t serial = ++reels;  // Tells this reel's frames from those of any other.
  std::future<VideoFrame> pending;
  TexturePtr texture;
  std::vector<std::uint8_t> spare;
  std::uint64_t madeInFrame = 0;
  std::shared_ptr<Cue> soundTrack;
  double frameRate = 0;
  int frameCount = 0;
  int shown = -1;
  std::uint64_t shownSerial = 0;
  int stagedIndex = -1;  // The frame staged in the texture, if any.
  std::uint64_t stagedSerial = 0;
  // Last, so that it ends before the decoder that it uses.
  PooledThread decoding;
};

MoviePlayer::MoviePlayer() = default;

MoviePlayer::~MoviePlayer() { sound_.Stop(); }

void MoviePlayer::SetFile(const ArchiveBinder& binder, std::string name) {
  Stop();
  archive_ = binder.FindArchiveWith(name);
  name_ = std::move(name);
}

void MoviePlayer::Start() {
  if (IsRunning()) return;
  Stop();
  try {
    Load();
    status_ = MovieStatus::Preparing;
  } catch (const std::exception& exception) {
    FailWith(exception);
  }
}

void MoviePlayer::Load() {
  if (!archive_) Fail("no bound archive has it");
  const Archive::Entry& video = *archive_->Find(name_, "webm");
  reel_ = std::make_unique<Reel>(archive_->Read(video));
  reel_->frameRate = video.about.Double("fps");
  reel_->frameCount = video.about.Int("frames");
  if (!(reel_->frameRate > 0) || reel_->frameCount <= 0) Fail("it has no frames");
  if (const Archive::Entry* sound = archive_->Find(name_, "ogg")) {
    reel_->soundTrack = std::make_shared<Cue>(
        Cue{.name = name_, .lengthMilliseconds = sound->about.Int("milliseconds"), .waves = archive_});
  }
}

void MoviePlayer::FailWith(const std::exception& exception) {
  Log::Exception(fmt::format("The movie \"{}\" cannot be played", name_), exception);
  Stop();
  status_ = MovieStatus::Error;
}

void MoviePlayer::Stop() {
  sound_.Stop();
  reel_.reset();
  status_ = MovieStatus::Stopped;
  seconds_ = 0;
  isPaused_ = false;
}

void MoviePlayer::SetPaused(bool paused) {
  isPaused_ = paused;
  paused ? sound_.Pause() : sound_.Resume();
}

void MoviePlayer::SetSpeed(float speed) {
  speed_ = speed > 0 ? speed : 0;
  sound_.SetSpeed(speed_);
}

void MoviePlayer::SetVolume(float volume) {
  volume_ = volume;
  sound_.SetVolume(volume);
}

float MoviePlayer::Duration() const { return reel_ ? static_cast<float>(reel_->frameCount / reel_->frameRate) : 0; }

void MoviePlayer::StartSound() {
  sound_.Stop();
  if (!reel_->soundTrack) return;
  sound_ = Sound::Play(reel_->soundTrack, RoundHalfAway(seconds_ * 1000));
  sound_.SetVolume(volume_);
  sound_.SetSpeed(speed_);
  SetPaused(isPaused_);
}

void MoviePlayer::Advance(float seconds) {
  if (status_ == MovieStatus::Preparing) {
    status_ = MovieStatus::Playing;
    return StartSound();
  }
  // Its picture waits with its sound while the game is in the background.
  if (status_ != MovieStatus::Playing || isPaused_ || Sound::IsHeld()) return;
  seconds_ += double{seconds} * speed_;
  if (seconds_ < Duration()) return;
  if (loop_ && Duration() > 0) {
    seconds_ = std::fmod(seconds_, Duration());
    StartSound();
  } else {
    seconds_ = Duration();
    status_ = MovieStatus::PlayEnd;
    sound_.Stop();
  }
}

Texture* MoviePlayer::Picture() {
  if (!reel_) return nullptr;
  // A window decodes no frame while what it showed is not seen, as when a blurred picture stands over it, also one
  // that was never seen since its first frame.
  if (const Texture* shown = reel_->texture.get();
      Window::IsOpen() && shown && std::max(shown->LastSeen(), reel_->madeInFrame) + 1 < Renderer::FrameNumber())
    return reel_->texture.get();
  const int wanted = Clamp(FloorToInt(seconds_ * reel_->frameRate), 0, reel_->frameCount - 1);
  try {
    Window::IsOpen() ? reel_->ShowWhenReady(wanted) : reel_->ShowExactly(wanted);
    return reel_->texture.get();
  } catch (const std::exception& exception) {
    FailWith(exception);
    return nullptr;
  }
}

}  // namespace velkars
