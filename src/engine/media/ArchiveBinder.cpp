/*
 * Opens movie archives on a worker but adds them to the bindings only when the result is read, so
 * the worker never touches the map.
 */
#include "engine/media/ArchiveBinder.h"

#include "engine/media/Archive.h"

namespace velkars {

AsyncResult<ArchiveBinder::BindId> ArchiveBinder::BindAsync(const std::string& path) {
  auto archive = std::make_shared<std::shared_ptr<Archive>>();
  return {AsyncWork([=] { *archive = Archive::TryOpen(path); }), [archive, bindings = bindings_]() -> BindId {
            if (!*archive) return 0;
            // Ids start at 1, which leaves 0 for failure. The map sorts them downwards, so
            // FindArchiveWith meets the newest first.
            bindings->archives[++bindings->lastId] = *archive;
            return bindings->lastId;
          }};
}

void ArchiveBinder::Unbind(BindId id) { bindings_->archives.erase(id); }

std::shared_ptr<Archive> ArchiveBinder::FindArchiveWith(std::string_view movie) const {
  for (const auto& [id, archive] : bindings_->archives) {
    if (archive->Find(movie, "webm")) return archive;
  }
  return nullptr;
}

}  // namespace velkars
