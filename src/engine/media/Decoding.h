#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace velkars {

// Interleaved samples of one or two channels.
struct Pcm {
  int rate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;
};

// Throws on damaged input.
Pcm DecodeOgg(const std::string& bytes);

// RGBA with straight alpha, top row first.
struct VideoFrame {
  int index = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  bool opaque = false;  // The movie has no alpha plane.
  // Each frame that a decoder gives has a number, and the boxes outside which it is the same as the frame before it.
  std::uint64_t serial = 0;
  std::uint64_t since = 0;  // 0 for the first.
  std::vector<Texture::TexelBox> changed;
};

// Decodes a WebM movie, alpha included. It does nothing until a frame is asked for. One thread at a time.
class VideoDecoder {
 public:
  explicit VideoDecoder(std::string bytes);
  ~VideoDecoder();

  // Cheapest in ascending order. Throws on damaged input. The frame's pixels go into `buffer` when it is given, as
  // the pixels of a frame shown before, so that no new one is cleared.
  VideoFrame Decode(int index, std::vector<std::uint8_t> buffer = {});
  // Those alive, on any thread.
  static int LiveCount();

 private:
  struct State;
  static VideoFrame Replayed(State& state, int index, std::vector<std::uint8_t> buffer);
  std::string bytes_;
  std::unique_ptr<State> state_;
};

}  // namespace velkars
