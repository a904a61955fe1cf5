#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace velkars {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

enum class TextureWrap { Clamp, Repeat };

// A picture for drawing. Pixels are RGBA with straight alpha, top row first; texture coordinates start at the bottom
// left. Decoding and upload wait for the first use, so a run that never draws needs no graphics context.
class Texture {
 public:
  enum class Kind { Picture, Stream, Coverage, RenderTarget };

  // Takes the bytes of a PNG or JPEG file. Throws when they are neither.
  static TexturePtr FromEncoded(std::string bytes, std::string name = {});
  // Throws when the pixel count does not match the size.
  static TexturePtr FromPixels(int width, int height, std::vector<std::uint8_t> rgba, std::string name = {});
  // Transparent until Update is called; meant for pixels that change often, such as a movie's.
  static TexturePtr CreateStream(int width, int height, std::string name = {});
  // Something a camera or a screen capture draws into.
  static TexturePtr CreateRenderTarget(int width, int height, std::string name = {});
  // One byte a pixel, drawn as white with that alpha.
  static TexturePtr CreateCoverage(int width, int height, std::string name = {});
  static const TexturePtr& White();

  // What the textures that exist hold in memory, and the graphics card for them (without their smaller levels).
  struct Census {
    std::size_t textures = 0, encodedBytes = 0, pixelBytes = 0, uploaded = 0, gpuBytes = 0;
  };
  static Census Count();

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& Name() const { return name_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Vec2 Size() const { return Vec2(static_cast<float>(width_), static_cast<float>(height_)); }
  Kind GetKind() const { return kind_; }
  TextureWrap Wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap) {
    stagedRevision_ = 0;
    wrap_ = wrap;
    revision_ = NewRevision();
    changes_.clear();
  }
  // Changes with the pixels and the wrapping, and differs between textures: equal revisions draw alike.
  std::uint64_t Revision() const { return revision_; }
  static std::uint64_t NewRevision();
  // Never the same for two textures, also when one takes the memory of another.
  std::uint64_t Id() const { return id_; }
  // Whether every pixel is known to be opaque: a picture once decoded, a movie without an alpha plane, or what the
  // renderer drew so.
  bool IsOpaque() const { return opaque_; }
  // The same for the texels of a box, counted from the top left and clamped to the picture. Known of a decoded
  // picture and of a movie's frame in blocks of a few texels, so a block that the box shares with a faint texel
  // outside counts against it.
  bool IsOpaqueWithin(int left, int top, int right, int bottom) const;
  bool MayBeOpaque() const { return opaque_ || !opaqueBlocks_.empty(); }
  // Changes whenever what is known of its opacity may have, which decoding does without a new revision.
  std::uint64_t OpacityKnown() const { return opacityKnown_; }
  // The longest run of the box's rows in which all of its width is known to be opaque, as the first row and the one
  // past the last; the two are equal when there is none.
  std::pair<int, int> OpaqueRowsWithin(int left, int top, int right, int bottom) const;
  // The last frame in which the renderer showed it, for work that only a picture that is seen needs.
  std::uint64_t LastSeen() const { return lastSeen_; }
  void MarkSeen(std::uint64_t frame) { lastSeen_ = frame; }
  // For the renderer: a render target's pixels were drawn again.
  void MarkDrawn(bool opaque) {
    revision_ = NewRevision();
    opaque_ = opaque;
    changes_.clear();
  }

  // Texels from the top left, the right and bottom ones not included.
  struct TexelBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const TexelBox&) const = default;
  };
  // The smallest box that holds every texel of the box, clamped to the picture, that is not known to be wholly
  // transparent; empty when there is none. Known of a decoded picture and of a movie's frame, in the same blocks.
  TexelBox ShownBoundsWithin(TexelBox box) const;
  // The largest box within the given one, clamped to the picture, whose texels are all known to be opaque: whole
  // blocks, cut to the box; empty when there is none.
  TexelBox OpaqueAreaWithin(TexelBox box) const;
  // Adds, for each row of a decoded picture's blocks of a few texels within the box, from the top, the smallest box
  // that holds every texel of the row that is not wholly transparent, leaving out rows with none; the box itself when
  // that is not known.
  void ShownRowsWithin(TexelBox box, std::vector<TexelBox>& rows) const;
  // Adds to `boxes` those outside which the pixels are the same as at `revision`, or draw the same: a stream's texels
  // that were and are wholly transparent, as are those beside them. False when that is not known, as after a whole
  // Update, a new size or wrapping, or too many changes since.
  bool ChangedSince(std::uint64_t revision, std::vector<TexelBox>& boxes) const;

  // Replaces all pixels, and the size with them. `opaque` says that the caller knows every pixel to be opaque, as a
  // movie without an alpha plane does; a picture's own pixels say so themselves.
  void Update(int width, int height, std::vector<std::uint8_t> rgba, bool opaque = false);
  // The same at the same size, where the caller knows that only the pixels within the boxes differ from the last ones.
  void UpdateWithin(std::vector<std::uint8_t> rgba, bool opaque, std::vector<TexelBox> changed);
  // A stream's next pixels, given ahead of the frame that shows them, so that what shows them can be drawn ahead: the
  // texture keeps its present pixels until ShowStaged, which updates it as Update (or UpdateWithin, with the boxes
  // outside which they are the present ones) would, and gives it StagedRevision. Any other change drops them. A
  // `content` other than 0 names the pixels themselves, the same whenever the same pixels are staged again, as a
  // looping movie's frame is.
  void Stage(int width, int height, std::vector<std::uint8_t> rgba, bool opaque, bool within,
             std::vector<TexelBox> changed, std::uint64_t content = 0);
  void ShowStaged();
  // The pixels of a stream that the last UpdateWithin or ShowStaged replaced, to be filled again: a movie's next frame
  // then needs no new buffer. Empty when there are none.
  std::vector<std::uint8_t> TakeReplacedPixels() { return std::exchange(replaced_, {}); }
  // 0 when nothing is staged.
  std::uint64_t StagedRevision() const { return stagedRevision_; }
  // What Stage was told of the staged pixels; 0 when nothing is staged or nothing was told.
  std::uint64_t StagedContent() const { return stagedRevision_ ? stagedContent_ : 0; }
  // The staged pixels as a texture of their own, and the boxes outside which they are the present ones: none known
  // for a whole update, in which case it answers false.
  Texture* Staged() const { return stagedRevision_ ? staged_.get() : nullptr; }
  bool StagedChanges(std::vector<TexelBox>& boxes) const;
  // Copies rows into a coverage texture; x and y count from the top left.
  void UpdateCoverage(int x, int y, int width, int height, const std::uint8_t* rows, int pitch);
  // The same for a stream, whose rows of RGBA go to the graphics card as they are, alpha premultiplied.
  void UpdateStreamArea(int x, int y, int width, int height, const std::uint8_t* rows, int pitch);
  // 0 to 1. A render target counts as opaque.
  float AlphaAt(Vec2 uv) const;
  // Decodes when needed. A damaged file is logged once and reads as transparent.
  std::span<const std::uint8_t> Pixels() const;
  // Starts decoding a picture on another thread, for an upload that comes soon; Pixels and the upload wait for it.
  // Pixels decoded so are dropped once uploaded, unless somebody asked for them, and dropped unused after a while.
  void DecodeAhead();
  // The same for a picture that is shown soon, while a window shows frames, unless the graphics card holds it already.
  void DecodeAheadToShow();
  // Drops the pixels decoded ahead that no upload took within that many frames.
  static void DropDecodedAhead(std::uint64_t frame, std::uint64_t keptFrames);

 private:
  friend class Gpu;
  Texture(Kind kind, int width, int height, std::string name);

  Kind kind_;
  int width_;
  int height_;
  std::string name_;
  TextureWrap wrap_ = TextureWrap::Clamp;
  std::uint64_t revision_ = NewRevision();
  const std::uint64_t id_ = NewRevision();
  mutable bool opaque_ = false;
  mutable std::uint64_t opacityKnown_ = 0;
  // One bit for each block of a picture's texels, row by row: set where every texel is opaque.
  static constexpr int kOpacityBlock = 4;
  mutable std::vector<std::uint64_t> opaqueBlocks_;
  // The same, set where every texel is wholly transparent (not of a stream that glyphs are copied into); and the last
  // answers of ShownRowsWithin.
  mutable std::vector<std::uint64_t> clearBlocks_;
  mutable std::vector<std::pair<TexelBox, std::vector<TexelBox>>> shown_;
  // The last answers of OpaqueRowsWithin, which a piece asks again in every frame.
  struct OpaqueRows {
    std::array<int, 4> box;
    std::pair<int, int> rows;
  };
  mutable std::vector<OpaqueRows> opaqueRows_;
  // And of OpaqueAreaWithin, which a turned part of a rig asks in every frame.
  mutable std::vector<std::pair<TexelBox, TexelBox>> opaqueAreas_;
  std::uint64_t lastSeen_ = 0;
  std::vector<std::uint8_t> Decoded() const;
  void TakeDecodedAhead() const;
  // The levels made beside the pixels decoded ahead, for the upload; none when there are none.
  std::vector<std::vector<std::uint8_t>> TakeLevelsForUpload();
  void NoteOpacity() const;
  void NoteOpacityWithin(TexelBox box) const;
  // UpdateWithin, taking what is opaque and clear from `known`, which holds the same pixels.
  void UpdateWithin(std::vector<std::uint8_t> rgba, bool opaque, std::vector<TexelBox> changed, Texture* known);
  void TakeOpacity(Texture& known);
  void NoteChange(std::vector<TexelBox> boxes);
  // Whether each of the blocks that the box reaches, clamped to the picture, is set.
  bool AllBlocksWithin(const std::vector<std::uint64_t>& blocks, TexelBox box) const;

  std::string encoded_;
  mutable std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> replaced_;
  struct Decoding {
    std::vector<std::uint8_t> pixels;
    std::vector<std::vector<std::uint8_t>> levels;
  };
  mutable std::future<Decoding> ahead_;
  std::uint64_t aheadSince_ = 0;
  // The rows that the graphics card has not seen yet, and within them the boxes that it has not seen, when a stream
  // knows them; none for the rows whole.
  int dirtyTop_ = 0;
  int dirtyBottom_ = 0;
  std::vector<TexelBox> unsent_;
  void MarkUnsent(TexelBox box);
  void MarkUnsentRows(int top, int bottom);
  // The last few partial changes, each with the revision that it started from.
  struct Change {
    std::uint64_t from = 0;
    std::vector<TexelBox> boxes;
  };
  std::vector<Change> changes_;
  // What Stage was given.
  std::uint64_t stagedRevision_ = 0;
  std::uint64_t stagedContent_ = 0;
  TexturePtr staged_;
  std::vector<TexelBox> stagedChanges_, stagedShown_;
  bool stagedWithin_ = false;
  // The boxes outside which the staged texture's copy on the graphics card holds this one's pixels, when known: a
  // movie's next frame then sends only those and what it changes, as the copies trade places frame by frame.
  std::vector<TexelBox> stagedStale_;
  bool stagedStaleKnown_ = false;
  void MarkStagedStale(std::span<const TexelBox> boxes);
  struct GpuCopy {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned depthStencil = 0;
    int width = 0;
    int height = 0;
    int context = 0;
    TextureWrap wrap = TextureWrap::Clamp;
  } gpu_;
};

}  // namespace velkars
