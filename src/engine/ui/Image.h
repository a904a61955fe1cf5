#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velkars {

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A sprite, nine-sliced when it has a border, or plain colour without one.
class Image : public Graphic {
 public:
  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite) { Change(sprite_, std::move(sprite)); }
  // A built-in picture such as "Icons/lock". Throws when there is none.
  void SetSprite(std::string_view path);
  void SetOverrideSprite(SpritePtr sprite) { Change(overrideSprite_, std::move(sprite)); }
  void SetNativeSize();
  // The native size, shrunk keeping its aspect where it would not fit into `most`.
  void SetNativeSizeWithin(Vec2 most);

  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
  // Fills run from the left, from the bottom, or clockwise from the top, unless reversed.
  bool IsFillReversed() const { return fillReversed_; }
  void SetFillReversed(bool reversed) { Change(fillReversed_, reversed); }
  bool PreservesAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }
  // Fills the whole rect at the picture's aspect, cutting off what overflows, so that a backdrop covers any window.
  bool Covers() const { return cover_; }
  void SetCover(bool cover) { Change(cover_, cover); }
  bool IsTiled() const { return tiled_; }
  void SetTiled(bool tiled) { Change(tiled_, tiled); }

  bool HitTest(Vec2 local) const override;

  float alphaHitThreshold = 0;

 protected:
  void BuildGeometry(Geometry& geometry) override;
  Texture* MainTexture() const override;

 private:
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    InvalidateGeometry();
  }
  const Sprite* Shown() const { return overrideSprite_ ? overrideSprite_.get() : sprite_.get(); }
  Rect PictureRect() const;

  SpritePtr sprite_;
  SpritePtr overrideSprite_;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1;
  bool fillReversed_ = false;
  bool preserveAspect_ = false;
  bool cover_ = false;
  bool tiled_ = false;
};

// A progress bar: the fill over a track.
class Bar : public Image {
 public:
  Bar();
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;
  bool BlocksByDefault() const override { return false; }

  Color trackColor = Color::Clear();
};

// A texture, or a part of one.
class RawImage : public Graphic {
 public:
  const TexturePtr& GetTexture() const { return texture_; }
  void SetTexture(TexturePtr texture) { texture_ = std::move(texture); }
  void SetNativeSize();
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

  Rect uvRect{0, 0, 1, 1};

 private:
  TexturePtr texture_;
};

}  // namespace velkars
