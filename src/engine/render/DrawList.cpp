/*
 * Collects geometry into shared vertex and index buffers, cut into batches that agree on state and
 * fit their textures into the available slots. Reset starts a list and sets the view and viewport
 * that pixel calculations need. Clips and masks change the current state, which later Add calls
 * copy, so the order of calls decides what they affect. Each Add also records a piece, which lets
 * PopMask repeat a mask's shape without writing its vertices again.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkars {
namespace {

constexpr float kFarPixel = 1e6f;

// The clamp keeps the cast within int's range, but would let NaN through, hence the test. Halves
// round up: 2.5 gives 3 and -0.5 gives 0.
int ToPixel(float value) {
  return std::isnan(value) ? 0 : static_cast<int>(std::floor(std::clamp(value, -kFarPixel, kFarPixel) + 0.5f));
}

DrawList::PixelBox Intersect(DrawList::PixelBox a, DrawList::PixelBox b) {
  const int left = std::max(a.left, b.left);
  const int bottom = std::max(a.bottom, b.bottom);
  // Boxes that do not meet give an empty box, not a reversed one: 0 to 10 against 20 to 30 gives
  // 20 to 20.
  return {left, bottom, std::max(left, std::min(a.right, b.right)), std::max(bottom, std::min(a.top, b.top))};
}

// The buffers only grow, so that appending never clears memory that is about to be written.
template <class T>
T* Extend(std::vector<T>& buffer, std::size_t& used, std::size_t count) {
  // The vector's size is capacity here, and the used count is the real length: with 100 used of
  // 120, adding 50 resizes to 300. A later call on the same buffer may move it, so the returned
  // pointer is for immediate use.
  if (used + count > buffer.size()) buffer.resize((used + count) * 2);
  used += count;
  return buffer.data() + used - count;
}

}  // namespace

void DrawList::Reset(const Mat4& viewProjection, PixelBox viewport, int texturesPerCall) {
  viewProjection_ = viewProjection;
  viewport_ = viewport;
  texturesPerCall_ = texturesPerCall;
  state_ = {.clip = viewport};
  batchIsOpen_ = false;
  clips_.clear();
  masks_.clear();
  batches_.clear();
  pieces_.clear();
  // Only the counts go back to zero; the buffers keep their memory for the next list.
  vertexCount_ = 0;
  indexCount_ = 0;
}

// Returns the texture's slot in the last batch, opening a new batch when the state differs, the
// slots are full or the batch was closed.
int DrawList::SlotFor(const State& state, Texture* texture) {
  if (batchIsOpen_ && batches_.back().state == state) {
    Batch& batch = batches_.back();
    for (int slot = 0; slot < batch.textureCount; ++slot)
      if (batch.textures[slot] == texture) return slot;
    // A render target may be waiting for a capture of all that was drawn before it.
    if (batch.textureCount < texturesPerCall_ && texture->GetKind() != Texture::Kind::RenderTarget) {
      batch.textures[batch.textureCount] = texture;
      return batch.textureCount++;
    }
  }
  // The new batch starts at the present ends of the indices and pieces, so Add must call this
  // before it appends either.
  batches_.push_back(
      {state, {texture}, 1, static_cast<std::uint32_t>(indexCount_), 0, static_cast<std::uint32_t>(pieces_.size()), 0});
  batchIsOpen_ = true;
  return 0;
}

void DrawList::Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
                   const Paint& paint) {
  // An empty vertex list would also make the last index below wrap around.
  if (indices.empty() || vertices.empty()) return;
  // A copy, so that this paint's material and blend do not carry over to later calls.
  State state = state_;
  Texture* texture = paint.texture ? paint.texture : Texture::White().get();
  Color tint = paint.tint;
  BlendMode blend = paint.blend;
  Vec2 uvOffset(0, 0);
  Vec2 uvScale(1, 1);
  if (const Material* material = paint.material) {
    const Color& factor = material->tint_;
    tint = Color{tint.r * factor.r, tint.g * factor.g, tint.b * factor.b, tint.a * factor.a};
    if (material->mainTexture_) texture = material->mainTexture_.get();
    if (material->blend_ != BlendMode::Alpha) blend = material->blend_;
    // With the default shader the material's effects go into the vertices and texture, so it can
    // share a batch with plain paint.
    if (!material->isDefaultShader_) state.material = material;
    uvOffset = material->offset_;
    uvScale = material->scale_;
  }
  // A mask's shape ignores the tint, so fading its paint does not change what it masks.
  const Color32 tint32 = state.stencil == Stencil::Test ? Color32(tint) : Color32();
  if (tint32.a == 0 && blend != BlendMode::Opaque) return;

  // With premultiplied colours, adding is alpha blending with an alpha of zero.
  const std::uint8_t additive = blend == BlendMode::Additive;
  // Additive and alpha pieces can thus share a batch; the flag in each vertex tells them apart.
  state.blend = additive ? BlendMode::Alpha : blend;
  const auto slot = static_cast<std::uint8_t>(SlotFor(state, texture));
  const std::uint8_t straightAlpha = texture->GetKind() == Texture::Kind::Stream;

  const auto base = static_cast<std::uint32_t>(vertexCount_);
  const auto last = static_cast<std::uint32_t>(vertices.size() - 1);
  pieces_.push_back({static_cast<std::uint32_t>(indexCount_), static_cast<std::uint32_t>(indices.size()), base,
                     static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(batches_.size() - 1),
                     masks_.empty()});
  std::uint32_t* index = Extend(indices_, indexCount_, indices.size());
  // An index past the end is held to the last vertex, so it cannot reach another piece: with base
  // 100 and 6 vertices, 9 becomes 105.
  for (const std::uint32_t source : indices) *index++ = base + std::min(source, last);
  batches_.back().indexCount += static_cast<std::uint32_t>(indices.size());
  ++batches_.back().pieceCount;

  // Vertices are moved to world space here, so pieces with different transforms can share a batch.
  const Vec3 axisX(toWorld[0]), axisY(toWorld[1]), axisZ(toWorld[2]), origin(toWorld[3]);
  PackedVertex* packed = Extend(vertices_, vertexCount_, vertices.size());
  for (const Vertex& vertex : vertices) {
    const Vec3 world = origin + axisX * vertex.position.x + axisY * vertex.position.y + axisZ * vertex.position.z;
    const Vec2 uv = vertex.uv * uvScale + uvOffset;
    const Color32 color = vertex.color * tint32;
    *packed++ = {world.x, world.y,  world.z,       uv.x, uv.y, {color.r, color.g, color.b, color.a},
                 slot,    additive, straightAlpha, 0};
  }
}

void DrawList::AddRect(const Rect& rect, const Rect& uv, const Mat4& toWorld, const Paint& paint) {
  // Kept between calls to reuse its memory, so only one thread at a time may call this.
  static Geometry quad;
  quad.Clear();
  quad.AddRect(rect, uv);
  Add(quad, toWorld, paint);
}

std::optional<Vec2> DrawList::ToPixels(const Mat4& toClip, Vec2 point) const {
  // The point lies in the plane z = 0, so the third column drops out.
  const glm::vec4 clip = toClip[0] * point.x + toClip[1] * point.y + toClip[3];
  if (clip.w <= 0) return std::nullopt;
  const Vec2 size(viewport_.right - viewport_.left, viewport_.top - viewport_.bottom);
  return Vec2(viewport_.left, viewport_.bottom) + (Vec2(clip) / clip.w + 1.0f) * 0.5f * size;
}

DrawList::PixelBox DrawList::BoundsOf(const Rect& rect, const Mat4& toWorld) const {
  const Mat4 toClip = viewProjection_ * toWorld;
  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const float x : {rect.x, rect.x + rect.width}) {
    for (const float y : {rect.y, rect.y + rect.height}) {
      const auto pixel = ToPixels(toClip, {x, y});
      // A corner behind the viewer has no pixel. Taking the whole viewport then neither narrows a
      // clip nor culls anything within it.
      if (!pixel) return viewport_;
      low = glm::min(low, *pixel);
      high = glm::max(high, *pixel);
    }
  }
  return {ToPixel(low.x), ToPixel(low.y), ToPixel(high.x), ToPixel(high.y)};
}

void DrawList::PushClip(const Rect& rect, const Mat4& toWorld) {
  clips_.push_back(state_.clip);
  // A nested clip can only shrink the outer one. A turned rectangle clips to its upright bounds.
  state_.clip = Intersect(state_.clip, BoundsOf(rect, toWorld));
}

void DrawList::PopClip() {
  if (clips_.empty()) return;
  state_.clip = clips_.back();
  clips_.pop_back();
}

bool DrawList::IsCulled(const Rect& rect, const Mat4& toWorld) const {
  const PixelBox box = BoundsOf(rect, toWorld);
  const PixelBox& clip = state_.clip;
  // Boxes that merely touch the clip's edge count as visible.
  return box.right < clip.left || box.left > clip.right || box.top < clip.bottom || box.bottom > clip.top;
}

void DrawList::BeginMask() {
  // The batch range stays empty until EndMask sets its end.
  masks_.push_back({batches_.size(), batches_.size(), state_.stencilLevel});
  state_.stencil = Stencil::Raise;
  batchIsOpen_ = false;
}

void DrawList::EndMask(MaskTest test) {
  if (masks_.empty()) return;
  masks_.back().endBatch = batches_.size();
  state_.stencil = Stencil::Test;
  // From outer level 0, content inside the shape is tested at level 1; otherwise the level stays
  // 0.
  if (test == MaskTest::Inside) ++state_.stencilLevel;
}

void DrawList::PopMask() {
  if (masks_.empty()) return;
  const Mask mask = masks_.back();
  masks_.pop_back();
  // Drawing the shape again takes it out of the stencil buffer.
  for (std::size_t i = mask.firstBatch; i < mask.endBatch; ++i) {
    // A copy, as appending to batches_ below may move its elements.
    Batch batch = batches_[i];
    batch.state.stencil = Stencil::Lower;
    batch.state.stencilLevel = mask.outerLevel + 1;
    batch.firstPiece = static_cast<std::uint32_t>(pieces_.size());
    // The copied pieces keep their index ranges and change only their batch number.
    for (std::uint32_t piece = batches_[i].firstPiece; piece < batches_[i].firstPiece + batch.pieceCount; ++piece) {
      pieces_.push_back(pieces_[piece]);
      pieces_.back().batch = static_cast<std::uint32_t>(batches_.size());
    }
    batches_.push_back(batch);
  }
  state_.stencilLevel = mask.outerLevel;
  batchIsOpen_ = false;
}

float DrawList::PixelScale(const Mat4& toWorld) const {
  const Mat4 toClip = viewProjection_ * toWorld;
  // Measures pixels per local unit at the origin, which must lie in front of the viewer. With 7.2
  // units over 720 pixels the answer is 100.
  if (toClip[3].w <= 0) return 1;
  const Vec2 halfSize = Vec2(viewport_.right - viewport_.left, viewport_.top - viewport_.bottom) * 0.5f;
  return std::max(glm::length(Vec2(toClip[0]) * halfSize), glm::length(Vec2(toClip[1]) * halfSize)) / toClip[3].w;
}

Mat4 DrawList::SnapToPixels(const Mat4& toWorld) const {
  const Mat4 toClip = viewProjection_ * toWorld;
  // Snapping suits only a plane that faces the view squarely, with no turn, skew or change of
  // depth.
  const bool upright = toClip[0].y == 0 && toClip[1].x == 0 && toClip[0].w == 0 && toClip[1].w == 0;
  const auto origin = ToPixels(toClip, {0, 0});
  // A zero scale would divide by zero below.
  if (!upright || !origin || toClip[0].x == 0 || toClip[1].y == 0) return toWorld;
  const Vec2 size(viewport_.right - viewport_.left, viewport_.top - viewport_.bottom);
  const Vec2 pixelsPerUnit = Vec2(toClip[0].x, toClip[1].y) / toClip[3].w * size * 0.5f;
  // The small bias keeps an origin that lies exactly between two pixels from flickering.
  const Vec2 shift = (glm::floor(*origin + 0.49f) - *origin) / pixelsPerUnit;
  // The shift is in local units, so it follows the matrix's own axes: an origin at pixel 10.7 with
  // 100 pixels per unit moves 0.003 units, to pixel 11.
  Mat4 snapped = toWorld;
  snapped[3] += toWorld[0] * shift.x + toWorld[1] * shift.y;
  return snapped;
}

}  // namespace velkars
