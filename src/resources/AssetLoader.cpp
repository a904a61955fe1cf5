/*
 * Finds named assets in bundle files under persistent storage, keeping open bundles and loaded
 * assets for reuse. A direct load asks the caller's cache, then the bundle, and stores what it
 * found. Queued loads run in arrival order in one coroutine, which may first open the bundle
 * without blocking and then takes the same direct path. Both paths share the open bundles, which
 * are dropped together after a spell without requests.
 */
#include "resources/AssetLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/device/Storage.h"
#include "engine/media/Bundle.h"

namespace velkars {

namespace {

// Assets of different types may share a name.
std::string CacheKey(std::type_index type, std::string_view name) { return fmt::format("{}:{}", type.name(), name); }

}  // namespace

std::shared_ptr<void> AssetCache::Find(std::type_index type, std::string_view name) const {
  return assets_.ValueOr(CacheKey(type, name));
}

void AssetCache::BufferAdd(std::type_index type, std::string_view name, std::shared_ptr<void> asset) {
  if (!asset) return;
  const std::string key = CacheKey(type, name);
  // Erasing first moves a re-stored asset to the back, so entry 0 is the one stored longest ago.
  // Find does not change this order.
  if (limit_) assets_.erase(key);
  assets_.Set(key, std::move(asset));
  // With a limit of 25, storing the 25th asset drops the oldest and leaves 24.
  if (limit_ && assets_.size() >= limit_) assets_.erase(std::string(assets_.EntryAt(0).first));
}

void AssetCache::ReleaseUnheld() {
  OrderedMap<std::string, std::shared_ptr<void>> held;
  for (const auto& [key, asset] : assets_) {
    // A count of 1 is the cache's own pointer; the loop binds by reference so as not to raise it.
    if (asset.use_count() > 1) held.Add(key, asset);
  }
  assets_ = std::move(held);
}

std::shared_ptr<Bundle> AssetLoader::GetBundle(const std::string& name) {
  idleSeconds_ = 0;
  if (const auto* open = bundleList_.Find(name)) return *open;
  // Some bundle names come from data.
  auto bundle = Files::IsPlainName(name) ? Bundle::Open(Storage::PersistentPath(name)) : nullptr;
  if (bundle) return bundleList_.Add(name, bundle);
  Log::Debug("{}加载失败!", name);
  return nullptr;
}

std::shared_ptr<void> AssetLoader::Load(std::type_index type, const std::string& name, const std::string& bundle,
                                        AssetCache* cache) {
  if (auto cached = cache ? cache->Find(type, name) : nullptr) return cached;
  const auto open = GetBundle(bundle);
  auto asset = open ? open->Load(type, name) : nullptr;
  if (cache) cache->BufferAdd(type, name, asset);
  return asset;
}

void AssetLoader::LoadAllAsset(std::type_index type, const std::string& bundle, AssetCache& cache,
                               std::string_view group) {
  const auto open = GetBundle(bundle);
  if (!open) return;
  for (const std::string& name : open->Names(type, group)) cache.BufferAdd(type, name, open->Load(type, name));
}

void AssetLoader::Enqueue(GetResourceInfo request) {
  getList_.push_back(std::move(request));
  if (!isLoad_) Routines::Start(this, RunLoadQueue());
}

void AssetLoader::Cancel(const std::function<bool(const std::any&)>& matches) {
  std::erase_if(getList_, [&](const GetResourceInfo& request) { return matches(request.receiver); });
  // The coroutine still needs the running request, so it finishes and fills the cache, but answers
  // nobody.
  if (running_ && matches(running_->receiver)) running_->CallBack = nullptr;
}

Routine AssetLoader::RunLoadQueue() {
  isLoad_ = true;
  while (!getList_.empty()) {
    running_ = std::move(getList_.front());
    getList_.pop_front();
    const std::string& name = running_->BundleName;
    // If this opening fails, Load below tries once more through GetBundle.
    if (running_->isAsync && !bundleList_.contains(name) && Files::IsPlainName(name)) {
      auto opening = Bundle::OpenAsync(Storage::PersistentPath(name));
      co_await Until([&] { return opening.IsDone(); });
      if (opening.Result()) bundleList_.Set(name, opening.Result());
    }
    // Taken out before the callback runs, so a Cancel made there cannot touch it. `name` refers
    // into running_ and must not be used from here on.
    const GetResourceInfo request = *std::exchange(running_, std::nullopt);
    Guard("asset load", [&] {
      // A group needs a Buffer, which is dereferenced here; Load then finds the wanted part in it.
      if (!request.GetSubAssets.empty()) {
        LoadAllAsset(request.LoadType, request.BundleName, *request.Buffer, request.GetSubAssets);
      }
      auto asset = Load(request.LoadType, request.GetResID, request.BundleName, request.Buffer);
      if (request.CallBack) request.CallBack(std::move(asset));
    });
  }
  isLoad_ = false;
}

void AssetLoader::CloseIdleBundles(float elapsedSeconds) {
  if (isLoad_ || bundleList_.empty()) return;
  idleSeconds_ += elapsedSeconds;
  if (idleSeconds_ >= UndleTime) bundleList_.clear();
}

}  // namespace velkars
