#pragma once

#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Routine.h"

namespace velkars {

class Bundle;

// Loaded assets by name. With a limit, storing drops the oldest so that fewer than that many remain.
class AssetCache {
 public:
  explicit AssetCache(size_t limit = 0) : limit_(limit) {}

  std::shared_ptr<void> Find(std::type_index type, std::string_view name) const;
  void BufferAdd(std::type_index type, std::string_view name, std::shared_ptr<void> asset);
  void Clear() { assets_.clear(); }
  // Forgets the assets that nothing but the cache holds: those that no screen shows.
  void ReleaseUnheld();
  size_t Size() const { return assets_.size(); }

 private:
  size_t limit_;
  OrderedMap<std::string, std::shared_ptr<void>> assets_;
};

// One queued load.
struct GetResourceInfo {
  std::type_index LoadType;
  std::string BundleName;
  std::string GetResID;
  std::string GetSubAssets;  // The multi-part asset that holds it, whose other parts are cached with it.
  AssetCache* Buffer = nullptr;
  bool isAsync = true;
  std::function<void(std::shared_ptr<void>)> CallBack;  // Gets none when the load fails.
  std::any receiver;
};

// Opens bundles on demand, closes them when idle, and runs queued loads one at a time.
class AssetLoader : public Object {
 public:
  static constexpr float UndleTime = 2;

  std::shared_ptr<Bundle> GetBundle(const std::string& name);
  std::shared_ptr<void> Load(std::type_index type, const std::string& name, const std::string& bundle,
                             AssetCache* cache = nullptr);
  // Every asset of the type, or with a group every part of that multi-part asset.
  void LoadAllAsset(std::type_index type, const std::string& bundle, AssetCache& cache, std::string_view group = {});

  void Enqueue(GetResourceInfo request);
  // Drops the waiting requests whose receiver passes the test, and the answer of the running one.
  void Cancel(const std::function<bool(const std::any& receiver)>& matches);
  void CloseIdleBundles(float elapsedSeconds);

 private:
  Routine RunLoadQueue();

  OrderedMap<std::string, std::shared_ptr<Bundle>> bundleList_;
  std::deque<GetResourceInfo> getList_;
  std::optional<GetResourceInfo> running_;
  float idleSeconds_ = 0;
  bool isLoad_ = false;
};

}  // namespace velkars
