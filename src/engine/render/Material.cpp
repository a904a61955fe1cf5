/*
 * Holds a shader's named values, with a process-wide list of globals behind them. A lookup tries
 * the material's own properties, then the globals, then a default. Numbers, colours and textures
 * share one record type, so a name holds one of them at a time. Changes take a fresh number from
 * Texture::NewRevision, and Revision() mixes those numbers with the textures' own, so that a
 * renderer can tell whether a material would draw differently.
 */
#include "engine/render/Material.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/media/Resources.h"
#include "engine/render/RenderAttributes.h"

namespace velkars {
namespace {

void SetFromText(Material& material, std::string_view name, std::string_view value) {
  if (name == "_MainTexScale") {
    material.SetTextureScale(ParseAttribute<Vec2>(Replace(value, ",", " ")));
  } else if (name.ends_with("Tex")) {
    const auto texture = ParseAttribute<TexturePtr>(value);
    // Materials scroll and tile their pictures.
    if (texture) texture->SetWrap(TextureWrap::Repeat);
    material.SetTexture(name, texture);
  } else if (const auto number = TryParseFloat(value)) {
    // A lone number is tried before a colour, so "0.5" fills all four channels with 0.5, while
    // "1,0,0" goes on to the colour parser as "1 0 0".
    material.SetFloat(name, *number);
  } else {
    material.SetColor(name, ParseAttribute<Color>(Replace(value, ",", " ")));
  }
}

struct Global {
  std::string name;
  Color value{0, 0, 0, 0};
  TexturePtr texture;
};

std::vector<Global>& Globals() {
  static std::vector<Global> globals;
  return globals;
}

std::uint64_t globalsRevision = 0;

// The pointer leads into the vector, so it holds only until the globals are next set or cleared.
const Global* FindGlobal(std::string_view name) {
  const auto found = std::ranges::find(Globals(), name, &Global::name);
  return found == Globals().end() ? nullptr : &*found;
}

// Replaces whatever had the name, of either kind: a global colour set over a global texture drops
// the texture.
void SetGlobal(Global global) {
  std::erase_if(Globals(), [&](const Global& other) { return other.name == global.name; });
  Globals().push_back(std::move(global));
  globalsRevision = Texture::NewRevision();
}

}  // namespace

void Material::SetGlobalColor(std::string_view name, Color color) { SetGlobal({std::string(name), color, nullptr}); }

void Material::SetGlobalTexture(std::string_view name, TexturePtr texture) {
  SetGlobal({std::string(name), Color::Clear(), std::move(texture)});
}

TexturePtr Material::GlobalTexture(std::string_view name) {
  const Global* global = FindGlobal(name);
  return global ? global->texture : nullptr;
}

void Material::ClearGlobals() {
  Globals().clear();
  globalsRevision = Texture::NewRevision();
}

Material::Material(std::string shader, BlendMode blend) : blend_(blend) { SetShader(std::move(shader)); }

MaterialPtr Material::Create(std::string shader, BlendMode blend) {
  return std::make_shared<Material>(std::move(shader), blend);
}

MaterialPtr Material::Parse(std::string_view description) {
  MaterialPtr material = Create();
  for (const std::string_view word : SplitAttribute(description)) {
    if (const std::size_t equals = word.find('='); equals != word.npos) {
      SetFromText(*material, word.substr(0, equals), word.substr(equals + 1));
    } else if (ToLower(word) == word) {
      // A word without capitals is read as a blend mode, so a shader can be named here only when
      // its name has a capital: "opaque" sets the blend, "Lit" the shader.
      material->SetBlend(ParseAttribute<BlendMode>(word));
    } else {
      if (!Resources::Find(fmt::format("Shaders/{}.glsl", word))) Fail("There is no shader \"{}\"", word);
      material->SetShader(std::string(word));
    }
  }
  return material;
}

const MaterialPtr& Material::Grey() {
  // One instance is shared by all callers, so a value set on it would show wherever it is used;
  // Clone it first.
  static const MaterialPtr grey = Create("Grey");
  return grey;
}

void Material::SetShader(std::string shader) {
  shader_ = std::move(shader);
  isDefaultShader_ = shader_ == "Default";
  revision_ = Texture::NewRevision();
}

std::uint64_t Material::Revision() const {
  std::uint64_t revision = revision_;
  for (const Property& property : properties_) {
    // Texture revisions are read at each call, since a texture's pixels can change without the
    // material being told.
    if (property.texture) revision = (revision ^ property.texture->Revision()) * 0x100000001B3;
  }
  if (Globals().empty()) return revision;
  revision = (revision ^ globalsRevision) * 0x100000001B3;
  for (const Global& global : Globals()) {
    if (global.texture) revision = (revision ^ global.texture->Revision()) * 0x100000001B3;
  }
  return revision;
}

const Material::Property* Material::Find(std::string_view name) const {
  const auto found = std::ranges::find(properties_, name, &Property::name);
  return found == properties_.end() ? nullptr : &*found;
}

// Setters of named values end here, so this is where the cached main texture and tint are kept in
// step with the properties.
void Material::Set(Property property) {
  std::erase_if(properties_, [&](const Property& other) { return other.name == property.name; });
  properties_.push_back(std::move(property));
  mainTexture_ = GetTexture("_MainTex");
  // The doubling makes the default tint neutral: with neither name set, 1 * 0.5 * 2 gives 1.
  tint_ = GetColor("_Color") * GetColor("_TintColor") * 2;
  revision_ = Texture::NewRevision();
}

// Counts the material's own values only; a global or a default that GetColor would return does not
// make this true.
bool Material::Has(std::string_view name) const { return Find(name); }

Color Material::GetColor(std::string_view name) const {
  if (const Property* property = Find(name)) return property->value;
  if (const Global* global = FindGlobal(name)) return global->value;
  return Color::White() * (name == "_Color" ? 1 : name == "_TintColor" ? 0.5f : 0);
}

void Material::SetColor(std::string_view name, Color color) { Set({std::string(name), color}); }

// SetFloat writes the number to all channels, so reading red gives it back.
float Material::GetFloat(std::string_view name) const { return GetColor(name).r; }

void Material::SetFloat(std::string_view name, float value) { SetColor(name, Color::White() * value); }

TexturePtr Material::GetTexture(std::string_view name) const {
  if (const Property* property = Find(name)) return property->texture;
  return GlobalTexture(name);
}

void Material::SetTexture(std::string_view name, TexturePtr texture) {
  Set({std::string(name), Color::Clear(), std::move(texture)});
}

}  // namespace velkars
