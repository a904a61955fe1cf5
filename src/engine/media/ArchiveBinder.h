#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/media/AsyncResult.h"

namespace velkars {

class Archive;

// The movie archives in which players look for their files.
class ArchiveBinder {
 public:
  using BindId = std::uint32_t;

  // The archive is bound when the result is read. That is 0 for a missing file, and for a damaged one (which is
  // logged).
  AsyncResult<BindId> BindAsync(const std::string& path);
  // Movies that are already set on a player go on.
  void Unbind(BindId id);

  // The most recently bound archive that has the movie, or null.
  std::shared_ptr<Archive> FindArchiveWith(std::string_view movie) const;

 private:
  struct Bindings {
    std::map<BindId, std::shared_ptr<Archive>, std::greater<>> archives;
    BindId lastId = 0;
  };

  std::shared_ptr<Bindings> bindings_ = std::make_shared<Bindings>();
};

}  // namespace velkars
