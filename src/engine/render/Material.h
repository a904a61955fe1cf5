#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace velkars {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// Opaque also writes depth; the others only test it.
enum class BlendMode { Alpha, Additive, Multiply, Screen, Opaque };

// A shader of assets/Shaders with its named values. Every shader honours "_MainTex" (which replaces the drawn texture,
// and has an offset and a scale), "_Color" (multiplies) and "_TintColor" (multiplies twice over, so 0.5 is neutral).
// Materials of the shader "Default" share draw calls with everything else.
class Material {
 public:
  explicit Material(std::string shader = "Default", BlendMode blend = BlendMode::Alpha);
  static MaterialPtr Create(std::string shader = "Default", BlendMode blend = BlendMode::Alpha);
  // Reads "Shader blend _Name=value ...", every part optional, such as "Lit opaque _Color=accent,0.5 _MainTex=Fx/Dash".
  // Throws on an unknown shader or a bad value.
  static MaterialPtr Parse(std::string_view description);
  // Draws without colour, for what is locked or disabled.
  static const MaterialPtr& Grey();
  MaterialPtr Clone() const { return std::make_shared<Material>(*this); }

  const std::string& Shader() const { return shader_; }
  void SetShader(std::string shader);
  BlendMode Blend() const { return blend_; }
  void SetBlend(BlendMode blend) {
    blend_ = blend;
    revision_ = Texture::NewRevision();
  }

  bool Has(std::string_view name) const;
  // An unset "_Color" is white, "_TintColor" mid grey, and anything else zero.
  Color GetColor(std::string_view name = "_Color") const;
  void SetColor(std::string_view name, Color color);
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  TexturePtr GetTexture(std::string_view name = "_MainTex") const;
  void SetTexture(std::string_view name, TexturePtr texture);
  Vec2 TextureOffset() const { return offset_; }
  void SetTextureOffset(Vec2 offset) {
    offset_ = offset;
    revision_ = Texture::NewRevision();
  }
  Vec2 TextureScale() const { return scale_; }
  void SetTextureScale(Vec2 scale) {
    scale_ = scale;
    revision_ = Texture::NewRevision();
  }
  // Changes with every value, the pixels of its textures and the shared values: equal revisions draw alike.
  std::uint64_t Revision() const;

  // Values that every material without one of that name reads, such as a light or a texture the world's shaders share.
  static void SetGlobalColor(std::string_view name, Color color);
  static void SetGlobalFloat(std::string_view name, float value) { SetGlobalColor(name, Color::White() * value); }
  static void SetGlobalTexture(std::string_view name, TexturePtr texture);
  static TexturePtr GlobalTexture(std::string_view name);
  static void ClearGlobals();

 private:
  friend class DrawList;
  friend class Gpu;

  struct Property {
    std::string name;
    Color value{0, 0, 0, 0};
    TexturePtr texture;
  };
  const Property* Find(std::string_view name) const;
  void Set(Property property);

  std::string shader_;
  bool isDefaultShader_;
  BlendMode blend_;
  std::vector<Property> properties_;
  TexturePtr mainTexture_;
  Color tint_{1, 1, 1, 1};
  Vec2 offset_{0, 0};
  Vec2 scale_{1, 1};
  std::uint64_t revision_ = Texture::NewRevision();
};

}  // namespace velkars
