#include "engine/render/Gpu.h"

#include <GLES3/gl32.h>
// After the core header, whose types it uses.
#include <GLES2/gl2ext.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/media/Resources.h"

namespace velkars {
namespace {

// Atlases leave only a little room between sprites, which smaller levels would bridge.
constexpr int kLastMipLevel = 2;
constexpr int kBlurShrink = 4;
// As many as the copy shader takes in one draw.
constexpr std::size_t kMostCopies = 16;
// As many scissors as a call that gives each triangle its own chooses among.
constexpr int kMostScissors = 16;

// Each corner is placed as the rasteriser would place it for the whole target: at x times half the target's side plus
// that half, rounded once as a fused multiply and add rounds. The vertex shader works that out and hands it through a
// viewport whose scale is a power of two, which passes it on unrounded; the geometry shader then puts each triangle
// within the scissor of the draw that it came from (`ends` holds where each draw's triangles end). So each triangle
// covers and shades the pixels that it would in a call of its own. Only positions whose fourth coordinate is 1, within
// the target, are given. Part of how this class draws, not of any material, they are kept here.
constexpr std::string_view kScissorEachVertex = R"(
uniform ivec2 size;
uniform float toViewport;

// x times half the side plus that half, rounded once to the nearest, ties to even: worked out in whole numbers of 64
// bits, for x within -1 and 1 and a side below 2^14.
float Place(float x, uint side) {
  uint bits = floatBitsToUint(x);
  int exponent = int((bits >> 23) & 0xFFu);
  uint mantissa = bits & 0x7FFFFFu;
  if (exponent == 0 && mantissa == 0u) return float(side) * 0.5;
  uint whole = exponent == 0 ? mantissa : mantissa | 0x800000u;
  int power = (exponent == 0 ? -149 : exponent - 150);
  // So small that it leaves half the side as it is.
  if (power <= -50) return float(side) * 0.5;
  // The sum is (side << -power) + or - whole * side, times 2^(power - 1).
  int shift = -power;
  uint aHigh = shift >= 32 ? side << uint(shift - 32) : side >> uint(32 - shift);
  uint aLow = shift >= 32 ? 0u : side << uint(shift);
  uint bHigh, bLow;
  umulExtended(whole, side, bHigh, bLow);
  uint high, low, carry;
  if ((bits >> 31) == 0u) {
    low = uaddCarry(aLow, bLow, carry);
    high = aHigh + bHigh + carry;
  } else {
    low = usubBorrow(aLow, bLow, carry);
    high = aHigh - bHigh - carry;
  }
  int top = high != 0u ? 32 + findMSB(high) : findMSB(low);
  if (top < 0) return 0.0;
  if (top <= 23) return ldexp(float(low), power - 1);
  int cut = top - 23;
  // The 24 bits kept, and what is cut off against half of the last one kept.
  uint kept = cut >= 32 ? high >> uint(cut - 32) : (low >> uint(cut)) | (high << uint(32 - cut));
  uint restHigh = cut >= 32 ? high & ((1u << uint(cut - 32)) - 1u) : 0u;
  uint restLow = cut >= 32 ? low : low & ((1u << uint(cut)) - 1u);
  uint halfHigh = cut - 1 >= 32 ? 1u << uint(cut - 1 - 32) : 0u;
  uint halfLow = cut - 1 >= 32 ? 0u : 1u << uint(cut - 1);
  bool above = restHigh > halfHigh || (restHigh == halfHigh && restLow > halfLow);
  bool tie = restHigh == halfHigh && restLow == halfLow;
  if (above || (tie && (kept & 1u) == 1u)) kept += 1u;
  return ldexp(float(kept), power - 1 + cut);
}

#define main Draw
)";
constexpr std::string_view kScissorEachVertexEnd = R"(
#undef main
void main() {
  Draw();
  vec2 pixel = vec2(Place(gl_Position.x, uint(size.x)), Place(gl_Position.y, uint(size.y)));
  gl_Position = vec4(pixel * toViewport, gl_Position.zw);
}
)";
constexpr std::string_view kScissorEachSource = R"(layout(triangles) in;
layout(triangle_strip, max_vertices = 3) out;
in vec2 uvIn[];
in vec3 worldIn[];
in vec4 tintIn[];
flat in vec4 modeIn[];
out vec2 uv;
out vec3 world;
out vec4 tint;
flat out vec4 mode;
uniform int ends[16];

void main() {
  int draw = 0;
  while (draw < 15 && gl_PrimitiveIDIn >= ends[draw]) ++draw;
  for (int corner = 0; corner < 3; ++corner) {
    gl_Position = gl_in[corner].gl_Position;
    uv = uvIn[corner];
    world = worldIn[corner];
    tint = tintIn[corner];
    mode = modeIn[corner];
    gl_ViewportIndex = draw;
    EmitVertex();
  }
  EndPrimitive();
}
)";
// The vertex shader's outputs, renamed to the geometry shader's inputs.
constexpr std::string_view kScissorEachOutputs =
    "#define uv uvIn\n#define world worldIn\n#define tint tintIn\n#define mode modeIn\n";

PFNGLSCISSORARRAYVOESPROC scissorArray = nullptr;
PFNGLVIEWPORTARRAYVOESPROC viewportArray = nullptr;

// Never destroyed at exit, because textures in other static objects are released after it would be.
Gpu* current = nullptr;
int contextCount = 0;

std::string ShaderSource(std::string_view file) { return Resources::ReadText(fmt::format("Shaders/{}", file)); }

// A program with a geometry shader takes the later version in all of its stages.
void Attach(GLuint program, GLenum stage, const std::string& body, std::string_view name, bool later = false) {
  const std::string source =
      std::string(!later                        ? "#version 300 es\n"
                  : stage == GL_GEOMETRY_SHADER ? "#version 320 es\n#extension GL_OES_viewport_array : require\n"
                                                : "#version 320 es\n") +
      "precision highp float;\n" + body;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("Shader '{}' does not compile: {}", name, message));
}

GLuint Link(const std::string& vertex, const std::string& fragment, std::string_view name,
            const std::string& geometry = {}) {
  const GLuint program = glCreateProgram();
  const bool later = !geometry.empty();
  Attach(program, GL_VERTEX_SHADER, vertex, name, later);
  if (later) Attach(program, GL_GEOMETRY_SHADER, geometry, name, later);
  Attach(program, GL_FRAGMENT_SHADER, fragment, name, later);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error(fmt::format("Shader '{}' does not link", name));
  return program;
}

void SetBlend(BlendMode blend) {
  if (blend == BlendMode::Opaque) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(blend == BlendMode::Multiply ? GL_DST_COLOR : GL_ONE,
                      blend == BlendMode::Screen ? GL_ONE_MINUS_SRC_COLOR : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                      GL_ONE_MINUS_SRC_ALPHA);
}

void SetStencil(const DrawList::State& state) {
  using enum DrawList::Stencil;
  const bool shows = state.stencil == Test;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, state.stencilLevel, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, shows ? GL_KEEP : state.stencil == Raise ? GL_INCR : GL_DECR);
  glColorMask(shows, shows, shows, shows);
}

std::vector<std::uint8_t> Premultiplied(std::vector<std::uint8_t> rgba) {
  for (std::uint8_t *pixel = rgba.data(), *end = pixel + rgba.size(); pixel != end; pixel += 4) {
    if (pixel[3] == 255) continue;
    for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
  }
  return rgba;
}

// The next mipmap level of premultiplied pixels, each the mean of four; an odd last row or column is taken twice.
// Made here because a software rasteriser's own mipmaps cost many times more, on the first frame of every scene.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& rgba, int width, int height) {
  const int halfWidth = std::max(1, width / 2), halfHeight = std::max(1, height / 2);
  std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * 4);
  std::uint8_t* out = half.data();
  for (int y = 0; y < halfHeight; ++y) {
    const std::uint8_t* upper = rgba.data() + static_cast<std::size_t>(std::min(2 * y, height - 1)) * width * 4;
    const std::uint8_t* lower = rgba.data() + static_cast<std::size_t>(std::min(2 * y + 1, height - 1)) * width * 4;
    for (int x = 0; x < halfWidth; ++x) {
      const int left = std::min(2 * x, width - 1) * 4, right = std::min(2 * x + 1, width - 1) * 4;
      for (int channel = 0; channel < 4; ++channel, ++out) {
        *out = static_cast<std::uint8_t>(
            (upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel] + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

int Gpu::LevelAt(float texelsToAPixel) {
  for (int level = 0; level <= kLastMipLevel; ++level) {
    const LevelBand& band = kLevelBands[level];
    if (texelsToAPixel >= band.fewest && texelsToAPixel <= band.most) return level;
  }
  return -1;
}

bool Gpu::HasLevels(const Texture& texture) {
  return texture.GetKind() == Texture::Kind::Picture &&
         std::max(texture.Width(), texture.Height()) >= 1 << kLastMipLevel;
}

Gpu& Gpu::Get() {
  if (!current) {
    RequireGraphicsContext();
    current = new Gpu(++contextCount);
  }
  return *current;
}

void Gpu::Shutdown() { delete std::exchange(current, nullptr); }

Gpu::Gpu(int context) : context_(context) {
  // A software rasteriser pays for every texture of a call at every pixel, and next to nothing for a call.
  const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  isSoftware_ = device.find("llvmpipe") != device.npos || device.find("softpipe") != device.npos;
  if (isSoftware_) texturesPerCall_ = 1;
  // Choosing a scissor by triangle takes a geometry shader and several viewports.
  GLint major = 0, minor = 0, extensions = 0, viewports = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  glGetIntegerv(GL_NUM_EXTENSIONS, &extensions);
  bool severalViewports = false;
  for (GLint index = 0; index < extensions; ++index)
    severalViewports =
        severalViewports ||
        std::string_view(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index))) == "GL_OES_viewport_array";
  // The rasteriser on threads places corners with a fused multiply and add where the processor has one, which the
  // geometry shader works out as it would.
  const bool fused = device.find("llvmpipe") != device.npos && __builtin_cpu_supports("fma");
  if (fused && severalViewports && std::pair(major, minor) >= std::pair(3, 2)) {
    scissorArray = reinterpret_cast<PFNGLSCISSORARRAYVOESPROC>(SDL_GL_GetProcAddress("glScissorArrayvOES"));
    viewportArray = reinterpret_cast<PFNGLVIEWPORTARRAYVOESPROC>(SDL_GL_GetProcAddress("glViewportArrayvOES"));
    glGetIntegerv(GL_MAX_VIEWPORTS_OES, &viewports);
    if (scissorArray && viewportArray) scissorsACall_ = std::min(kMostScissors, static_cast<int>(viewports));
  }

  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  using Packed = DrawList::PackedVertex;
  const auto attribute = [](GLuint index, int count, GLenum type, bool normalised, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalised, sizeof(Packed), reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, false, offsetof(Packed, x));
  attribute(1, 2, GL_FLOAT, false, offsetof(Packed, u));
  attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(Packed, color));
  attribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(Packed, slot));
}

void Gpu::SetTexturesPerCall(int count) {
  texturesPerCall_ = std::clamp(count, 1, DrawList::kMaxTextures);
  for (const auto& [name, program] : std::exchange(programs_, {})) glDeleteProgram(program);
  drawUniforms_.clear();
}

void Gpu::Release(Texture& texture) {
  const auto copy = std::exchange(texture.gpu_, {});
  if (copy.context == 0 || !current || copy.context != current->context_) return;
  glDeleteTextures(1, &copy.texture);
  glDeleteFramebuffers(1, &copy.framebuffer);
  if (const auto plain = current->plain_.find(copy.framebuffer); plain != current->plain_.end()) {
    glDeleteFramebuffers(1, &plain->second.framebuffer);
    current->plain_.erase(plain);
  }
  glDeleteRenderbuffers(1, &copy.depthStencil);
}

bool Gpu::Holds(const Texture& texture) {
  const Texture::GpuCopy& copy = texture.gpu_;
  return current && copy.context == current->context_ && copy.width == texture.width_ &&
         copy.height == texture.height_ && texture.dirtyTop_ == texture.dirtyBottom_;
}

void Gpu::Allocate(Texture& texture) {
  using enum Texture::Kind;
  Release(texture);
  Texture::GpuCopy& copy = texture.gpu_;
  copy = {.width = texture.width_, .height = texture.height_, .context = context_};
  glGenTextures(1, &copy.texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  const bool hasLevels = HasLevels(texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  // A software rasteriser copies a target in the window's own order of channels to it as memory, many times faster
  // than anything it draws; the pixels drawn into either order are the same.
  if (texture.kind_ == RenderTarget && isSoftware_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, copy.width, copy.height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
  } else {
    glTexStorage2D(GL_TEXTURE_2D, hasLevels ? kLastMipLevel + 1 : 1, texture.kind_ == Coverage ? GL_R8 : GL_RGBA8,
                   copy.width, copy.height);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (texture.kind_ == Coverage) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  if (texture.kind_ != RenderTarget) {
    texture.dirtyTop_ = 0;
    texture.dirtyBottom_ = copy.height;
    texture.unsent_.clear();
    return;
  }
  glGenRenderbuffers(1, &copy.depthStencil);
  glBindRenderbuffer(GL_RENDERBUFFER, copy.depthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, copy.width, copy.height);
  glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.depthStencil);
  PlainTarget& plain = plain_[copy.framebuffer];
  glGenFramebuffers(1, &plain.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, plain.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  const Color transparent{0, 0, 0, 0};
  Clear(texture, WholeOf(texture), &transparent);
}

std::vector<std::vector<std::uint8_t>> Gpu::Levels(std::vector<std::uint8_t> rgba, int width, int height,
                                                   bool withSmaller) {
  std::vector<std::vector<std::uint8_t>> levels;
  levels.push_back(Premultiplied(std::move(rgba)));
  for (int index = 1; withSmaller && index <= kLastMipLevel; ++index) {
    levels.push_back(HalfSize(levels.back(), width, height));
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
  }
  return levels;
}

namespace {
// Joins each box, taken in rows from the top, to one of the last few joined where the box around both holds no more
// than a call's worth of texels beyond them: the tiles of a row of a movie's frame, or of rows beside it, go in one.
std::vector<Texture::TexelBox> JoinedForUpload(std::vector<Texture::TexelBox> boxes) {
  constexpr std::int64_t kTexelsACall = 512;
  constexpr std::size_t kLookBack = 8;
  const auto area = [](const Texture::TexelBox& box) {
    return std::int64_t{box.right - box.left} * (box.bottom - box.top);
  };
  std::ranges::sort(boxes,
                    [](const auto& a, const auto& b) { return std::pair(a.top, a.left) < std::pair(b.top, b.left); });
  std::vector<Texture::TexelBox> joined;
  for (const Texture::TexelBox& box : boxes) {
    bool taken = false;
    for (std::size_t back = 0; !taken && back < std::min(kLookBack, joined.size()); ++back) {
      Texture::TexelBox& other = joined[joined.size() - 1 - back];
      const Texture::TexelBox both{std::min(other.left, box.left), std::min(other.top, box.top),
                                   std::max(other.right, box.right), std::max(other.bottom, box.bottom)};
      if (area(both) > area(other) + area(box) + kTexelsACall) continue;
      other = both;
      taken = true;
    }
    if (!taken) joined.push_back(box);
  }
  return joined;
}
}  // namespace

void Gpu::SendPixels(Texture& texture) {
  const int top = std::exchange(texture.dirtyTop_, 0);
  const int rows = std::exchange(texture.dirtyBottom_, 0) - top;
  const std::vector<Texture::TexelBox> boxes = std::exchange(texture.unsent_, {});
  const bool wasDecoded = !texture.pixels_.empty();
  const auto send = [&](GLenum format, const std::uint8_t* data) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.width_, rows, format, GL_UNSIGNED_BYTE, data);
  };
  if (texture.kind_ == Texture::Kind::Coverage) return send(GL_RED, texture.Pixels().data() + top * texture.width_);
  if (texture.kind_ == Texture::Kind::Stream && !boxes.empty()) {
    // A movie's frame changes in small tiles scattered over it: only they are sent, a few joined where that sends
    // little more than a call costs.
    const std::uint8_t* pixels = texture.Pixels().data();
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.width_);
    for (const Texture::TexelBox& box : JoinedForUpload(boxes)) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, box.left, box.top, box.right - box.left, box.bottom - box.top, GL_RGBA,
                      GL_UNSIGNED_BYTE,
                      pixels + std::size_t{4} * (std::size_t{1} * box.top * texture.width_ + box.left));
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return;
  }
  if (texture.kind_ == Texture::Kind::Stream)
    return send(GL_RGBA, texture.Pixels().data() + std::size_t{4} * top * texture.width_);
  // A picture decoded ahead comes with its levels, made on the decoding thread. Pixels that nobody else has asked for
  // are dropped; they can be decoded again.
  std::vector<std::vector<std::uint8_t>> levels = texture.TakeLevelsForUpload();
  if (levels.empty()) {
    texture.Pixels();
    levels = Levels(wasDecoded ? texture.pixels_ : std::exchange(texture.pixels_, {}), texture.width_, texture.height_,
                    HasLevels(texture));
  } else if (!wasDecoded) {
    texture.pixels_ = {};
  }
  send(GL_RGBA, levels.front().data());
  for (int index = 1, width = texture.width_, height = texture.height_; index < std::ssize(levels); ++index) {
    width = std::max(1, width / 2);
    height = std::max(1, height / 2);
    glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, levels[index].data());
  }
}

void Gpu::DecodeForUpload(std::span<Texture* const> textures) {
  // Pixels decoded at once are all held until uploaded, so a frame that brings many big pictures decodes the rest
  // one after another.
  constexpr std::size_t kMostBytes = std::size_t{64} << 20;
  std::vector<Texture*> uploads;
  std::size_t bytes = 0;
  for (Texture* texture : textures) {
    if (!texture || texture->kind_ != Texture::Kind::Picture) continue;
    const Texture::GpuCopy& copy = texture->gpu_;
    const bool sent = copy.context == context_ && copy.width == texture->width_ && copy.height == texture->height_ &&
                      texture->dirtyTop_ == texture->dirtyBottom_;
    if (sent || texture->encoded_.empty() || !texture->pixels_.empty() || texture->ahead_.valid() ||
        std::ranges::find(uploads, texture) != uploads.end())
      continue;
    const std::size_t size = std::size_t{4} * texture->width_ * texture->height_;
    if (bytes + size > kMostBytes) continue;
    bytes += size;
    uploads.push_back(texture);
  }
  if (uploads.size() < 2) return;
  for (Texture* texture : uploads) texture->DecodeAhead();
}

// Leaves the texture bound to the active unit.
void Gpu::Prepare(Texture& texture) {
  Texture::GpuCopy& copy = texture.gpu_;
  if (copy.context != context_ || copy.width != texture.width_ || copy.height != texture.height_) Allocate(texture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  if (texture.dirtyTop_ != texture.dirtyBottom_) SendPixels(texture);
  if (std::exchange(copy.wrap, texture.wrap_) != texture.wrap_) {
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, copy.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Gpu::MakeTarget(Texture& target) {
  if (target.gpu_.context == context_) return;
  glActiveTexture(GL_TEXTURE0 + 2 * DrawList::kMaxTextures - 1);
  Prepare(target);
}

void Gpu::BindTarget(Texture& target, PixelBox viewport, PixelBox clip, bool plain) {
  MakeTarget(target);
  bound_ = plain ? plain_.at(target.gpu_.framebuffer).framebuffer : target.gpu_.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, bound_);
  glViewport(viewport.left, target.height_ - viewport.top, viewport.right - viewport.left,
             viewport.top - viewport.bottom);
  glEnable(GL_SCISSOR_TEST);
  glScissor(clip.left, target.height_ - clip.top, clip.right - clip.left, clip.top - clip.bottom);
  glColorMask(true, true, true, true);
}

void Gpu::BindPictures(Texture& target, const DrawList::Batch& batch, int level) {
  for (int slot = 0; slot < texturesPerCall_; ++slot) {
    // A camera that sees its own target may not read it while drawing.
    Texture* texture = batch.textures[slot];
    Texture& shown = texture && texture != &target ? *texture : *Texture::White();
    glActiveTexture(GL_TEXTURE0 + slot);
    Prepare(shown);
    BindSampler(slot, level >= 0 ? LevelSampler(HasLevels(shown) ? level : 0, shown.wrap_) : 0);
  }
}

void Gpu::BindSampler(int unit, unsigned sampler) {
  if (std::exchange(samplers_[unit], sampler) != sampler) glBindSampler(unit, sampler);
}

void Gpu::Clear(Texture& target, PixelBox box, const Color* color, bool depth) {
  MakeTarget(target);
  if (!depth && plain_.at(target.gpu_.framebuffer).raisedMasks == 0) {
    if (!color) return;
    // Through whichever framebuffer of the target is bound: a rasteriser may finish its work at every change.
    BindTarget(target, box, box, !isSoftware_ && bound_ != target.gpu_.framebuffer);
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  BindTarget(target, box, box);
  if (box == WholeOf(target)) plain_.at(target.gpu_.framebuffer).raisedMasks = 0;
  glDepthMask(true);
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Gpu::Upload(const DrawList& list) { Upload(list.Vertices(), list.Indices()); }

void Gpu::Upload(std::span<const DrawList::PackedVertex> vertices, std::span<const std::uint32_t> indices) {
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

// A shader that cannot be built is reported once and replaced by the default one. Untextured, it draws white where
// the pictures would be: a software rasteriser fills a plain colour in half the time that it takes to sample a picture.
// Without the cutoff, it discards nothing. With the level chosen by the sampler, no bias is applied that could not move
// it; plain, it leaves out the flat inputs' work, which changes nothing where they are neutral.
unsigned Gpu::DrawProgram(const std::string& shader, ProgramForm form) {
  const std::string key = shader + (form.untextured ? "/untextured" : "") + (form.cutoff ? "" : "/uncut") +
                          (form.levelChosen ? "/level" : "") + (form.plain ? "/plain" : "") +
                          (form.scissorEach ? "/scissors" : "");
  if (const auto found = programs_.find(key); found != programs_.end()) return found->second;
  GLuint program = 0;
  try {
    const int textures = form.untextured ? 0 : texturesPerCall_ == 1 ? 1 : DrawList::kMaxTextures;
    const std::string vertex = form.scissorEach ? fmt::format("{}{}{}{}", kScissorEachOutputs, kScissorEachVertex,
                                                              ShaderSource("Draw.vert"), kScissorEachVertexEnd)
                                                : ShaderSource("Draw.vert");
    program = Link(vertex,
                   fmt::format("#define TEXTURES {}\n{}{}{}{}{}", textures, form.cutoff ? "" : "#define UNCUT\n",
                               form.levelChosen ? "#define LEVEL_CHOSEN\n" : "", form.plain ? "#define PLAIN\n" : "",
                               ShaderSource("Draw.frag"), ShaderSource(shader + ".glsl")),
                   shader, form.scissorEach ? std::string(kScissorEachSource) : std::string());
  } catch (const std::exception& error) {
    if (shader == "Default" || form.scissorEach) throw;
    Log::Error("{}", error.what());
    return programs_[key] = DrawProgram("Default", form);
  }
  glUseProgram(program);
  const GLint units[] = {0, 1, 2, 3, 4, 5, 6, 7};
  if (!form.untextured) glUniform1iv(glGetUniformLocation(program, "textures"), texturesPerCall_, units);
  return programs_[key] = program;
}

// Goes by the program's uniforms, so that a value one material leaves unset is not inherited from the last.
void Gpu::SetProperties(unsigned program, const Material& material) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  int unit = DrawList::kMaxTextures;
  for (GLint index = 0; index < count; ++index) {
    char name[64] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, index, sizeof name, nullptr, &size, &type, name);
    if (name[0] != '_') continue;
    const GLint location = glGetUniformLocation(program, name);
    if (type == GL_FLOAT) {
      glUniform1f(location, material.GetFloat(name));
    } else if (type == GL_FLOAT_VEC4) {
      const Color color = material.GetColor(name);
      glUniform4f(location, color.r, color.g, color.b, color.a);
    } else if (type == GL_SAMPLER_2D) {
      const TexturePtr texture = material.GetTexture(name);
      glActiveTexture(GL_TEXTURE0 + unit);
      Prepare(texture ? *texture : *Texture::White());
      glUniform1i(location, unit++);
    }
  }
}

// The largest level is sampled without levels at all; a smaller one with the level of detail held at it, which a
// software rasteriser then need not work out at each pixel.
unsigned Gpu::LevelSampler(int level, TextureWrap wrap) {
  unsigned& sampler = levelSamplers_[level][wrap == TextureWrap::Repeat];
  if (sampler) return sampler;
  glGenSamplers(1, &sampler);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, level == 0 ? GL_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, static_cast<float>(level));
  glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, static_cast<float>(level));
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glSamplerParameteri(sampler, axis, wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  return sampler;
}

void Gpu::Draw(Texture& target, const DrawList& list, const DrawList::Batch& batch, bool testDepth, PixelBox scissor,
               DrawHints hints) {
  const bool solid = hints.solid;
  const DrawList::State& state = batch.state;
  const bool shows = state.stencil == DrawList::Stencil::Test;
  const bool opaque = shows && state.blend == BlendMode::Opaque;
  // Only what is drawn opaque, or into the stencil, may leave out its faint pixels; what is solid has none.
  const bool cutoff = (!shows || opaque) && !solid;
  // What samples only the white picture is drawn untextured, to the same pixels.
  const bool untextured = !state.material && texturesPerCall_ == 1 &&
                          (batch.textureCount == 0 || batch.textures[0] == Texture::White().get());
  // One picture a call: several are sampled with their derivatives, whichever level is chosen.
  const int level = texturesPerCall_ == 1 ? std::clamp(hints.level, -1, kLastMipLevel) : -1;
  const GLuint program =
      DrawProgram(state.material ? state.material->Shader() : "Default",
                  {.untextured = untextured, .cutoff = cutoff, .levelChosen = level >= 0, .plain = hints.plain});
  glUseProgram(program);
  if (state.material) SetProperties(program, *state.material);
  BindPictures(target, batch, level);
  // Where no mask is open and nothing is tested against depth, the stencil's test passes everywhere and nothing is
  // written to depth or stencil, so the draw goes without either test; to the target's colour alone when it is that
  // which is bound, or when the draw is large enough to be worth the change. A software rasteriser without depth and
  // stencil, in the window's order of channels, draws triangles across the edge unclipped, samples pictures to other
  // pixels here and there, and fills plain colours on a path of its own, three times as fast but rounding a
  // premultiplied channel its own way: only colours of whole bytes inside the viewport, drawn over or opaque, go there.
  MakeTarget(target);
  PlainTarget& plainTarget = plain_.at(target.gpu_.framebuffer);
  int& raised = plainTarget.raisedMasks;
  const bool untested = shows && state.stencilLevel == 0 && !testDepth && raised == 0;
  const PixelBox viewport = list.Viewport();
  const bool sameAlone =
      !isSoftware_ || (untextured && hints.wholeColour && !state.material &&
                       (state.blend == BlendMode::Alpha || state.blend == BlendMode::Opaque) && viewport.left >= 0 &&
                       viewport.bottom >= 0 && viewport.right <= target.width_ && viewport.top <= target.height_);
  const bool plain = untested && sameAlone && (hints.large || bound_ == plainTarget.framebuffer);
  if (state.stencil == DrawList::Stencil::Raise) ++raised;
  if (state.stencil == DrawList::Stencil::Lower) raised = std::max(0, raised - 1);
  const PixelBox& clip = state.clip;
  const int left = std::max(clip.left, scissor.left), bottom = std::max(clip.bottom, scissor.bottom);
  BindTarget(target, list.Viewport(),
             {left, bottom, std::max(left, std::min(clip.right, scissor.right)),
              std::max(bottom, std::min(clip.top, scissor.top))},
             plain);
  // A software rasteriser copies all of its shader state for a draw after any uniform is set, even to its own value.
  DrawUniforms& uniforms = drawUniforms_[program];
  if (!uniforms.located) {
    uniforms.viewProjection = glGetUniformLocation(program, "viewProjection");
    uniforms.alphaCutoff = glGetUniformLocation(program, "alphaCutoff");
    uniforms.located = true;
  }
  if (!uniforms.viewProjectionSet || uniforms.lastViewProjection != list.ViewProjection()) {
    glUniformMatrix4fv(uniforms.viewProjection, 1, false, &list.ViewProjection()[0][0]);
    uniforms.lastViewProjection = list.ViewProjection();
    uniforms.viewProjectionSet = true;
  }
  if (const float alphaCutoff = shows && !opaque ? -1.0f : 0.5f;
      cutoff && (!uniforms.alphaCutoffSet || uniforms.lastAlphaCutoff != alphaCutoff)) {
    glUniform1f(uniforms.alphaCutoff, alphaCutoff);
    uniforms.lastAlphaCutoff = alphaCutoff;
    uniforms.alphaCutoffSet = true;
  }
  SetBlend(state.blend);
  if (untested) {
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(false);
  } else {
    SetStencil(state);
    (testDepth && shows ? glEnable : glDisable)(GL_DEPTH_TEST);
    glDepthMask(opaque);
  }
  glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

bool Gpu::CanScissorEach(const Texture& target, const DrawList& list, std::span<const DrawList::PackedVertex> vertices,
                         std::span<const std::uint32_t> indices, const ScissoredBatch& draw) const {
  const DrawList::Batch& batch = *draw.batch;
  const DrawList::State& state = batch.state;
  // Only draws of the default shaders, drawn without depth or masks over the whole target, whose pixels are placed
  // through the viewport alone; plain colours keep their own path.
  const bool untextured =
      texturesPerCall_ == 1 && (batch.textureCount == 0 || batch.textures[0] == Texture::White().get());
  if (scissorsACall_ < 2 || std::max(target.width_, target.height_) >= 1 << 14 || state.material ||
      state.stencil != DrawList::Stencil::Test || state.stencilLevel != 0 || list.Viewport() != WholeOf(target) ||
      (untextured && draw.hints.wholeColour))
    return false;
  const Mat4& toClip = list.ViewProjection();
  if (toClip[0][3] != 0 || toClip[1][3] != 0 || toClip[2][3] != 0 || toClip[3][3] != 1) return false;
  if (std::size_t{batch.firstIndex} + batch.indexCount > indices.size() || batch.indexCount % 3 != 0) return false;
  // A triangle that crosses the edge of the clip space is cut there, which the rasteriser would do otherwise through
  // the other viewport: only those well within it go.
  constexpr float kWithin = 1 - 1.0f / 4096;
  for (const std::uint32_t index : indices.subspan(batch.firstIndex, batch.indexCount)) {
    if (index >= vertices.size()) return false;
    const DrawList::PackedVertex& vertex = vertices[index];
    const Vec4 clip = toClip * Vec4(vertex.x, vertex.y, vertex.z, 1);
    if (!(std::abs(clip.x) <= kWithin && std::abs(clip.y) <= kWithin && std::abs(clip.z) <= kWithin)) return false;
  }
  return true;
}

bool Gpu::SameButScissor(const ScissoredBatch& a, const ScissoredBatch& b) const {
  DrawList::State state = b.batch->state;
  state.clip = a.batch->state.clip;
  return state == a.batch->state && a.batch->textureCount == b.batch->textureCount &&
         std::equal(a.batch->textures.begin(), a.batch->textures.begin() + texturesPerCall_,
                    b.batch->textures.begin()) &&
         a.hints.level == b.hints.level && a.hints.plain == b.hints.plain && a.hints.solid == b.hints.solid &&
         a.hints.wholeColour == b.hints.wholeColour;
}

int Gpu::DrawAll(Texture& target, const DrawList& list, std::span<const DrawList::PackedVertex> vertices,
                 std::span<const std::uint32_t> indices, std::span<const ScissoredBatch> draws, bool testDepth) {
  MakeTarget(target);
  // Which draws go together: those in a row that could each choose their scissor and differ in nothing else. Masks
  // are raised and lowered as the draws before would leave them.
  runs_.clear();
  int raised = plain_.at(target.gpu_.framebuffer).raisedMasks;
  const auto each = [&](const ScissoredBatch& draw) {
    return !testDepth && raised == 0 && CanScissorEach(target, list, vertices, indices, draw);
  };
  const auto lift = [&](const ScissoredBatch& draw) {
    if (draw.batch->state.stencil == DrawList::Stencil::Raise) ++raised;
    if (draw.batch->state.stencil == DrawList::Stencil::Lower) raised = std::max(0, raised - 1);
  };
  // A batch joined from draws that differ in their scissors goes as those draws again, each within its own, where they
  // may choose their scissors: in a call that takes others beside it anyway, or where the join fills more pixels.
  if (scissorsACall_ >= 2 &&
      std::ranges::any_of(draws, [](const ScissoredBatch& draw) { return draw.parts.size() > 1; })) {
    std::size_t count = 0;
    for (const ScissoredBatch& draw : draws) count += std::max<std::size_t>(1, draw.parts.size());
    partBatches_.clear();
    partBatches_.reserve(count);
    partDraws_.clear();
    const int raisedBefore = raised;
    for (std::size_t index = 0; index < draws.size(); ++index) {
      const ScissoredBatch& draw = draws[index];
      std::uint32_t indexCount = 0;
      for (const ScissoredPart& part : draw.parts) indexCount += part.indexCount;
      const bool worth = draw.partsSpare || (index > 0 && SameButScissor(draws[index - 1], draw)) ||
                         (index + 1 < draws.size() && SameButScissor(draw, draws[index + 1]));
      if (draw.parts.size() > 1 && draw.parts.size() <= static_cast<std::size_t>(scissorsACall_) &&
          indexCount == draw.batch->indexCount && worth && each(draw)) {
        std::uint32_t first = draw.batch->firstIndex;
        for (const ScissoredPart& part : draw.parts) {
          DrawList::Batch& batch = partBatches_.emplace_back(*draw.batch);
          batch.firstIndex = first;
          batch.indexCount = part.indexCount;
          first += part.indexCount;
          partDraws_.push_back({&batch, part.scissor, draw.hints});
        }
      } else {
        partDraws_.push_back(draw);
      }
      lift(draw);
    }
    raised = raisedBefore;
    draws = partDraws_;
  }
  bool joined = false;
  // The same triangles drawn in another region need no second look at their corners.
  const auto sameTriangles = [&](const ScissoredBatch& a, const ScissoredBatch& b) {
    const DrawList::Batch &x = *a.batch, &y = *b.batch;
    return x.indexCount == y.indexCount &&
           (x.firstIndex == y.firstIndex ||
            std::equal(indices.begin() + x.firstIndex, indices.begin() + x.firstIndex + x.indexCount,
                       indices.begin() + y.firstIndex));
  };
  for (std::size_t first = 0; first < draws.size();) {
    std::size_t end = first + 1;
    // Only where the next draw differs in its scissor alone are the corners looked at.
    if (end < draws.size() && SameButScissor(draws[first], draws[end]) && each(draws[first])) {
      while (end < draws.size() && end - first < static_cast<std::size_t>(scissorsACall_) &&
             SameButScissor(draws[first], draws[end]) &&
             (sameTriangles(draws[end - 1], draws[end]) || each(draws[end])))
        ++end;
    }
    for (std::size_t index = first; index < end; ++index) lift(draws[index]);
    runs_.emplace_back(first, end);
    joined = joined || end - first > 1;
    first = end;
  }
  // The triangles of draws that go together follow the others, one draw's after another's.
  const std::size_t alone = indices.size();
  if (joined) {
    joinedIndices_.assign(indices.begin(), indices.end());
    for (const auto& [first, end] : runs_) {
      for (std::size_t index = first; end - first > 1 && index < end; ++index) {
        const DrawList::Batch& batch = *draws[index].batch;
        joinedIndices_.insert(joinedIndices_.end(), indices.begin() + batch.firstIndex,
                              indices.begin() + batch.firstIndex + batch.indexCount);
      }
    }
    indices = joinedIndices_;
  }
  Upload(vertices, indices);
  auto next = static_cast<std::uint32_t>(alone);
  for (const auto& [first, end] : runs_) {
    if (end - first == 1) {
      Draw(target, list, *draws[first].batch, testDepth, draws[first].scissor, draws[first].hints);
      continue;
    }
    DrawScissorEach(target, list, draws.subspan(first, end - first), next);
    for (std::size_t index = first; index < end; ++index) next += draws[index].batch->indexCount;
  }
  return static_cast<int>(runs_.size());
}

void Gpu::DrawScissorEach(Texture& target, const DrawList& list, std::span<const ScissoredBatch> draws,
                          std::uint32_t firstIndex) {
  // As Draw would for each of them: drawn over, without depth or masks, to the target with its depth and stencil.
  const DrawList::Batch& batch = *draws.front().batch;
  const DrawList::State& state = batch.state;
  const DrawHints hints = draws.front().hints;
  const bool opaque = state.blend == BlendMode::Opaque;
  const bool cutoff = opaque && !hints.solid;
  const bool untextured =
      texturesPerCall_ == 1 && (batch.textureCount == 0 || batch.textures[0] == Texture::White().get());
  const int level = texturesPerCall_ == 1 ? std::clamp(hints.level, -1, kLastMipLevel) : -1;
  const GLuint program = DrawProgram("Default", {.untextured = untextured,
                                                 .cutoff = cutoff,
                                                 .levelChosen = level >= 0,
                                                 .plain = hints.plain,
                                                 .scissorEach = true});
  glUseProgram(program);
  BindPictures(target, batch, level);
  const PixelBox viewport = list.Viewport();
  BindTarget(target, viewport, viewport);
  GLint scissors[4 * kMostScissors];
  GLfloat viewports[4 * kMostScissors];
  GLint ends[kMostScissors];
  // A power of two at least as large as the target each way from 0.
  int side = 1;
  while (side < std::max(target.width_, target.height_)) side *= 2;
  GLint triangles = 0;
  for (std::size_t index = 0; index < draws.size(); ++index) {
    const PixelBox& clip = draws[index].batch->state.clip;
    const PixelBox& scissor = draws[index].scissor;
    const int left = std::max(clip.left, scissor.left), bottom = std::max(clip.bottom, scissor.bottom);
    const int right = std::max(left, std::min(clip.right, scissor.right));
    const int top = std::max(bottom, std::min(clip.top, scissor.top));
    const GLint box[] = {left, target.height_ - top, right - left, top - bottom};
    std::copy(std::begin(box), std::end(box), scissors + 4 * index);
    const GLfloat wide[] = {static_cast<GLfloat>(-side), static_cast<GLfloat>(-side), static_cast<GLfloat>(2 * side),
                            static_cast<GLfloat>(2 * side)};
    std::copy(std::begin(wide), std::end(wide), viewports + 4 * index);
    triangles += static_cast<GLint>(draws[index].batch->indexCount / 3);
    ends[index] = triangles;
  }
  const auto count = static_cast<GLsizei>(draws.size());
  viewportArray(0, count, viewports);
  scissorArray(0, count, scissors);
  DrawUniforms& uniforms = drawUniforms_[program];
  if (!uniforms.located) {
    uniforms.viewProjection = glGetUniformLocation(program, "viewProjection");
    uniforms.alphaCutoff = glGetUniformLocation(program, "alphaCutoff");
    uniforms.ends = glGetUniformLocation(program, "ends");
    uniforms.halfSize = glGetUniformLocation(program, "size");
    uniforms.toViewport = glGetUniformLocation(program, "toViewport");
    glUniform1f(uniforms.toViewport, 1.0f / static_cast<float>(side));
    glUniform2i(uniforms.halfSize, viewport.right - viewport.left, viewport.top - viewport.bottom);
    uniforms.lastSide = side;
    uniforms.lastWidth = viewport.right - viewport.left;
    uniforms.lastHeight = viewport.top - viewport.bottom;
    uniforms.located = true;
  }
  if (uniforms.lastSide != side) {
    glUniform1f(uniforms.toViewport, 1.0f / static_cast<float>(side));
    uniforms.lastSide = side;
  }
  if (const int width = viewport.right - viewport.left, height = viewport.top - viewport.bottom;
      uniforms.lastWidth != width || uniforms.lastHeight != height) {
    glUniform2i(uniforms.halfSize, width, height);
    uniforms.lastWidth = width;
    uniforms.lastHeight = height;
  }
  glUniform1iv(uniforms.ends, count, ends);
  if (!uniforms.viewProjectionSet || uniforms.lastViewProjection != list.ViewProjection()) {
    glUniformMatrix4fv(uniforms.viewProjection, 1, false, &list.ViewProjection()[0][0]);
    uniforms.lastViewProjection = list.ViewProjection();
    uniforms.viewProjectionSet = true;
  }
  if (const float alphaCutoff = opaque ? 0.5f : -1.0f;
      cutoff && (!uniforms.alphaCutoffSet || uniforms.lastAlphaCutoff != alphaCutoff)) {
    glUniform1f(uniforms.alphaCutoff, alphaCutoff);
    uniforms.lastAlphaCutoff = alphaCutoff;
    uniforms.alphaCutoffSet = true;
  }
  SetBlend(state.blend);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(false);
  glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(std::size_t{firstIndex} * sizeof(std::uint32_t)));
}

void Gpu::BlurPass(Texture& source, PixelBox from, Texture& target, PixelBox to, float distance) {
  glActiveTexture(GL_TEXTURE0);
  Prepare(source);
  BindSampler(0, 0);
  BindTarget(target, to, to, !isSoftware_);
  for (const GLenum test : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(test);
  const Vec2 texel = 1.0f / source.Size();
  glUniform4f(glGetUniformLocation(blurProgram_, "region"), from.left * texel.x, 1 - from.top * texel.y,
              (from.right - from.left) * texel.x, (from.top - from.bottom) * texel.y);
  glUniform2f(glGetUniformLocation(blurProgram_, "tap"), texel.x * distance, texel.y * distance);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void Gpu::Blur(Texture& source, PixelBox from, Texture& target, PixelBox to, BlurSettings settings) {
  if (!blurProgram_) blurProgram_ = Link(ShaderSource("Blur.vert"), ShaderSource("Blur.frag"), "Blur");
  glUseProgram(blurProgram_);
  glBindVertexArray(0);
  const int width = std::max(1, (from.right - from.left) / kBlurShrink);
  const int height = std::max(1, (from.top - from.bottom) / kBlurShrink);
  // Kept for the next blur of that size: a new target costs the driver an allocation and a clear.
  if (!blurFront_ || blurFront_->Size() != Vec2(width, height)) {
    blurFront_ = Texture::CreateRenderTarget(width, height, "Blur");
    blurBack_ = Texture::CreateRenderTarget(width, height, "Blur");
  }
  TexturePtr front = blurFront_, back = blurBack_;
  const PixelBox small = WholeOf(*front);
  BlurPass(source, from, *front, small, 1);
  for (int pass = 0; pass < settings.iterations; ++pass) {
    BlurPass(*front, small, *back, small, 0.5f + settings.spread * pass);
    std::swap(front, back);
  }
  BlurPass(*front, small, target, to, 0);
  glBindVertexArray(vertexArray_);
}

void Gpu::Copy(Texture& source, PixelBox from, Texture& target, PixelBox to) {
  MakeTarget(source);
  BindTarget(target, to, to, true);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_.at(source.gpu_.framebuffer).framebuffer);
  const int fromBottom = source.height_ - from.top, fromTop = source.height_ - from.bottom;
  const int bottom = target.height_ - to.top, top = target.height_ - to.bottom;
  glBlitFramebuffer(from.left, fromBottom, from.right, fromTop, to.left, bottom, to.right, top, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

std::vector<std::uint8_t> Gpu::Read(Texture& target) {
  BindTarget(target, WholeOf(target), WholeOf(target));
  std::vector<std::uint8_t> pixels(std::size_t{4} * target.width_ * target.height_);
  glReadPixels(0, 0, target.width_, target.height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (const GLenum error = glGetError()) Log::Error("The graphics driver reports error {:#x}", error);
  return pixels;
}

std::vector<std::uint8_t> Gpu::ReadWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, bound_ = 0);
  std::vector<std::uint8_t> pixels(std::size_t{4} * width * height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void Gpu::AwaitDrawing(const std::function<void()>& meanwhile) {
  // A graphics card draws beside the processor, and waiting for it would only hold the next frame back.
  if (!isSoftware_) return;
  constexpr GLuint64 kMillisecond = 1'000'000;
  GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (!drawn) return;
  for (GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
       glClientWaitSync(drawn, flags, kMillisecond) == GL_TIMEOUT_EXPIRED; flags = 0)
    meanwhile();
  glDeleteSync(drawn);
}

bool Gpu::CopyToWindow(Texture& source, int width, int height, std::span<const PixelBox> regions) {
  const PixelBox whole = WholeOf(source);
  const bool onlyRegions = !regions.empty() && width == source.width_ && height == source.height_;
  if (regions.empty()) regions = {&whole, 1};
  if (width != source.width_ || height != source.height_) {
    BindTarget(source, whole, whole);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, bound_ = 0);
    glDisable(GL_SCISSOR_TEST);
    // The picture holds its top row first, and the window its bottom row.
    glBlitFramebuffer(0, source.height_, source.width_, 0, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    return false;
  }
  // A software rasteriser's targets are in the window's order of channels, and a blit that turns one over into the
  // window is a copy of memory.
  if (isSoftware_) {
    MakeTarget(source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_.at(source.gpu_.framebuffer).framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, bound_ = 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    for (const PixelBox& box : regions) {
      glBlitFramebuffer(box.left, height - box.bottom, box.right, height - box.top, box.left, box.bottom, box.right,
                        box.top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return onlyRegions;
  }
  // At the same size, one draw of texel for pixel: a rasteriser may spend far longer on a blit for each region.
  if (!copyProgram_) copyProgram_ = Link(ShaderSource("Copy.vert"), ShaderSource("Copy.frag"), "Copy");
  glUseProgram(copyProgram_);
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
  Prepare(source);
  BindSampler(0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, bound_ = 0);
  glViewport(0, 0, width, height);
  for (const GLenum test : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) glDisable(test);
  glColorMask(true, true, true, true);
  glUniform1i(glGetUniformLocation(copyProgram_, "picture"), 0);
  glUniform2f(glGetUniformLocation(copyProgram_, "size"), static_cast<float>(width), static_cast<float>(height));
  std::vector<float> boxes;
  for (std::size_t first = 0; first < regions.size(); first += kMostCopies) {
    const auto some = regions.subspan(first, std::min(kMostCopies, regions.size() - first));
    boxes.clear();
    for (const PixelBox& box : some) {
      boxes.insert(boxes.end(), {static_cast<float>(box.left), static_cast<float>(box.bottom),
                                 static_cast<float>(box.right), static_cast<float>(box.top)});
    }
    glUniform4fv(glGetUniformLocation(copyProgram_, "boxes"), static_cast<GLsizei>(some.size()), boxes.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(6 * some.size()));
  }
  glBindVertexArray(vertexArray_);
  return onlyRegions;
}

}  // namespace velkars
