/*
 * Holds an image's pixels on the CPU side, whether encoded, decoded or pushed in by callers, and
 * tracks what a graphics upload or a redraw has to touch. Encoded pictures learn their size from
 * the header where they can and are decoded on first need or ahead on another thread. Updates
 * replace pixels_, widen the unsent area, renew revision_ and log the changed boxes. A stream can
 * also stage its next pixels in a second texture, so that they can be drawn ahead and swapped in
 * by ShowStaged. Bitmaps of opaque and clear blocks, worked out from alpha, answer what a part
 * hides or shows.
 */
#include "engine/render/Texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace velkars {
namespace {

// Bounds both sides, so a full RGBA buffer of 8192 by 8192 texels takes 268435456 bytes, which
// still fits an int.
constexpr int kMaxSide = 8192;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr std::size_t kPngWidthOffset = 16;
// Where an extended WebP file keeps its width, with the height three bytes on. IsWebp also derives
// its least file length from it.
constexpr std::size_t kWebpWidthOffset = 24;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The textures whose pixels are being decoded ahead, or wait to be taken.
struct Ahead {
  // Guards the list alone; a texture's own future is not covered by it.
  std::mutex mutex;
  // Not owned. A texture leaves the list when its pixels are taken, dropped as stale, or when it
  // is destroyed.
  std::vector<Texture*> textures;
};
// Allocated once and not freed, so that textures destroyed during program exit can still lock it
// and take themselves out.
Ahead& TheAhead() {
  static auto* ahead = new Ahead;
  return *ahead;
}

// Every texture that exists, for the census.
struct Live {
  std::mutex mutex;
  // Not owned: the constructor adds each texture and the destructor removes it, both under the
  // mutex.
  std::vector<const Texture*> textures;
};
// Not freed, for the same reason as TheAhead: the static White texture is destroyed at exit and
// its destructor uses this list.
Live& TheLive() {
  static auto* live = new Live;
  return *live;
}

// Answers null when the bytes cannot be read or converted, and SDL_GetError then tells why. The
// result has its bytes in the order red, green, blue, alpha, but its rows may be padded, so
// callers have to heed the pitch.
Surface Decode(const std::string& bytes) {
  // The 1 makes the loader close the stream itself, whether or not it succeeds.
  Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
  if (!loaded || loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface};
}

// The copy avoids an unaligned read. The caller must have checked that four bytes follow the
// offset.
int BigEndianAt(const std::string& bytes, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return static_cast<int>(SDL_SwapBE32(value));
}

// With no firstChunk the last comparison covers zero characters and holds, so any WebP kind
// passes. The length test, at least 32 bytes, comes first and keeps the later comparisons and the
// reads at the extended header's offsets within the file.
bool IsWebp(const std::string& bytes, std::string_view firstChunk = {}) {
  return bytes.size() >= kWebpWidthOffset + 8 && bytes.starts_with("RIFF") && bytes.compare(8, 4, "WEBP") == 0 &&
         bytes.compare(12, firstChunk.size(), firstChunk) == 0;
}

// Reads at most four bytes. Those not copied stay zero, and the swap does nothing on a
// little-endian machine and puts them at the high end on a big-endian one.
std::uint32_t LittleEndianAt(const std::string& bytes, std::size_t offset, std::size_t count) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + offset, count);
  return SDL_SwapLE32(value);
}

// Stored less one, in 24 bits.
int WebpSideAt(const std::string& bytes, std::size_t offset) {
  // For example, the bytes 7f 07 00 read as 0x00077f, which is 1919, and give a side of 1920.
  return static_cast<int>(LittleEndianAt(bytes, offset, 3)) + 1;
}

// The size that a simple WebP file's header gives, so that learning it needs no decoding; {0, 0} if unknown.
std::pair<int, int> SimpleWebpSize(const std::string& bytes) {
  // The RIFF header takes 12 bytes and the first chunk's name and length another 8, so its data
  // starts at 20.
  constexpr std::size_t kPayload = 20;
  // The lossy form. The cleared lowest bit marks a key frame, the kind of frame whose header
  // carries the size.
  if (IsWebp(bytes, "VP8 ") && bytes.size() >= kPayload + 10 && bytes.compare(kPayload + 3, 3, "\x9d\x01\x2a") == 0 &&
      (bytes[kPayload] & 1) == 0) {
    constexpr std::uint32_t kFourteenBits = 0x3fff;
    // The two bits above the fourteen hold a scaling hint and are masked off: 0x4280 becomes
    // 0x0280, a width of 640.
    return {static_cast<int>(LittleEndianAt(bytes, kPayload + 6, 2) & kFourteenBits),
            static_cast<int>(LittleEndianAt(bytes, kPayload + 8, 2) & kFourteenBits)};
  }
  constexpr char kLosslessSignature = 0x2f;
  if (IsWebp(bytes, "VP8L") && bytes.size() >= kPayload + 5 && bytes[kPayload] == kLosslessSignature) {
    // Both sides are packed into one word, each less one: a picture of 640 by 480 has 639 in the
    // low 14 bits and 479 in the next 14.
    const std::uint32_t sides = LittleEndianAt(bytes, kPayload + 1, 4);
    return {static_cast<int>(sides & 0x3fff) + 1, static_cast<int>((sides >> 14) & 0x3fff) + 1};
  }
  // The caller takes this as a sign to decode the file for its size.
  return {0, 0};
}

// Throws for a side outside 1 to kMaxSide. A size read from a file's header passes through here
// too, so a header with a zero or huge side fails before any pixels are allocated.
void CheckSize(int width, int height, const std::string& name) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    throw std::runtime_error(fmt::format("Texture '{}' cannot be {} by {} pixels", name, width, height));
}

}  // namespace

Texture::Texture(Kind kind, int width, int height, std::string name)
    : kind_(kind), width_(width), height_(height), name_(std::move(name)) {
  // Uses name_, as name has been moved from. It throws before the texture is listed, since a
  // failed constructor runs no destructor that would take it out again.
  CheckSize(width, height, name_);
  const std::lock_guard lock(TheLive().mutex);
  TheLive().textures.push_back(this);
}

Texture::~Texture() {
  // The worker reads this object's members, so it has to finish before they go. Taking its result
  // waits for that and also removes the texture from the list of those decoded ahead.
  if (ahead_.valid()) TakeDecodedAhead();
  Gpu::Release(*this);
  const std::lock_guard lock(TheLive().mutex);
  std::erase(TheLive().textures, this);
}

// Adds up memory under the list's lock. Staged textures count as textures of their own, as they
// pass through the same constructor.
Texture::Census Texture::Count() {
  Census census;
  const std::lock_guard lock(TheLive().mutex);
  for (const Texture* texture : TheLive().textures) {
    ++census.textures;
    census.encodedBytes += texture->encoded_.size();
    census.pixelBytes += texture->pixels_.size();
    // A context of 0 means that no copy is on the graphics card.
    if (texture->gpu_.context == 0) continue;
    ++census.uploaded;
    const std::size_t texels = std::size_t{1} * texture->gpu_.width * texture->gpu_.height;
    // Coverage has one byte per texel, the rest four: 100 by 50 texels count as 5000 or 20000
    // bytes. Smaller levels are not counted.
    census.gpuBytes += texture->kind_ == Kind::Coverage ? texels : 4 * texels;
  }
  return census;
}

// One counter serves all textures, so no two states share a number. It starts at 1, which leaves 0
// free to mean that there is none, as in stagedRevision_.
std::uint64_t Texture::NewRevision() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

// Tries the cheap header reads first. The bytes are kept and the pixels decoded later, so a file
// whose header is sound but whose data is damaged passes here and shows up in Decoded.
TexturePtr Texture::FromEncoded(std::string bytes, std::string name) {
  TexturePtr texture;
  // The width and the height take four bytes each from offset 16, so 24 bytes must be there.
  if (bytes.starts_with(kPngSignature) && bytes.size() >= kPngWidthOffset + 8) {
    texture.reset(
        new Texture(Kind::Picture, BigEndianAt(bytes, kPngWidthOffset), BigEndianAt(bytes, kPngWidthOffset + 4), name));
  } else if (IsWebp(bytes, "VP8X")) {
    texture.reset(
        new Texture(Kind::Picture, WebpSideAt(bytes, kWebpWidthOffset), WebpSideAt(bytes, kWebpWidthOffset + 3), name));
  } else if (const auto [width, height] = SimpleWebpSize(bytes); width > 0 && height > 0) {
    texture.reset(new Texture(Kind::Picture, width, height, name));
  } else if (bytes.starts_with(kJpegSignature) || IsWebp(bytes)) {
    // No header reader knows the size here, so the file is decoded once just to learn it and the
    // surface is dropped again.
    if (const Surface surface = Decode(bytes)) texture.reset(new Texture(Kind::Picture, surface->w, surface->h, name));
  }
  if (!texture) throw std::runtime_error(fmt::format("Picture '{}' is not a PNG, WebP or JPEG file", name));
  // Moved only now, since the branches above still read the bytes.
  texture->encoded_ = std::move(bytes);
  return texture;
}

// Update checks that the buffer fits the size, and throws if it does not.
TexturePtr Texture::FromPixels(int width, int height, std::vector<std::uint8_t> rgba, std::string name) {
  TexturePtr texture(new Texture(Kind::Picture, width, height, std::move(name)));
  texture->Update(width, height, std::move(rgba));
  return texture;
}

// Has no pixels until the first update; if they are asked for earlier, Pixels makes them all zero.
TexturePtr Texture::CreateStream(int width, int height, std::string name) {
  return TexturePtr(new Texture(Kind::Stream, width, height, std::move(name)));
}

TexturePtr Texture::CreateRenderTarget(int width, int height, std::string name) {
  return TexturePtr(new Texture(Kind::RenderTarget, width, height, std::move(name)));
}

TexturePtr Texture::CreateCoverage(int width, int height, std::string name) {
  return TexturePtr(new Texture(Kind::Coverage, width, height, std::move(name)));
}

// Made on first use and shared by all callers.
const TexturePtr& Texture::White() {
  static const TexturePtr white = FromPixels(1, 1, {255, 255, 255, 255}, "White");
  return white;
}

// Replaces everything, the size included. The checks come before any change, so a throw leaves the
// texture as it was. For a picture the opaque argument is overruled by what NoteOpacity finds in
// the alpha.
void Texture::Update(int width, int height, std::vector<std::uint8_t> rgba, bool opaque) {
  CheckSize(width, height, name_);
  if (kind_ == Kind::Coverage || kind_ == Kind::RenderTarget || rgba.size() != std::size_t{4} * width * height)
    throw std::runtime_error(fmt::format("Texture '{}' cannot take these pixels", name_));
  // The worker reads encoded_ and the size, all of which change below, so it must be done first.
  if (ahead_.valid()) TakeDecodedAhead();
  // Staged pixels were described relative to the ones now replaced, so they are given up.
  stagedRevision_ = 0;
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  opaque_ = opaque;
  // Needs the new size, pixels and opaque flag in place.
  NoteOpacity();
  // From here on the pixels are the only source; the old file must not be decoded over them.
  encoded_.clear();
  MarkUnsentRows(0, height);
  stagedStaleKnown_ = false;
  revision_ = NewRevision();
  // With no history left, ChangedSince answers false for every earlier revision, and its callers
  // have to take the whole texture as changed.
  changes_.clear();
}

// Keeps both a range of rows and the exact boxes. Equal dirtyTop_ and dirtyBottom_ mean that
// nothing waits; a range with no boxes means that its rows wait whole. Boxes over rows 10 to 20
// and 40 to 50 give the range 10 to 50 and two boxes.
void Texture::MarkUnsent(TexelBox box) {
  if (dirtyTop_ == dirtyBottom_) {
    unsent_.assign(1, box);
    dirtyTop_ = box.top;
    dirtyBottom_ = box.bottom;
    return;
  }
  // A stream that nothing draws for a while is sent whole when it is drawn again.
  constexpr std::size_t kMostUnsent = 4096;
  // An empty list beside a dirty range already stands for whole rows. Adding a box to it would
  // wrongly narrow what is sent.
  if (!unsent_.empty()) unsent_.push_back(box);
  if (unsent_.size() > kMostUnsent) unsent_.clear();
  dirtyTop_ = std::min(dirtyTop_, box.top);
  dirtyBottom_ = std::max(dirtyBottom_, box.bottom);
}

void Texture::MarkUnsentRows(int top, int bottom) {
  // Dropping the boxes widens any that waited to their whole rows, which the range still covers.
  unsent_.clear();
  dirtyTop_ = dirtyTop_ == dirtyBottom_ ? top : std::min(dirtyTop_, top);
  dirtyBottom_ = std::max(dirtyBottom_, bottom);
}

// Gathers where the staged texture's copy on the graphics card differs from the pixels shown here.
// With too many boxes it gives up, and the next Stage but this one sends everything; ShowStaged
// can make the list known again.
void Texture::MarkStagedStale(std::span<const TexelBox> boxes) {
  constexpr std::size_t kMostStale = 4096;
  if (!stagedStaleKnown_) return;
  stagedStale_.insert(stagedStale_.end(), boxes.begin(), boxes.end());
  if (stagedStale_.size() > kMostStale) stagedStaleKnown_ = false;
}

void Texture::UpdateWithin(std::vector<std::uint8_t> rgba, bool opaque, std::vector<TexelBox> changed) {
  UpdateWithin(std::move(rgba), opaque, std::move(changed), nullptr);
}

// Moves the block maps out of the staged texture and marks its own opacity as unknown. The
// remembered answers here belong to the old maps and are cleared with them.
void Texture::TakeOpacity(Texture& known) {
  opaqueBlocks_ = std::move(known.opaqueBlocks_);
  clearBlocks_ = std::move(known.clearBlocks_);
  known.opacityKnown_ = 0;
  shown_.clear();
  opaqueRows_.clear();
  opaqueAreas_.clear();
}

// Replaces a stream's pixels where the caller vouches that they differ within the boxes at most.
// If known is given, it is the staged texture, whose maps already describe the new pixels;
// otherwise the maps are brought up to date here.
void Texture::UpdateWithin(std::vector<std::uint8_t> rgba, bool opaque, std::vector<TexelBox> changed, Texture* known) {
  // Without earlier pixels of the same size there is nothing to compare with, so the update is a
  // whole one.
  if (kind_ != Kind::Stream || rgba.size() != std::size_t{4} * width_ * height_ || pixels_.size() != rgba.size())
    return Update(width_, height_, std::move(rgba), opaque);
  stagedRevision_ = 0;
  for (TexelBox& box : changed) {
    box = {std::clamp(box.left, 0, width_), std::clamp(box.top, 0, height_), std::clamp(box.right, 0, width_),
           std::clamp(box.bottom, 0, height_)};
  }
  // Boxes that lay outside the texture have become empty by the clamping and go.
  std::erase_if(changed, [](const TexelBox& box) { return box.right <= box.left || box.bottom <= box.top; });
  if (changed.empty() && opaque == opaque_) {
    // Nothing differs, so pixels_ and the revision stay, and the spare buffer goes to replaced_.
    // ShowStaged tells this case by the unchanged revision.
    replaced_ = std::move(rgba);
    return;
  }
  replaced_ = std::exchange(pixels_, std::move(rgba));
  // A copy, because the map is overwritten below and both states are needed to tell which boxes
  // stayed clear.
  const std::vector<std::uint64_t> wasClear = clearBlocks_;
  const bool wasOpaque = std::exchange(opaque_, opaque);
  // Only the blocks within the boxes can have changed their opacity.
  if (opaque || wasOpaque || opaqueBlocks_.empty()) {
    // When either state is wholly opaque, or there is no map yet, there is nothing to correct box
    // by box and the whole of it is noted anew.
    if (!known) {
      NoteOpacity();
    } else {
      TakeOpacity(*known);
      opacityKnown_ = NewRevision();
    }
  } else if (known) {
    TakeOpacity(*known);
  } else {
    opaqueRows_.clear();
    opaqueAreas_.clear();
    // Overlapping boxes do no harm, as each block is worked out afresh from pixels_.
    for (const TexelBox& box : changed) NoteOpacityWithin(box);
  }
  for (const TexelBox& box : changed) MarkUnsent(box);
  MarkStagedStale(changed);
  // A stream is drawn with its alpha multiplied in, so texels that stay wholly transparent, and all those beside them
  // that a filter mixes in, draw nothing before and after: they are sent, but not named as changed.
  if (!wasClear.empty() && !clearBlocks_.empty()) {
    std::erase_if(changed, [&](const TexelBox& box) {
      // One texel wider on each side, for the neighbours that a filter mixes in.
      const TexelBox around{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
      return AllBlocksWithin(wasClear, around) && AllBlocksWithin(clearBlocks_, around);
    });
  }
  // Last, since it takes the boxes away and renews the revision. The list may be empty by now, and
  // the revision still moves on.
  NoteChange(std::move(changed));
}

void Texture::Stage(int width, int height, std::vector<std::uint8_t> rgba, bool opaque, bool within,
                    std::vector<TexelBox> changed, std::uint64_t content) {
  // Whatever was staged before is given up first, even if the new pixels are then refused.
  stagedRevision_ = 0;
  if (kind_ != Kind::Stream || width <= 0 || height <= 0 || rgba.size() != std::size_t{4} * width * height) return;
  // The second texture is made once and reused, so its copy on the graphics card can be reused
  // too.
  if (!staged_) staged_ = CreateStream(width, height, name_ + " staged");
  Texture& next = *staged_;
  next.width_ = width;
  next.height_ = height;
  next.pixels_ = std::move(rgba);
  next.opaque_ = opaque;
  // The boxes mean something only against pixels of the same size. Otherwise ShowStaged makes a
  // whole update.
  stagedWithin_ = within && width == width_ && height == height_ && pixels_.size() == next.pixels_.size();
  // Where the staged copy on the graphics card holds this one's pixels and the new ones are these but within the
  // boxes, only the boxes and what the copy does not hold are sent.
  next.dirtyTop_ = next.dirtyBottom_ = 0;
  next.unsent_.clear();
  if (stagedWithin_ && stagedStaleKnown_ && next.gpu_.context != 0 && next.gpu_.context == gpu_.context &&
      next.gpu_.width == width && next.gpu_.height == height) {
    // The list also keeps the boxes of an earlier stage that was not shown, because the copy may
    // hold that stage's pixels there.
    MarkStagedStale(changed);
    for (const TexelBox& box : stagedStale_) {
      const TexelBox within{std::clamp(box.left, 0, width), std::clamp(box.top, 0, height),
                            std::clamp(box.right, 0, width), std::clamp(box.bottom, 0, height)};
      if (within.right > within.left && within.bottom > within.top) next.MarkUnsent(within);
    }
  } else {
    next.MarkUnsentRows(0, height);
    // All of it is sent now, and nothing records how the copy then differs from the pixels shown.
    stagedStaleKnown_ = false;
  }
  next.wrap_ = wrap_;
  next.revision_ = NewRevision();
  next.changes_.clear();
  stagedChanges_ = std::move(changed);
  // What it hides decides what is drawn ahead beneath it: as this one's, but where it changes.
  if (stagedWithin_ && !opaque && !opaque_ && !opaqueBlocks_.empty()) {
    // Starts from this one's maps and works out only the blocks that the boxes touch, reading the
    // staged pixels. Wholly opaque textures have no maps, hence the condition.
    next.opacityKnown_ = NewRevision();
    next.opaqueBlocks_ = opaqueBlocks_;
    next.clearBlocks_ = clearBlocks_;
    next.opaqueRows_.clear();
    next.opaqueAreas_.clear();
    next.shown_.clear();
    for (const TexelBox& box : stagedChanges_) {
      const TexelBox within{std::clamp(box.left, 0, width), std::clamp(box.top, 0, height),
                            std::clamp(box.right, 0, width), std::clamp(box.bottom, 0, height)};
      if (within.right > within.left && within.bottom > within.top) next.NoteOpacityWithin(within);
    }
  } else {
    next.NoteOpacity();
  }
  // As UpdateWithin will, it leaves out of the boxes what stays wholly transparent, with the texels beside it.
  stagedShown_ = stagedChanges_;
  if (stagedWithin_ && !clearBlocks_.empty() && !next.clearBlocks_.empty()) {
    std::erase_if(stagedShown_, [&](const TexelBox& box) {
      const TexelBox around{box.left - 1, box.top - 1, box.right + 1, box.bottom + 1};
      return AllBlocksWithin(clearBlocks_, around) && AllBlocksWithin(next.clearBlocks_, around);
    });
  }
  // Set last: a number other than 0 says that complete staged pixels are waiting.
  stagedRevision_ = NewRevision();
  stagedContent_ = content;
}

void Texture::ShowStaged() {
  if (!stagedRevision_) return;
  // Taken out before the update, which resets it to 0.
  const std::uint64_t revision = std::exchange(stagedRevision_, 0);
  const std::uint64_t before = revision_;
  Texture& next = *staged_;
  // What was drawn ahead sent the pixels already: its copy on the graphics card becomes this one's.
  const bool sent = next.gpu_.context != 0 && next.gpu_.context == gpu_.context && next.dirtyTop_ == next.dirtyBottom_;
  const bool opaque = next.opaque_;
  // This one's copy, once it is the staged one's, holds the pixels shown until now, which differ from the new ones
  // within what changed and what it had not been sent.
  const bool held = dirtyTop_ == dirtyBottom_ || !unsent_.empty();
  std::vector<TexelBox> stale = dirtyTop_ == dirtyBottom_ ? std::vector<TexelBox>{} : unsent_;
  stale.insert(stale.end(), stagedChanges_.begin(), stagedChanges_.end());
  const bool within = stagedWithin_;
  // The staged pixels' opacity was worked out when they were staged.
  within ? UpdateWithin(std::move(next.pixels_), opaque, std::move(stagedChanges_), &next)
         : Update(next.width_, next.height_, std::move(next.pixels_), opaque);
  next.pixels_ = {};
  stagedChanges_ = {};
  stagedShown_ = {};
  // UpdateWithin found nothing to change.
  if (revision_ == before) return;
  // Pixels the same as before keep their revision, and what was drawn ahead of them is not taken.
  revision_ = revision;
  // The sizes are compared again because a copy of another size cannot stand for these pixels.
  if (sent && next.gpu_.width == width_ && next.gpu_.height == height_) {
    // The staged texture gets the old copy in return, which the next Stage can bring up to date
    // with a few boxes.
    std::swap(gpu_, next.gpu_);
    // The copy just taken holds all the new pixels, so nothing waits to be sent.
    dirtyTop_ = dirtyBottom_ = 0;
    unsent_.clear();
    stagedStale_ = std::move(stale);
    // If whole rows were waiting, or the update was a whole one, the boxes do not cover every
    // difference, and the next Stage must send everything.
    stagedStaleKnown_ = within && held;
  }
}

// Adds the boxes in which the staged pixels would look different. False means that nothing is
// staged or that the change cannot be told in boxes, and then nothing is added.
bool Texture::StagedChanges(std::vector<TexelBox>& boxes) const {
  if (!stagedRevision_ || !stagedWithin_) return false;
  boxes.insert(boxes.end(), stagedShown_.begin(), stagedShown_.end());
  return true;
}

// Says whether the bit of every block that the box touches is set. Blocks are numbered row by row,
// 64 to a word: block 70 is bit 6 of word 1.
bool Texture::AllBlocksWithin(const std::vector<std::uint64_t>& blocks, TexelBox box) const {
  box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_), std::min(box.bottom, height_)};
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock;
  for (int row = box.top / kOpacityBlock; row <= (box.bottom - 1) / kOpacityBlock; ++row) {
    for (int column = box.left / kOpacityBlock; column <= (box.right - 1) / kOpacityBlock; ++column) {
      const std::size_t block = static_cast<std::size_t>(row) * columns + column;
      if (!(blocks[block / 64] >> (block % 64) & 1)) return false;
    }
  }
  return true;
}

// Each entry leads from its revision to the next one, so the old number has to be stored before
// the new one is drawn. Only the last eight steps are kept.
void Texture::NoteChange(std::vector<TexelBox> boxes) {
  constexpr std::size_t kMostChanges = 8;
  if (changes_.size() == kMostChanges) changes_.erase(changes_.begin());
  changes_.push_back({revision_, std::move(boxes)});
  revision_ = NewRevision();
}

// Appends all that changed from the given revision until now. With steps from 5 to 9 and from 9 to
// 12, asking since 5 adds the boxes of both and asking since 12 adds none. False means that the
// revision is no longer remembered and anything may differ.
bool Texture::ChangedSince(std::uint64_t revision, std::vector<TexelBox>& boxes) const {
  if (revision == revision_) return true;
  const auto first = std::ranges::find(changes_, revision, &Change::from);
  if (first == changes_.end()) return false;
  for (auto change = first; change != changes_.end(); ++change)
    boxes.insert(boxes.end(), change->boxes.begin(), change->boxes.end());
  return true;
}

// Copies one byte per texel; pitch is the distance in bytes between the source's rows and may
// exceed the width.
void Texture::UpdateCoverage(int x, int y, int width, int height, const std::uint8_t* rows, int pitch) {
  if (kind_ != Kind::Coverage || x < 0 || y < 0 || width < 0 || x + width > width_ || y + height > height_)
    throw std::runtime_error(fmt::format("Texture '{}' cannot take these rows", name_));
  // Called for its effect: it makes the zeroed buffer if there is none yet.
  Pixels();
  for (int row = 0; row < height; ++row) std::copy_n(rows + row * pitch, width, &pixels_[(y + row) * width_ + x]);
  // Whole rows are marked for sending, while the change names just the box.
  MarkUnsentRows(y, y + height);
  NoteChange({{x, y, x + width, y + height}});
}

void Texture::UpdateStreamArea(int x, int y, int width, int height, const std::uint8_t* rows, int pitch) {
  if (kind_ != Kind::Stream || x < 0 || y < 0 || width < 0 || x + width > width_ || y + height > height_)
    throw std::runtime_error(fmt::format("Texture '{}' cannot take these rows", name_));
  Pixels();
  // The staged pixels lack what is drawn here and would overwrite it.
  stagedRevision_ = 0;
  for (int row = 0; row < height; ++row)
    std::copy_n(rows + row * pitch, width * 4, &pixels_[((y + row) * width_ + x) * 4]);
  opaque_ = false;
  // Glyphs are never opaque enough to hide anything, and what they leave clear is not followed.
  opaqueBlocks_.clear();
  // An empty map does not mean that nothing is clear but that it is unknown, so the questions
  // below answer with the whole box.
  clearBlocks_.clear();
  shown_.clear();
  opaqueRows_.clear();
  opaqueAreas_.clear();
  MarkUnsent({x, y, x + width, y + height});
  const TexelBox box{x, y, x + width, y + height};
  MarkStagedStale({&box, 1});
  NoteChange({box});
}

// Takes uv with its origin at the bottom, while rows are stored from the top: at uv.y 0.25 and a
// height of 100 it reads row 75. A render target has no pixels here and counts as opaque.
float Texture::AlphaAt(Vec2 uv) const {
  if (kind_ == Kind::RenderTarget) return 1;
  const auto texel = [](float fraction, int count) {
    // Limits the fraction before the cast, so that a large one cannot overflow, and the result
    // after it, so that exactly 1 gives the last texel.
    return fraction > 0 ? std::min(static_cast<int>(std::min(fraction, 1.0f) * count), count - 1) : 0;
  };
  const std::size_t index = texel(1 - uv.y, height_) * width_ + texel(uv.x, width_);
  return Pixels()[kind_ == Kind::Coverage ? index : index * 4 + 3] / 255.0f;
}

// Decodes on first need, waiting for the worker if one is running. The span points into pixels_
// and does not outlive the next update.
std::span<const std::uint8_t> Texture::Pixels() const {
  if (ahead_.valid()) TakeDecodedAhead();
  if (pixels_.empty()) {
    pixels_ = Decoded();
    NoteOpacity();
  }
  return pixels_;
}

// Works out the whole texture's opacity. Wholly opaque textures end with empty maps, just as
// unknown ones do, so readers of opaqueBlocks_ have to look at opaque_ first.
void Texture::NoteOpacity() const {
  if (kind_ != Kind::Picture && kind_ != Kind::Stream) return;
  opacityKnown_ = NewRevision();
  opaqueBlocks_.clear();
  opaqueRows_.clear();
  opaqueAreas_.clear();
  clearBlocks_.clear();
  shown_.clear();
  // A stream's caller says whether all of it is opaque; a picture's pixels say so themselves.
  if (kind_ == Kind::Picture) {
    std::uint8_t all = 255;
    // A single alpha below 255 clears a bit for good, so the result is 255 only if all of them
    // are.
    for (std::size_t alpha = 3; alpha < pixels_.size(); alpha += 4) all &= pixels_[alpha];
    opaque_ = !pixels_.empty() && all == 255;
  }
  if (opaque_ || pixels_.size() != std::size_t{4} * width_ * height_) return;
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock,
            rows = (height_ + kOpacityBlock - 1) / kOpacityBlock;
  // Rounded up to whole words: 130 blocks take 3. The bits beyond the last block stay set and are
  // not read.
  opaqueBlocks_.assign((static_cast<std::size_t>(columns) * rows + 63) / 64, ~std::uint64_t{0});
  clearBlocks_.assign(opaqueBlocks_.size(), ~std::uint64_t{0});
  NoteOpacityWithin({0, 0, width_, height_});
}

void Texture::NoteOpacityWithin(TexelBox box) const {
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock;
  // Whole blocks, each set again and cleared by any texel of it that is not opaque.
  const int left = box.left / kOpacityBlock * kOpacityBlock, top = box.top / kOpacityBlock * kOpacityBlock;
  // Widened to block edges, because a block's bit also depends on its texels outside the box. At
  // the texture's edge a block is judged by the texels it has.
  const int right = std::min(width_, (box.right + kOpacityBlock - 1) / kOpacityBlock * kOpacityBlock);
  const int bottom = std::min(height_, (box.bottom + kOpacityBlock - 1) / kOpacityBlock * kOpacityBlock);
  const bool clear = !clearBlocks_.empty();
  for (int y = top; y < bottom; y += kOpacityBlock) {
    for (int x = left; x < right; x += kOpacityBlock) {
      const std::size_t block = static_cast<std::size_t>(y / kOpacityBlock) * columns + x / kOpacityBlock;
      opaqueBlocks_[block / 64] |= std::uint64_t{1} << (block % 64);
      if (clear) clearBlocks_[block / 64] |= std::uint64_t{1} << (block % 64);
    }
  }
  // A block's texels of a row are read together, and its bits changed once: a movie's frame has most of its texels
  // checked so, as it changes.
  for (int y = top; y < bottom; ++y) {
    const std::uint8_t* row = pixels_.data() + std::size_t{4} * y * width_;
    const std::size_t blockRow = static_cast<std::size_t>(y / kOpacityBlock) * columns;
    for (int x = left; x < right; x += kOpacityBlock) {
      // The AND stays 255 only if all are opaque, and the OR stays 0 only if all are clear. A
      // block of mixed alpha loses both bits.
      std::uint8_t all = 255, any = 0;
      for (int at = x, end = std::min(right, x + kOpacityBlock); at < end; ++at) {
        all &= row[4 * at + 3];
        any |= row[4 * at + 3];
      }
      const std::size_t block = blockRow + x / kOpacityBlock;
      if (all != 255) opaqueBlocks_[block / 64] &= ~(std::uint64_t{1} << (block % 64));
      if (any != 0 && clear) clearBlocks_[block / 64] &= ~(std::uint64_t{1} << (block % 64));
    }
  }
  // The answers about shown rows rest on the clear map. Those about opaque rows and areas are
  // cleared by the callers.
  shown_.clear();
}

// Appends one box per row of blocks, reaching from its first to its last block that is not clear.
// Clear blocks between those two are included, so the answer may cover too much but misses
// nothing.
void Texture::ShownRowsWithin(TexelBox box, std::vector<TexelBox>& rows) const {
  box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_), std::min(box.bottom, height_)};
  if (box.right <= box.left || box.bottom <= box.top) return;
  if (clearBlocks_.empty()) return rows.push_back(box);
  for (const auto& [asked, answer] : shown_) {
    if (asked != box) continue;
    rows.insert(rows.end(), answer.begin(), answer.end());
    return;
  }
  // The caller's list may already hold boxes, and only those added from here on are remembered as
  // this answer.
  const std::size_t first = rows.size();
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock;
  for (int row = box.top / kOpacityBlock; row <= (box.bottom - 1) / kOpacityBlock; ++row) {
    // Starts inverted, so a row with nothing but clear blocks stays empty and is left out below.
    int left = box.right, right = box.left;
    for (int column = box.left / kOpacityBlock; column <= (box.right - 1) / kOpacityBlock; ++column) {
      const std::size_t block = static_cast<std::size_t>(row) * columns + column;
      if (clearBlocks_[block / 64] >> (block % 64) & 1) continue;
      left = std::min(left, column * kOpacityBlock);
      right = std::max(right, (column + 1) * kOpacityBlock);
    }
    const TexelBox shown{std::max(left, box.left), std::max(row * kOpacityBlock, box.top), std::min(right, box.right),
                         std::min((row + 1) * kOpacityBlock, box.bottom)};
    if (shown.right > shown.left) rows.push_back(shown);
  }
  // A rig asks again in every frame for each of its parts.
  constexpr std::size_t kMostKnown = 64;
  if (shown_.size() == kMostKnown) shown_.erase(shown_.begin());
  shown_.emplace_back(box, std::vector<TexelBox>(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end()));
}

// Finds the longest run of rows that are opaque over the whole width from left to right, as a
// first row and an end. An empty run is given as top twice. It goes by blocks, so it may miss
// opaque rows but names none that are not.
std::pair<int, int> Texture::OpaqueRowsWithin(int left, int top, int right, int bottom) const {
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, width_), bottom = std::min(bottom, height_);
  if (right <= left || bottom <= top) return {top, top};
  if (opaque_) return {top, bottom};
  if (opaqueBlocks_.empty()) return {top, top};
  const std::array<int, 4> box{left, top, right, bottom};
  for (const OpaqueRows& known : opaqueRows_)
    if (known.box == box) return known.rows;
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock;
  std::pair<int, int> longest{top, top};
  int runStart = -1;
  const int lastRow = (bottom - 1) / kOpacityBlock;
  // Goes one row past the last, which counts as not opaque and so closes a run that reaches the
  // bottom.
  for (int row = top / kOpacityBlock; row <= lastRow + 1; ++row) {
    bool opaque = row <= lastRow;
    for (int column = left / kOpacityBlock; opaque && column <= (right - 1) / kOpacityBlock; ++column) {
      const std::size_t block = static_cast<std::size_t>(row) * columns + column;
      opaque = opaqueBlocks_[block / 64] >> (block % 64) & 1;
    }
    if (opaque && runStart < 0) runStart = row;
    if (opaque || runStart < 0) continue;
    const int first = std::max(top, runStart * kOpacityBlock), end = std::min(bottom, row * kOpacityBlock);
    // Compared after clipping to the box, as the blocks at its edges may count in part. Of equal
    // runs the upper one stays.
    if (end - first > longest.second - longest.first) longest = {first, end};
    runStart = -1;
  }
  constexpr std::size_t kMostKnown = 16;
  if (opaqueRows_.size() == kMostKnown) opaqueRows_.erase(opaqueRows_.begin());
  opaqueRows_.push_back({box, longest});
  return longest;
}

// Answers an empty box when no opaque block is known, and a remembered answer when the same
// clipped box was asked before.
Texture::TexelBox Texture::OpaqueAreaWithin(TexelBox box) const {
  box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_), std::min(box.bottom, height_)};
  if (box.right <= box.left || box.bottom <= box.top) return {};
  if (opaque_) return box;
  if (opaqueBlocks_.empty()) return {};
  for (const auto& [asked, answer] : opaqueAreas_)
    if (asked == box) return answer;
  // The largest rectangle of opaque blocks: for each row of blocks, the opaque run above each column, and the widest
  // span of columns whose runs reach as high as the lowest of them.
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock;
  const int firstColumn = box.left / kOpacityBlock, lastColumn = (box.right - 1) / kOpacityBlock;
  const int firstRow = box.top / kOpacityBlock, lastRow = (box.bottom - 1) / kOpacityBlock;
  const auto clamped = [&](int left, int top, int right, int bottom) {
    return TexelBox{std::max(left * kOpacityBlock, box.left), std::max(top * kOpacityBlock, box.top),
                    std::min(right * kOpacityBlock, box.right), std::min(bottom * kOpacityBlock, box.bottom)};
  };
  const auto area = [](const TexelBox& found) {
    return std::int64_t{found.right - found.left} * (found.bottom - found.top);
  };
  std::vector<int> heights(static_cast<std::size_t>(lastColumn - firstColumn + 2), 0);
  std::vector<int> stack;
  TexelBox best;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const std::size_t block = static_cast<std::size_t>(row) * columns + column;
      int& height = heights[column - firstColumn];
      // Counts the opaque blocks upwards from this row; one that is not opaque starts the count
      // again.
      height = opaqueBlocks_[block / 64] >> (block % 64) & 1 ? height + 1 : 0;
    }
    stack.clear();
    for (int at = 0; at < static_cast<int>(heights.size()); ++at) {
      // The last entry is always 0, which closes every span still open.
      while (!stack.empty() && heights[stack.back()] >= heights[at]) {
        const int height = heights[stack.back()];
        stack.pop_back();
        // The span reaches left to just after the nearest lower column. Heights 2, 3, 1, 0 give,
        // in blocks, 3 by 1 from the second column, 2 by 2 from the first two and 1 by 3 from all
        // three, so 2 by 2 wins.
        const int from = stack.empty() ? 0 : stack.back() + 1;
        if (height == 0) continue;
        const TexelBox found = clamped(firstColumn + from, row + 1 - height, firstColumn + at, row + 1);
        // Areas are compared in texels after clipping, since a block cut by the box counts for
        // less.
        if (area(found) > area(best)) best = found;
      }
      stack.push_back(at);
    }
  }
  constexpr std::size_t kMostKnown = 128;
  if (opaqueAreas_.size() == kMostKnown) opaqueAreas_.erase(opaqueAreas_.begin());
  opaqueAreas_.emplace_back(box, best);
  return best;
}

// True is certain, but false may just mean unknown: one translucent texel in a touched block is
// enough, even outside the box.
bool Texture::IsOpaqueWithin(int left, int top, int right, int bottom) const {
  if (opaque_) return true;
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, width_), bottom = std::min(bottom, height_);
  if (opaqueBlocks_.empty() || right <= left || bottom <= top) return false;
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock;
  for (int row = top / kOpacityBlock; row <= (bottom - 1) / kOpacityBlock; ++row) {
    for (int column = left / kOpacityBlock; column <= (right - 1) / kOpacityBlock; ++column) {
      const std::size_t block = static_cast<std::size_t>(row) * columns + column;
      if (!(opaqueBlocks_[block / 64] >> (block % 64) & 1)) return false;
    }
  }
  return true;
}

// The smallest box of whole blocks, clipped to the one asked for, that holds all that is not
// clear. Empty if all of it is clear, and the whole box if the clear blocks are not known.
Texture::TexelBox Texture::ShownBoundsWithin(TexelBox box) const {
  box = {std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_), std::min(box.bottom, height_)};
  if (box.right <= box.left || box.bottom <= box.top) return {};
  if (clearBlocks_.empty() || opaque_) return box;
  const int columns = (width_ + kOpacityBlock - 1) / kOpacityBlock;
  int left = box.right, top = box.bottom, right = box.left, bottom = box.top;
  for (int row = box.top / kOpacityBlock; row <= (box.bottom - 1) / kOpacityBlock; ++row) {
    for (int column = box.left / kOpacityBlock; column <= (box.right - 1) / kOpacityBlock; ++column) {
      const std::size_t block = static_cast<std::size_t>(row) * columns + column;
      if (clearBlocks_[block / 64] >> (block % 64) & 1) continue;
      left = std::min(left, column * kOpacityBlock), right = std::max(right, (column + 1) * kOpacityBlock);
      top = std::min(top, row * kOpacityBlock), bottom = std::max(bottom, (row + 1) * kOpacityBlock);
    }
  }
  if (right <= left) return {};
  return {std::max(left, box.left), std::max(top, box.top), std::min(right, box.right), std::min(bottom, box.bottom)};
}

// Gives a buffer of exactly the texture's size. Without a file, or with one that fails to decode
// or decodes to another size, the buffer is all zeros. It also runs on the worker thread, so what
// it reads must not change while ahead_ is valid.
std::vector<std::uint8_t> Texture::Decoded() const {
  const std::size_t rowBytes = width_ * (kind_ == Kind::Coverage ? 1 : 4);
  if (!encoded_.empty()) {
    const Surface surface = Decode(encoded_);
    if (surface && surface->w == width_ && surface->h == height_) {
      const auto* rows = static_cast<const std::uint8_t*>(surface->pixels);
      // Without padding the rows lie end to end and can be copied in one go.
      if (surface->pitch == static_cast<int>(rowBytes)) return {rows, rows + rowBytes * height_};
      std::vector<std::uint8_t> pixels(rowBytes * height_);
      for (int row = 0; row < height_; ++row)
        std::memcpy(&pixels[row * rowBytes], rows + row * surface->pitch, rowBytes);
      return pixels;
    }
    Log::Error("Picture '{}' is damaged: {}", name_, SDL_GetError());
  }
  return std::vector<std::uint8_t>(rowBytes * height_);
}

void Texture::DecodeAhead() {
  // Does nothing if the pixels are there or on their way, or if there is no file to decode.
  if (kind_ != Kind::Picture || !pixels_.empty() || encoded_.empty() || ahead_.valid()) return;
  // The image library sets itself up on first use, which must not happen on two threads at once.
  [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
  // What the upload sends is made here too, so that the frame that draws the picture first only sends it.
  ahead_ = std::async(std::launch::async, [this, withSmaller = Gpu::HasLevels(*this)] {
    Decoding decoding{.pixels = Decoded()};
    // The image library keeps its error text in storage of this thread, which only it can free.
    SDL_TLSCleanup();
    decoding.levels = Gpu::Levels(decoding.pixels, width_, height_, withSmaller);
    return decoding;
  });
  // DropDecodedAhead measures the age of the unused result from this frame.
  aheadSince_ = Renderer::FrameNumber();
  const std::lock_guard lock(TheAhead().mutex);
  TheAhead().textures.push_back(this);
}

void Texture::DecodeAheadToShow() {
  // Spares the work when there is no window, or when the graphics card holds the texture already.
  if (Window::IsOpen() && !Gpu::Holds(*this)) DecodeAhead();
}

void Texture::TakeDecodedAhead() const {
  // Waits for the worker if it is still busy, and leaves ahead_ without a result. The levels made
  // for the upload are dropped; TakeLevelsForUpload is the way to keep them.
  pixels_ = ahead_.get().pixels;
  NoteOpacity();
  const std::lock_guard lock(TheAhead().mutex);
  std::erase(TheAhead().textures, this);
}

// Takes the pixels as TakeDecodedAhead does, but hands on the levels as well. An empty answer
// means that nothing was decoded ahead.
std::vector<std::vector<std::uint8_t>> Texture::TakeLevelsForUpload() {
  if (!ahead_.valid()) return {};
  Decoding decoding = ahead_.get();
  pixels_ = std::move(decoding.pixels);
  NoteOpacity();
  {
    const std::lock_guard lock(TheAhead().mutex);
    std::erase(TheAhead().textures, this);
  }
  // A member of a local is not moved on its own, so without the move all the levels would be
  // copied.
  return std::move(decoding.levels);
}

void Texture::DropDecodedAhead(std::uint64_t frame, std::uint64_t keptFrames) {
  std::vector<Texture*> stale;
  {
    const std::lock_guard lock(TheAhead().mutex);
    std::erase_if(TheAhead().textures, [&](Texture* texture) {
      // Started in frame 100 with 60 frames kept, a texture stays through frame 159 and is dropped
      // in frame 160.
      if (texture->aheadSince_ + keptFrames > frame) return false;
      stale.push_back(texture);
      return true;
    });
  }
  // Letting go of the future waits for its worker if that still runs, so it happens after the lock
  // is released. The file's bytes remain, and the picture can be decoded again when needed.
  for (Texture* texture : stale) texture->ahead_ = {};
}

}  // namespace velkars
