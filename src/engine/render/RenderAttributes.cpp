/*
 * Turns attribute text into render objects. Pictures are loaded by path and a missing one fails
 * with its name, while "target" texts go to a table that lets separate attributes draw into and
 * show the same texture.
 */
#include "engine/render/RenderAttributes.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/media/Resources.h"

namespace velkars {
namespace {

template <class T>
std::shared_ptr<T> LoadPicture(std::string_view path) {
  if (path.empty()) return nullptr;
  auto picture = Resources::Load<T>(path);
  if (!picture) Fail("There is no picture \"{}\"", path);
  return picture;
}

TexturePtr SharedTarget(const std::string& name, int width, int height) {
  static std::map<std::string, std::weak_ptr<Texture>> targets;
  // The size is part of the key, so "target Map 256 256" and "target Map 512 512" are two textures
  // despite the shared name.
  auto& slot = targets[fmt::format("{} {} {}", name, width, height)];
  TexturePtr target = slot.lock();
  // The table holds weak pointers, so a target lives only as long as its users; asking again after
  // the last one is gone makes a new one.
  if (!target) slot = target = Texture::CreateRenderTarget(width, height, name);
  return target;
}

}  // namespace

SpritePtr AttributeParser<SpritePtr>::Parse(std::string_view text) { return LoadPicture<Sprite>(text); }

TexturePtr AttributeParser<TexturePtr>::Parse(std::string_view text) {
  if (!text.starts_with("target ")) return LoadPicture<Texture>(text);
  const auto words = SplitAttribute(text);
  // The word "target" counts as one of the four.
  if (words.size() != 4) Fail("\"{}\" is not \"target NAME WIDTH HEIGHT\"", text);
  return SharedTarget(std::string(words[1]), ParseAttribute<int>(words[2]), ParseAttribute<int>(words[3]));
}

MaterialPtr AttributeParser<MaterialPtr>::Parse(std::string_view text) {
  return text.empty() ? nullptr : Material::Parse(text);
}

BlendMode AttributeParser<BlendMode>::Parse(std::string_view text) {
  using enum BlendMode;
  return ParseChoice<BlendMode>(
      text, {{"alpha", Alpha}, {"additive", Additive}, {"multiply", Multiply}, {"screen", Screen}, {"opaque", Opaque}});
}

Rect AttributeParser<Rect>::Parse(std::string_view text) {
  const auto numbers = ParseAttribute<std::vector<float>>(text);
  if (numbers.size() != 4) Fail("\"{}\" is not \"x y width height\"", text);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace velkars
