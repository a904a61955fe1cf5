/*
 * Answers asset requests from a list of packed bundles, searched newest first, and keeps what it
 * has loaded in a cache by type and path. A load asks the scoped bundle first, then the cache,
 * then the roots. Undecoded reads and listings go straight to the roots and use neither scope nor
 * cache. The library and the scope are plain globals without a lock.
 */
#include "engine/media/Resources.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/media/Archive.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace velkars {
namespace {

struct Library {
  std::vector<std::shared_ptr<Bundle>> roots;  // Newest first.
  std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> loaded;
};

// Never destroyed: its textures must not be released after the renderer has gone.
Library& TheLibrary() {
  static auto* library = new Library;
  return *library;
}

Bundle* scopedBundle = nullptr;

// "Kit/Panel.png" is tried as name "Kit/Panel" with type "png", then as a whole name. The second
// try also serves names that contain a dot themselves.
const Archive::Entry* FindWithOrWithoutExtension(const Archive& archive, std::string_view path) {
  const size_t dot = path.rfind('.');
  const Archive::Entry* entry = dot == path.npos ? nullptr : archive.Find(path.substr(0, dot), path.substr(dot + 1));
  return entry ? entry : archive.Find(path);
}

}  // namespace

// Scopes nest by remembering the outer bundle, so they must end in reverse order. The pointer does
// not own the bundle, which has to outlive the scope.
Resources::Scope::Scope(Bundle* bundle) : outer_(std::exchange(scopedBundle, bundle)) {}

Resources::Scope::~Scope() { scopedBundle = outer_; }

void Resources::AddRoot(const std::string& folder) {
  auto& [roots, loaded] = TheLibrary();
  const std::string path = Files::Join(folder, "Resources.bundle");
  if (std::ranges::any_of(roots, [&](const auto& root) { return root->Contents().Path() == path; })) return;
  roots.insert(roots.begin(), std::make_shared<Bundle>(std::make_shared<Archive>(path)));
  // An asset cached from an older root would otherwise keep hiding the new root's asset of the
  // same path.
  loaded.clear();
}

void Resources::ClearRoots() { TheLibrary() = {}; }

std::shared_ptr<void> Resources::Load(std::type_index type, std::string_view path) {
  // This result stays out of the cache, or the bundle's asset would answer for the same path after
  // the scope has ended.
  if (auto asset = scopedBundle ? scopedBundle->Load(type, path) : nullptr) return asset;
  auto& loaded = TheLibrary().loaded[type];
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  for (const auto& root : TheLibrary().roots) {
    // Only hits are cached; a path that no root has is searched for again at each call.
    if (auto asset = root->Load(type, path)) return loaded[std::string(path)] = std::move(asset);
  }
  return nullptr;
}

void Resources::ReleaseUnheld() {
  auto& [roots, loaded] = TheLibrary();
  for (const std::type_index type : {std::type_index(typeid(Sprite)), std::type_index(typeid(Texture))}) {
    // A count of 1 means that this map is the only holder.
    std::erase_if(loaded[type], [](const auto& entry) { return entry.second.use_count() == 1; });
  }
  // After the sprites, which hold their pages.
  for (const auto& root : roots) root->ReleaseUnheldPages();
}

std::optional<AssetFile> Resources::Find(std::string_view path) {
  for (const auto& root : TheLibrary().roots) {
    if (const Archive::Entry* entry = FindWithOrWithoutExtension(root->Contents(), path)) {
      return AssetFile{entry->name, entry->type, entry->about.TextOr("source"), root->Contents().Read(*entry)};
    }
  }
  return std::nullopt;
}

std::string Resources::ReadText(std::string_view path) {
  auto file = Find(path);
  if (!file) Fail("There is no built-in resource \"{}\"", path);
  return std::move(file->bytes);
}

std::vector<std::string> Resources::List(std::string_view prefix, std::string_view type) {
  std::set<std::string> paths;
  for (const auto& root : TheLibrary().roots) {
    for (const Archive::Entry& entry : root->Contents().Entries()) {
      // Without a type, pages and parts are left out; they are listed only when asked for by type.
      // The set merges a name found in several roots.
      const bool isOfType = type.empty() ? entry.type != "page" && entry.type != "part" : entry.type == type;
      if (isOfType && entry.name.starts_with(prefix)) paths.insert(entry.name);
    }
  }
  return {paths.begin(), paths.end()};
}

std::string Resources::PackagedFolder() {
  for (const auto& root : TheLibrary().roots) {
    // The folder lies beside the bundle: "app/Resources.bundle" leads to "app/Packaged". The
    // newest root that has one wins.
    const std::string folder = Files::Join(Files::Parent(root->Contents().Path()), "Packaged");
    if (Files::IsDirectory(folder)) return folder;
  }
  Fail("The app has no packaged files");
}

}  // namespace velkars
