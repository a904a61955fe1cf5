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
  // The one level of its pictures that the rasteriser would sample at every pixel (0 the largest), or none known.
  int level = -1;
  bool plain = false;  // No piece is added or of straight alpha.
  bool solid = false;  // Every pixel drawn is opaque.
  bool large = false;  // It fills enough pixels to be worth a change of framebuffer.
  // Every piece samples no picture, lies inside the viewport and is of one colour whose channels, times its alpha, are
  // whole bytes.
  bool wholeColour = false;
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
  // Whether the texture's pixels are all on the graphics card.
  static bool Holds(const Texture& texture);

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
  // Draws one batch of the list last uploaded, within its clip and the scissor. With a `level` hinted, a software
  // rasteriser need not work out each pixel's level; with `plain`, nor the pieces' flat inputs.
  void Draw(Texture& target, const DrawList& list, const DrawList::Batch& batch, bool testDepth, PixelBox scissor,
            DrawHints hints = {});
  // A run of a batch's indices with a scissor of its own.
  struct ScissoredPart {
    PixelBox scissor;
    std::uint32_t indexCount = 0;
  };
  struct ScissoredBatch {
    const DrawList::Batch* batch;
    PixelBox scissor;
    DrawHints hints;
    // When given, its indices in runs, each of which changes nothing within `scissor` outside its own: draws joined to
    // share a call, whose triangles reach past their bounds onto clear texels.
    std::span<const ScissoredPart> parts = {};
    bool partsSpare = false;  // Its parts' scissors leave out pixels that its triangles fill within `scissor`.
  };
  // Uploads the vertices and indices, and draws the batches of them in order as Draw would, one after another. A
  // software rasteriser takes in all of a call's state again after any change, the scissor's too: draws that differ
  // only in their scissors go in one call where it can give each triangle its own, and so do the parts of a batch
  // that has them, each within its own scissor, filling fewer pixels. Answers the calls made.
  int DrawAll(Texture& target, const DrawList& list, std::span<const DrawList::PackedVertex> vertices,
              std::span<const std::uint32_t> indices, std::span<const ScissoredBatch> draws, bool testDepth);
  // The texels to a pixel for which a software rasteriser samples each level of a picture that has them, with a margin
  // to where its choice changes (about 1.74 and 3.48), measured along the longer of a pixel's two steps.
  struct LevelBand {
    float fewest, most;
  };
  static constexpr LevelBand kLevelBands[] = {{0, 1.6f}, {1.85f, 3.3f}, {3.7f, 1e30f}};
  // The level sampled at that many texels to a pixel, or -1 near where the choice changes.
  static int LevelAt(float texelsToAPixel);
  static bool HasLevels(const Texture& texture);
  // The levels that an upload sends of a picture of that size: its pixels with alpha premultiplied, then each smaller
  // level when it has them. Safe on any thread.
  static std::vector<std::vector<std::uint8_t>> Levels(std::vector<std::uint8_t> rgba, int width, int height,
                                                       bool withSmaller);
  void Blur(Texture& source, PixelBox from, Texture& target, PixelBox to, BlurSettings settings);
  // Copies the box's pixels from one render target to the same place in another of the same size.
  void Copy(Texture& source, Texture& target, PixelBox box) { Copy(source, box, target, box); }
  // Copies the pixels of `from` into `to`, a box of the same size in any render target.
  void Copy(Texture& source, PixelBox from, Texture& target, PixelBox to);
  std::vector<std::uint8_t> Read(Texture& target);
  // The window's back buffer, its bottom row first.
  std::vector<std::uint8_t> ReadWindow(int width, int height);
  // With a software rasteriser, sends what was asked so far and waits until it is drawn, calling the function every
  // millisecond meanwhile: the rasteriser draws on threads of its own, and the waiting thread need not stand idle.
  void AwaitDrawing(const std::function<void()>& meanwhile);
  // Copies the regions, in the picture's pixels from the bottom left, to the window's back buffer: all of the picture
  // when there are none or when the window shows it at another size. Returns whether only the regions were copied.
  bool CopyToWindow(Texture& source, int width, int height, std::span<const PixelBox> regions = {});
  bool IsSoftware() const { return isSoftware_; }

 private:
  explicit Gpu(int context);

  void Prepare(Texture& texture);
  void Allocate(Texture& texture);
  void SendPixels(Texture& texture);
  void MakeTarget(Texture& target);
  void BindTarget(Texture& target, PixelBox viewport, PixelBox clip, bool plain = false);
  void BindSampler(int unit, unsigned sampler);
  // Binds the batch's pictures and their samplers, a level's where `level` is not negative.
  void BindPictures(Texture& target, const DrawList::Batch& batch, int level);
  struct ProgramForm {
    bool untextured = false, cutoff = true, levelChosen = false, plain = false;
    bool scissorEach = false;  // Each triangle within the scissor of the draw that it came from.
  };
  bool CanScissorEach(const Texture& target, const DrawList& list, std::span<const DrawList::PackedVertex> vertices,
                      std::span<const std::uint32_t> indices, const ScissoredBatch& draw) const;
  bool SameButScissor(const ScissoredBatch& a, const ScissoredBatch& b) const;
  void DrawScissorEach(Texture& target, const DrawList& list, std::span<const ScissoredBatch> draws,
                       std::uint32_t firstIndex);
  unsigned DrawProgram(const std::string& shader, ProgramForm form);
  void SetProperties(unsigned program, const Material& material);
  unsigned LevelSampler(int level, TextureWrap wrap);
  void BlurPass(Texture& source, PixelBox from, Texture& target, PixelBox to, float distance);

  int context_;
  int texturesPerCall_ = DrawList::kMaxTextures;
  bool isSoftware_ = false;
  unsigned vertexArray_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  unsigned blurProgram_ = 0;
  unsigned levelSamplers_[3][2] = {};  // Samplers of one level alone, clamped and repeated.
  // The sampler bound to each unit that draws sample: a software rasteriser takes in all of a call's shader state
  // again after any change, so a level's sampler stays bound until a draw needs another.
  unsigned samplers_[DrawList::kMaxTextures] = {};
  unsigned copyProgram_ = 0;
  // How many scissors one call may choose among, none where the driver has no way to choose them by triangle.
  int scissorsACall_ = 0;
  std::vector<std::uint32_t> joinedIndices_;
  std::vector<ScissoredBatch> partDraws_;
  std::vector<DrawList::Batch> partBatches_;
  std::vector<std::pair<std::size_t, std::size_t>> runs_;
  TexturePtr blurFront_, blurBack_;
  // For each render target's framebuffer, one of its colour alone, for copies and for a graphics card's draws, and the
  // masks drawn into its stencil and not yet taken away: while there are none, the stencil is empty.
  struct PlainTarget {
    unsigned framebuffer = 0;
    int raisedMasks = 0;
  };
  std::unordered_map<unsigned, PlainTarget> plain_;
  unsigned bound_ = 0;  // The framebuffer bound last.
  std::map<std::string, unsigned> programs_;
  // What each draw program was last given, so that a draw sets only what changed.
  struct DrawUniforms {
    int viewProjection = -1, alphaCutoff = -1, ends = -1, halfSize = -1, toViewport = -1;
    int lastSide = 0, lastWidth = 0, lastHeight = 0;  // Of what a program that chooses scissors was given.
    bool located = false, viewProjectionSet = false, alphaCutoffSet = false;
    Mat4 lastViewProjection{1.0f};
    float lastAlphaCutoff = 0;
  };
  std::unordered_map<unsigned, DrawUniforms> drawUniforms_;
};

inline DrawList::PixelBox WholeOf(const Texture& texture) { return {0, 0, texture.Width(), texture.Height()}; }

// Makes sure that a context is current: the window's, or else one off screen.
void RequireGraphicsContext();
// The picture last drawn for the screen; none before the first.
Texture* ScreenPicture();
// The parts of that picture drawn since the window last showed it, which are then forgotten; none for the whole.
std::vector<DrawList::PixelBox> TakeUnshownRegions();

}  // namespace velkars
