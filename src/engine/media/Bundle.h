#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/media/AsyncResult.h"

namespace velkars {

class Archive;
class Bundle;
struct Sprite;

// One packed file. `type` is its source's extension ("xml", "json"), or "sprite" or "skeleton".
struct AssetFile {
  std::string name;
  std::string type;
  std::string source;  // Where a template was written, for error messages.
  std::string bytes;
};

// Any "txt" or "json" file, undecoded.
struct TextAsset {
  std::string name;
  std::string text;
};

// Teaches bundles to load files of `type` as T. Define one at namespace scope beside T; a decoder throws on bad input.
class AssetDecoder {
 public:
  using Function = std::function<std::shared_ptr<void>(const AssetFile&, Bundle&)>;

  template <class T>
  static AssetDecoder Of(std::string type, std::function<std::shared_ptr<T>(const AssetFile&, Bundle&)> decode) {
    return {typeid(T), std::move(type), [decode](const AssetFile& file, Bundle& bundle) -> std::shared_ptr<void> {
              return std::const_pointer_cast<std::remove_const_t<T>>(decode(file, bundle));
            }};
  }

 private:
  AssetDecoder(std::type_index result, std::string type, Function decode);
};

// A file of assets, closed when its last holder lets go. Loaded assets outlive it, and are shared while anyone holds
// them. A missing file or asset gives null; a corrupt one logs an error and gives null.
class Bundle : public std::enable_shared_from_this<Bundle> {
 public:
  static std::shared_ptr<Bundle> Open(const std::string& path);
  static AsyncResult<std::shared_ptr<Bundle>> OpenAsync(const std::string& path);

  explicit Bundle(std::shared_ptr<Archive> archive);
  ~Bundle();

  // T is Sprite, Texture, TextAsset, AssetFile, SkeletonData or any type with a decoder.
  template <class T>
  std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(Load(typeid(T), name));
  }
  // The parts of the multi-part asset `group`.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadSubAssets(std::string_view group) {
    return LoadEach<T>(Names(typeid(T), group));
  }
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll() {
    return LoadEach<T>(Names(typeid(T)));
  }
  template <class T>
  AsyncResult<std::shared_ptr<T>> LoadAsync(std::string name) {
    return {Prefetch(name), [self = shared_from_this(), name] { return self->Load<T>(name); }};
  }
  template <class T>
  AsyncResult<std::vector<std::shared_ptr<T>>> LoadSubAssetsAsync(std::string group) {
    return {Prefetch(group), [self = shared_from_this(), group] { return self->LoadSubAssets<T>(group); }};
  }

  // The same for callers that choose the type at run time.
  std::shared_ptr<void> Load(std::type_index type, std::string_view name);
  bool Contains(std::type_index type, std::string_view name) const;
  std::vector<std::string> Names(std::type_index type, std::string_view group = {}) const;

  // For decoders: a picture that belongs to another asset. Throws when it is missing or damaged.
  std::shared_ptr<Sprite> LoadPart(std::string_view name);
  // Lets go of the pages that no loaded picture holds, which it otherwise keeps until it closes.
  void ReleaseUnheldPages();
  const Archive& Contents() const { return *archive_; }

 private:
  struct Loaded;

  // Starts decoding the pictures of an asset or a group.
  AsyncWork Prefetch(std::string_view name);

  template <class T>
  std::vector<std::shared_ptr<T>> LoadEach(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : names) {
      if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  std::shared_ptr<Archive> archive_;
  std::unique_ptr<Loaded> loaded_;
};

}  // namespace velkars
