#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/media/Bundle.h"

namespace velkars {

// The resources built into the app, by path without extension: "Prefabs/Common/CostRow", "Kit/Panel" (from Art/).
// What is loaded here stays loaded.
class Resources {
 public:
  // While it lives, loads look in the bundle first. That is how a downloaded template finds the art beside it.
  class Scope {
   public:
    explicit Scope(Bundle* bundle);
    Scope(const Scope&) = delete;
    ~Scope();

   private:
    Bundle* outer_;
  };

  // `folder` is one of the packer's outputs. Later roots win; adding one twice is harmless. Throws if it is not packed.
  static void AddRoot(const std::string& folder);
  static void ClearRoots();

  // Null when there is no such asset.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), path));
  }
  // Everything under the folder or symbol sheet `path`, in name order.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : List(std::string(path) + "/")) {
      if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  // Forgets the pictures that nothing else holds, which the next use loads again: the app's own files stay open.
  static void ReleaseUnheld();

  // Undecoded files. Here `path` may carry its extension.
  static std::optional<AssetFile> Find(std::string_view path);
  // Throws when the file is missing.
  static std::string ReadText(std::string_view path);
  // The sorted paths that start with `prefix`; of one type ("xml", "sprite") if given.
  static std::vector<std::string> List(std::string_view prefix, std::string_view type = {});

  // The folder of the loose files packaged with the app.
  static std::string PackagedFolder();

 private:
  static std::shared_ptr<void> Load(std::type_index type, std::string_view path);
};

}  // namespace velkars
