#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace velkars {

// The container behind bundles, cue sheets and movie archives. Names are only keys, never paths on disk. It keeps its
// file open, so the updater may replace that meanwhile, and any thread may read from it.
class Archive {
 public:
  struct Entry {
    std::string name;
    std::string type;
    Json about;
    std::int64_t offset = 0;
    std::int64_t size = 0;
    std::uint32_t checksum = 0;
  };

  // Null when the file is missing; null and a logged error when it is damaged. Damage is also reported.
  static std::shared_ptr<Archive> TryOpen(const std::string& path);
  // Throws in both cases.
  explicit Archive(std::string path);
  Archive(const Archive&) = delete;
  Archive& operator=(const Archive&) = delete;

  const std::string& Path() const { return path_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  // Of any type unless one is given.
  const Entry* Find(std::string_view name, std::string_view type = {}) const;
  // Throws when the bytes are damaged.
  std::string Read(const Entry& entry) const;

 private:
  struct File {
    ~File();
    int descriptor = -1;
  };

  void ReadIndex();
  std::string ReadRange(std::int64_t offset, std::int64_t size) const;

  std::string path_;
  File file_;
  std::vector<Entry> entries_;
  std::multimap<std::string_view, const Entry*> byName_;
};

}  // namespace velkars
