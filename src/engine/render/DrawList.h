#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

namespace velkars {

// How a piece of geometry is coloured. What it points at must live until the frame has been drawn.
struct Paint {
  Texture* texture = nullptr;  // None draws plain colour.
  Color tint{1, 1, 1, 1};
  BlendMode blend = BlendMode::Alpha;  // A material's own mode wins unless that is Alpha.
  const Material* material = nullptr;
};

enum class MaskTest { Inside, Outside };

// Collects what one view shows, in drawing order, and merges it into as few draw calls as it can: up to eight textures
// share a call, and so do alpha and additive blending. A new clip, mask or shader starts another.
class DrawList {
 public:
  static constexpr int kMaxTextures = 8;

  void Add(const Geometry& geometry, const Mat4& toWorld, const Paint& paint) {
    Add(geometry.vertices, geometry.indices, toWorld, paint);
  }
  void Add(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, const Mat4& toWorld,
           const Paint& paint);
  void AddRect(const Rect& rect, const Rect& uv, const Mat4& toWorld, const Paint& paint);

  // Cuts what follows to the rectangle's upright bounds on screen, within any outer clip.
  void PushClip(const Rect& rect, const Mat4& toWorld);
  void PopClip();
  // Whether nothing of the rectangle can be seen in the view and the current clip.
  bool IsCulled(const Rect& rect, const Mat4& toWorld) const;

  // What is added between BeginMask and EndMask is not shown: its opaque pixels are the shape to which everything is
  // cut until PopMask. Masks nest.
  void BeginMask();
  void EndMask(MaskTest test = MaskTest::Inside);
  void PopMask();

  // How many pixels of the target one local unit covers near the local origin.
  float PixelScale(const Mat4& toWorld) const;
  // Moves an upright transform by less than a pixel so that its origin lies on a pixel's corner.
  Mat4 SnapToPixels(const Mat4& toWorld) const;

  // The rest is for the renderer.
  struct PixelBox {
    int left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const PixelBox&) const = default;
  };
  enum class Stencil : std::uint8_t { Test, Raise, Lower };
  struct State {
    PixelBox clip;
    const Material* material = nullptr;
    BlendMode blend = BlendMode::Alpha;
    Stencil stencil = Stencil::Test;
    int stencilLevel = 0;
    bool operator==(const State&) const = default;
  };
  struct Batch {
    State state;
    std::array<Texture*, kMaxTextures> textures{};
    int textureCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstPiece = 0;
    std::uint32_t pieceCount = 0;
  };
  // What one Add gave, within one batch: the renderer compares frames piece by piece.
  struct Piece {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t batch = 0;
    bool unmasked = true;  // Drawn outside every mask, so wherever its triangles lie.
  };
  struct PackedVertex {
    float x, y, z, u, v;
    std::uint8_t color[4];
    std::uint8_t slot, additive, straightAlpha, unused;
  };

  void Reset(const Mat4& viewProjection, PixelBox viewport, int texturesPerCall = kMaxTextures);
  const Mat4& ViewProjection() const { return viewProjection_; }
  PixelBox Viewport() const { return viewport_; }
  std::span<const Batch> Batches() const { return batches_; }
  std::span<const Piece> Pieces() const { return pieces_; }
  std::span<const PackedVertex> Vertices() const { return {vertices_.data(), vertexCount_}; }
  std::span<const std::uint32_t> Indices() const { return {indices_.data(), indexCount_}; }

 private:
  struct Mask {
    std::size_t firstBatch = 0;
    std::size_t endBatch = 0;
    int outerLevel = 0;
  };

  int SlotFor(const State& state, Texture* texture);
  std::optional<Vec2> ToPixels(const Mat4& toClip, Vec2 point) const;
  PixelBox BoundsOf(const Rect& rect, const Mat4& toWorld) const;

  Mat4 viewProjection_{1.0f};
  PixelBox viewport_;
  int texturesPerCall_ = kMaxTextures;
  State state_;
  bool batchIsOpen_ = false;
  std::vector<PixelBox> clips_;
  std::vector<Mask> masks_;
  std::vector<Batch> batches_;
  std::vector<Piece> pieces_;
  std::vector<PackedVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::size_t vertexCount_ = 0;
  std::size_t indexCount_ = 0;
};

}  // namespace velkars
