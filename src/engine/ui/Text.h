#pragma once

#include <string>
#include "engine/core/Strings.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace velkars {

// A component beside a Text that changes its glyphs each time they are laid out.
class TextEffect {
 public:
  virtual void ModifyGlyphs(std::vector<GlyphQuad>& glyphs) = 0;

 protected:
  ~TextEffect() = default;
};

// A label or paragraph.
class Text : public Graphic, public LayoutContent {
 public:
  Text();

  // Counts changes to what any text says or how it is set; while it stands still, no words have changed.
  static std::uint64_t Revision() { return revision; }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  void SetNumber(long long number) { SetText(AmountText(number)); }
  const TextStyle& Style() const { return style_; }
  TextStyle& EditStyle();
  float FontSize() const { return style_.size; }
  void SetFontSize(float size) { EditStyle().size = size; }

  float PreferredWidth() override;
  float PreferredHeightAt(float width) override;
  float PreferredHeight() { return PreferredHeightAt(GetNode()->Width()); }
  // Glyphs are laid out, and effects run, when they are first drawn or asked for here.
  TextLayout& GetLayout();
  void InvalidateGlyphs() { glyphsStale_ = true; }

  bool BlocksByDefault() const override { return false; }
  void Draw(DrawList& list, const Mat4& toWorld, Color tint) override;

  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  Vec2 shadowOffset{0, 0};
  Color shadowColor{0, 0, 0, 0.6f};

 protected:
  virtual std::string DisplayText() const { return text_; }
  virtual void OnLayoutBuilt(TextLayout&) {}
  void OnEnable() override { Layout::MarkDirty(*GetNode()); }
  void OnRectChanged() override;

 private:
  void Invalidate();

  static inline std::uint64_t revision = 1;
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  bool glyphsStale_ = true;
  std::optional<float> preferredWidth_;
  std::optional<Vec2> measured_;  // A width and the height at it.
};

}  // namespace velkars
