/*
 * Decodes Ogg Vorbis sound to 16-bit samples and VP9 movies to RGBA frames through FFmpeg. Both
 * first have OpenStream read the file's packets from memory, after which the container is closed
 * and only the packets and a codec remain. A movie's Decode compares a decoded picture with the
 * last one given, reports the boxes that changed and, while they fit a budget, stores them as
 * steps. Once the steps up to a wanted frame are known, Replayed applies them to the stored
 * picture without the codec. Both paths share one State, whose picture, index and serial must
 * advance together.
 */
#include "engine/media/Decoding.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include "engine/core/Error.h"

namespace velkars {
namespace {

std::atomic<int> liveVideoDecoders = 0;

constexpr int kReadBufferSize = 16384;
constexpr int kMaxPixels = 4096 * 4096;

struct Release {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
  void operator()(AVIOContext* input) const {
    // FFmpeg may have replaced the buffer it was given, so the one to free is the context's
    // current one, and freeing the context does not free it.
    av_free(input->buffer);
    avio_context_free(&input);
  }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

void Check(int result, const char* step) {
  if (result >= 0) return;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(result, reason, sizeof reason);
  Fail("{} failed: {}", step, reason);
}

int ReadMemory(void* opaque, std::uint8_t* target, int size) {
  auto& rest = *static_cast<std::string_view*>(opaque);
  const size_t count = rest.copy(reinterpret_cast<char*>(target), static_cast<size_t>(size));
  rest.remove_prefix(count);
  return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

// The packets of a file's only stream, and a decoder for them.
struct Stream {
  Owned<AVCodecContext> codec;
  std::vector<Owned<AVPacket>> packets;
};

// Container and codec are named, never probed: a downloaded file must not choose a format that opens other files.
Stream OpenStream(std::string_view bytes, const char* container, const char* decoderName) {
  static std::once_flag quiet;
  std::call_once(quiet, av_log_set_level, AV_LOG_QUIET);

  auto* buffer = static_cast<std::uint8_t*>(av_malloc(kReadBufferSize));
  const Owned<AVIOContext> input(avio_alloc_context(buffer, kReadBufferSize, 0, &bytes, ReadMemory, nullptr, nullptr));
  AVFormatContext* opened = avformat_alloc_context();
  opened->pb = input.get();
  Check(avformat_open_input(&opened, nullptr, av_find_input_format(container), nullptr), "Reading the container");
  // Owned only now, since a failed open frees the context itself. Declared after the input, it is
  // closed first, while the input that it reads from still exists.
  const Owned<AVFormatContext> format(opened);

  const AVCodec* decoder = avcodec_find_decoder_by_name(decoderName);
  if (!decoder) Fail("This system has no {} decoder", decoderName);
  if (format->nb_streams != 1 || format->streams[0]->codecpar->codec_id != decoder->id) {
    Fail("Expected one stream for {}", decoderName);
  }
  Stream stream{Owned<AVCodecContext>(avcodec_alloc_context3(decoder))};
  Check(avcodec_parameters_to_context(stream.codec.get(), format->streams[0]->codecpar), "Reading the stream");
  stream.codec->max_pixels = kMaxPixels;
  stream.codec->pkt_timebase = format->streams[0]->time_base;
  Check(avcodec_open2(stream.codec.get(), decoder, nullptr), "Opening the decoder");

  for (;;) {
    // Packets own their data, so they stay usable after the container and the input bytes are
    // gone.
    Owned<AVPacket> packet(av_packet_alloc());
    if (av_read_frame(format.get(), packet.get()) < 0) break;
    stream.packets.push_back(std::move(packet));
  }
  if (stream.packets.empty()) Fail("The stream is empty");
  return stream;
}

}  // namespace

Pcm DecodeOgg(const std::string& bytes) {
  const Stream stream = OpenStream(bytes, "ogg", "vorbis");
  AVCodecContext& codec = *stream.codec;
  Pcm pcm{codec.sample_rate, std::min(codec.ch_layout.nb_channels, 2)};

  AVChannelLayout layout;
  av_channel_layout_default(&layout, pcm.channels);
  SwrContext* created = nullptr;
  swr_alloc_set_opts2(&created, &layout, AV_SAMPLE_FMT_S16, pcm.rate, &codec.ch_layout, codec.sample_fmt, pcm.rate, 0,
                      nullptr);
  const Owned<SwrContext> converter(created);
  Check(created ? swr_init(created) : AVERROR(EINVAL), "Converting samples");

  const int sourceChannels = codec.ch_layout.nb_channels;
  const Owned<AVFrame> frame(av_frame_alloc());
  for (const auto& packet : stream.packets) {
    Check(avcodec_send_packet(&codec, packet.get()), "Decoding sound");
    while (avcodec_receive_frame(&codec, frame.get()) == 0) {
      // The converter was set up for the first layout and would read planes that a frame with
      // fewer channels does not have.
      if (frame->ch_layout.nb_channels != sourceChannels) Fail("The sound changes its channels midway");
      const size_t start = pcm.samples.size();
      // The rate does not change, so as many samples come out as go in: 1024 stereo ones add 2048
      // values.
      pcm.samples.resize(start + size_t(frame->nb_samples) * pcm.channels);
      auto* target = reinterpret_cast<std::uint8_t*>(pcm.samples.data() + start);
      Check(swr_convert(created, &target, frame->nb_samples, const_cast<const std::uint8_t**>(frame->extended_data),
                        frame->nb_samples),
            "Converting samples");
    }
  }
  return pcm;
}

// What a frame changed of the one before it in the loop: its boxes, and their texels row by row.
struct LoopStep {
  std::vector<Texture::TexelBox> changed;
  std::vector<std::uint8_t> texels;
  bool known = false;
};

struct VideoDecoder::State {
  Stream stream;
  Owned<AVFrame> frame{av_frame_alloc()};
  Owned<SwsContext> scaler;
  // The packet that the codec expects next. It can go on only from there or from a key frame.
  int next = 0;
  std::vector<std::uint8_t> given;  // The last frame's pixels.
  int givenWidth = 0, givenHeight = 0;
  int givenIndex = -1;
  bool opaque = false;
  std::uint64_t serial = 0;
  // A loop plays the same frames over and over, each mostly the one before it: what each changed is kept, while all of
  // them stay small, and applied in place of decoding it again. Were only some kept, each loop would decode again from
  // a key frame after them.
  std::vector<LoopStep> steps;
  std::size_t stepBytes = 0;
  bool keepsSteps = true;
};

namespace {

// Whether 16 bytes differ, compared in place: a call to compare so few costs more than the comparison.
bool Differ16(const std::uint8_t* a, const std::uint8_t* b) {
  std::uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, a, 8);
  std::memcpy(&a1, a + 8, 8);
  std::memcpy(&b0, b, 8);
  std::memcpy(&b1, b + 8, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) != 0;
}

// Tiles of texels that differ between two pictures of the same size, as boxes: runs along a row of tiles, joined with
// the same run of the row above.
std::vector<Texture::TexelBox> ChangedTiles(const std::uint8_t* before, const std::uint8_t* now, int width,
                                            int height) {
  constexpr int kTile = 4;
  const int columns = (width + kTile - 1) / kTile, whole = width / kTile;
  const std::size_t rowBytes = std::size_t{4} * width, tileBytes = std::size_t{4} * kTile;
  std::vector<Texture::TexelBox> boxes, open, runs;
  std::vector<std::uint8_t> changed(columns);
  for (int top = 0; top < height; top += kTile) {
    std::fill(changed.begin(), changed.end(), 0);
    const int bottom = std::min(height, top + kTile);
    for (int row = top; row < bottom; ++row) {
      const std::uint8_t *a = before + row * rowBytes, *b = now + row * rowBytes;
      // Most rows of a movie's frame are as they were, and one long comparison passes them fastest.
      if (std::memcmp(a, b, rowBytes) == 0) continue;
      for (int column = 0; column < whole; ++column)
        changed[column] |= static_cast<std::uint8_t>(Differ16(a + tileBytes * column, b + tileBytes * column));
      // The narrow last tile has fewer than 16 bytes a row, and Differ16 would read beyond them.
      if (whole < columns && !changed[whole]) {
        const std::size_t start = tileBytes * whole;
        changed[whole] = std::memcmp(a + start, b + start, rowBytes - start) != 0;
      }
    }
    runs.clear();
    for (int column = 0; column < columns;) {
      if (!changed[column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && changed[column]) ++column;
      runs.push_back({first * kTile, top, std::min(width, column * kTile), bottom});
    }
    // A run with the same left and right as an open box takes over its top, so two equal runs at
    // tops 0 and 4 become one box from 0 to 8. Boxes left in open have ended and are final, and
    // the runs become the open ones. A row of tiles without changes thus closes them all.
    for (Texture::TexelBox& run : runs) {
      const auto above = std::ranges::find_if(
          open, [&](const Texture::TexelBox& box) { return box.left == run.left && box.right == run.right; });
      if (above == open.end()) continue;
      run.top = above->top;
      open.erase(above);
    }
    boxes.insert(boxes.end(), open.begin(), open.end());
    open.swap(runs);
  }
  boxes.insert(boxes.end(), open.begin(), open.end());
  return boxes;
}

}  // namespace

VideoDecoder::VideoDecoder(std::string bytes) : bytes_(std::move(bytes)) { ++liveVideoDecoders; }

// Defined here, where State is complete, as deleting it through the unique_ptr requires.
VideoDecoder::~VideoDecoder() { --liveVideoDecoders; }

int VideoDecoder::LiveCount() { return liveVideoDecoders; }

VideoFrame VideoDecoder::Decode(int index, std::vector<std::uint8_t> buffer) {
  if (!state_) {
    // Only this decoder reads the alpha plane.
    state_ = std::make_unique<State>(State{OpenStream(bytes_, "matroska", "libvpx-vp9")});
    // The packets hold the movie now. Had opening thrown, the bytes would still be here for
    // another try.
    bytes_ = std::string();
  }
  State& state = *state_;
  // These names bind to the fields of State by position, so a field added or moved there must be
  // added or moved here.
  auto& [stream, frame, scaler, next, given, givenWidth, givenHeight, givenIndex, opaque, serial, steps, stepBytes,
         keepsSteps] = state;
  // A packet is taken for a frame, so with 120 packets an index of 500 means 119 and -1 means 0.
  const int last = std::clamp(index, 0, static_cast<int>(stream.packets.size()) - 1);
  const int count = static_cast<int>(stream.packets.size());
  if (keepsSteps) steps.resize(stream.packets.size());
  const bool following = keepsSteps && givenIndex >= 0 && last == (givenIndex + 1) % count;
  // Frames passed over, as on a busy machine, are applied in turn.
  bool known = keepsSteps && givenIndex >= 0 && last != givenIndex;
  // With 120 frames, going from 118 to 1 needs the steps of 119, 0 and 1, and one unknown step
  // means decoding.
  for (int at = givenIndex; known && at != last;) {
    at = (at + 1) % count;
    known = steps[at].known;
  }
  if (known) return Replayed(state, last, std::move(buffer));
  // With 5 expected next, frame 7 starts at 5 unless 6 or 7 is a key frame, while frame 3 goes
  // back to the nearest key frame at or before it, or to 0.
  int first = last;
  while (first > 0 && first != next && !(stream.packets[first]->flags & AV_PKT_FLAG_KEY)) --first;
  for (next = first; next <= last; ++next) {
    Check(avcodec_send_packet(stream.codec.get(), stream.packets[next].get()), "Decoding video");
    // A packet must give its frame at once, or packet numbers would no longer be frame numbers.
    Check(avcodec_receive_frame(stream.codec.get(), frame.get()), "Decoding video");
  }

  const int width = frame->width, height = frame->height;
  // The call reuses the old scaler when size and format are the same and otherwise frees it, so
  // ownership is handed over and taken back.
  scaler.reset(sws_getCachedContext(scaler.release(), width, height, static_cast<AVPixelFormat>(frame->format), width,
                                    height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!scaler) Fail("The movie's pixel format is not supported");
  // The converter writes whole vectors, which may run past the last row's end.
  const size_t size = size_t(width) * height * 4;
  buffer.resize(size + 256);
  VideoFrame result{index, width, height, std::move(buffer)};
  std::uint8_t* planes[4] = {result.pixels.data()};
  const int strides[4] = {width * 4};
  sws_scale(scaler.get(), frame->data, frame->linesize, 0, height, planes, strides);
  result.pixels.resize(size);
  const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(frame->format));
  result.opaque = format && !(format->flags & AV_PIX_FMT_FLAG_ALPHA);
  opaque = result.opaque;
  // A frame is mostly what the last one was, and only what changed is drawn again, or kept for the next comparison.
  result.serial = ++serial;
  if (givenWidth == width && givenHeight == height && given.size() == size) {
    result.since = serial - 1;
    result.changed = ChangedTiles(given.data(), result.pixels.data(), width, height);
    const std::size_t rowBytes = std::size_t{4} * width;
    // A step describes the change from the frame directly before, the last frame coming before
    // frame 0. After a jump there is none to record.
    LoopStep* step = following ? &steps[last] : nullptr;
    std::size_t bytes = 0;
    for (const Texture::TexelBox& box : result.changed)
      bytes += std::size_t{4} * (box.right - box.left) * (box.bottom - box.top);
    constexpr std::size_t kMostLoopBytes = std::size_t{24} << 20;
    // The limit is 25,165,824 bytes. If frames of 1280 by 720 changed wholly, at 3,686,400 bytes
    // each, six would fit and the seventh would end the keeping for good. The pointer is cleared
    // first, as it points into the steps.
    if (step && stepBytes + bytes > kMostLoopBytes) {
      step = nullptr;
      steps = {};
      keepsSteps = false;
    }
    if (step) {
      step->changed = result.changed;
      step->texels.reserve(bytes);
      step->known = true;
      stepBytes += bytes;
    }
    // Outside the boxes both pictures are equal, so copying only these makes the stored one match
    // the new frame. The texels are kept in the same order of boxes and rows in which Replayed
    // reads them.
    for (const Texture::TexelBox& box : result.changed) {
      for (int row = box.top; row < box.bottom; ++row) {
        const std::size_t start = row * rowBytes + std::size_t{4} * box.left;
        const std::size_t length = std::size_t{4} * (box.right - box.left);
        std::memcpy(given.data() + start, result.pixels.data() + start, length);
        if (step)
          step->texels.insert(step->texels.end(), result.pixels.data() + start, result.pixels.data() + start + length);
      }
    }
  } else {
    given.assign(result.pixels.begin(), result.pixels.end());
  }
  givenWidth = width;
  givenHeight = height;
  givenIndex = last;
  return result;
}

// Moves the stored picture from the last given frame to the wanted one, one kept step at a time,
// wrapping after the last frame. Decode calls it only when every step on the way is known. Steps
// are kept only between frames of one size, so the size stays as it was.
VideoFrame VideoDecoder::Replayed(State& state, int index, std::vector<std::uint8_t> buffer) {
  const int width = state.givenWidth, count = static_cast<int>(state.steps.size());
  const std::size_t rowBytes = std::size_t{4} * width;
  VideoFrame result{index, width, state.givenHeight, {}, state.opaque};
  for (int at = state.givenIndex; at != index;) {
    at = (at + 1) % count;
    const LoopStep& step = state.steps[at];
    const std::uint8_t* texels = step.texels.data();
    for (const Texture::TexelBox& box : step.changed) {
      const std::size_t length = std::size_t{4} * (box.right - box.left);
      for (int row = box.top; row < box.bottom; ++row, texels += length)
        std::memcpy(state.given.data() + row * rowBytes + std::size_t{4} * box.left, texels, length);
    }
    result.changed.insert(result.changed.end(), step.changed.begin(), step.changed.end());
  }
  // A copy is given out, as the stored picture is the base for the next step. Assigning reuses the
  // buffer's memory when it is large enough.
  buffer.assign(state.given.begin(), state.given.end());
  result.pixels = std::move(buffer);
  result.serial = ++state.serial;
  result.since = state.serial - 1;
  state.givenIndex = index;
  return result;
}

}  // namespace velkars
