#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace velkars {

// What the renderer knows of a batch that the driver may draw faster for.
struct DrawHints {
  bool largest = false;  // No picture is drawn small enough anywhere for a smaller level of it to be sampled.
  bool solid = false;    // Every pixel drawn is opaque.
  bool large = false;    // It fills enough pixels to be worth a change of framebuffer.
};

// All calls to OpenGL. Everything is drawn into render targets, which hold their top row first like any other texture.
class Gpu {
 public:
  using PixelBox = DrawList::PixelBox;

  // Makes a context off screen when no window is open. Throws when there is none to be had.
  static Gpu& Get();
  // Forgets what was made in the context that is about to end.
  static void Shutdown();
  static void Release(Texture& texture);

  int TexturesPerCall() const { return texturesPerCall_; }
  // Differs for every context: what one drew is gone in the next.
  int Context() const { return context_; }
  void SetTexturesPerCall(int count);

  // Clears the colour when one is given, and the stencil, and the depth with `depth`. Without, an empty stencil and
  // the depth are left as they are.
  void Clear(Texture& target, PixelBox box, const Color* color, bool depth = true);
  void Upload(const DrawList& list);
  void Upload(std::span<const DrawList::PackedVertex> vertices, std::span<const std::uint32_t> indices);
  // Decodes side by side the pictures among these that the next draws will upload.
  void DecodeForUpload(std::span<Texture* const> textures);
  // Draws one batch of the list last uploaded, within its clip and the scissor. With `largest` hinted, a software
  // rasteriser need not work out each pixel's level.
  void Draw(Texture& target, const DrawList& list, const DrawList::Batch& batch, bool testDepth, PixelBox scissor,
            DrawHints hints = {});
  // The most texels of a picture with smaller levels that one pixel may cover for `largest` to hold.
  static constexpr float kMostTexelsForLargest = 1.19f;
  // The same for a picture drawn upright or turned by right angles, whose texels to a pixel a rasteriser takes as they
  // are: it samples a smaller level from about 1.7.
  static constexpr float kMostTexelsForLargestUpright = 1.6f;
  static bool HasLevels(const Texture& texture);
  void Blur(Texture& source, PixelBox from, Texture& target, PixelBox to, BlurSettings settings);
  // Copies the box's pixels from one render target to the same place in another of the same size.
  void Copy(Texture& source, Texture& target, PixelBox box);
  std::vector<std::uint8_t> Read(Texture& target);
  // With a software rasteriser, sends what was asked so far and waits until it is drawn, calling the function every
  // millisecond meanwhile: the rasteriser draws on threads of its own, and the waiting thread need not stand idle.
  void AwaitDrawing(const std::function<void()>& meanwhile);
  // Copies the regions, in the picture's pixels from the bottom left, to the window's back buffer: all of the picture
  // when there are none or when the window shows it at another size.
  void CopyToWindow(Texture& source, int width, int height, std::span<const PixelBox> regions = {});
  bool IsSoftware() const { return isSoftware_; }

 private:
  explicit Gpu(int context);

  void Prepare(Texture& texture);
  void Allocate(Texture& texture);
  void SendPixels(Texture& texture);
  void MakeTarget(Texture& target);
  void BindTarget(Texture& target, PixelBox viewport, PixelBox clip, bool plain = false);
  unsigned DrawProgram(const std::string& shader, bool untextured = false, bool cutoff = true);
  void SetProperties(unsigned program, const Material& material);
  unsigned LargestLevel(TextureWrap wrap);
  void BlurPass(Texture& source, PixelBox from, Texture& target, PixelBox to, float distance);

  int context_;
  int texturesPerCall_ = DrawList::kMaxTextures;
  bool isSoftware_ = false;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned blurProgram_ = 0;
  unsigned largestLevel_[2] = {};  // Samplers of the largest level alone, clamped and repeated.
  unsigned copyProgram_ = 0;
  TexturePtr blurFront_, blurBack_;
  // For each render target's framebuffer, one of its colour alone, which a software rasteriser fills several times
  // faster, and the masks drawn into its stencil and not yet taken away: while there are none, the stencil is empty.
  struct PlainTarget {
    unsigned framebuffer = 0;
    int raisedMasks = 0;
  };
  std::unordered_map<unsigned, PlainTarget> plain_;
  unsigned bound_ = 0;  // The framebuffer bound last.
  std::map<std::string, unsigned> programs_;
};

inline DrawList::PixelBox WholeOf(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

// Makes sure that a context is current: the window's, or else one off screen.
void RequireGraphicsContext();
// The picture last drawn for the screen; none before the first.
Texture* ScreenPicture();
// The parts of that picture drawn since the window last showed it, which are then forgotten; none for the whole.
std::vector<DrawList::PixelBox> TakeUnshownRegions();

}  // namespace velkars
