/*
 * Turns an archive's "cue" entries into shared sound descriptions that point at the archive with
 * their audio, and marks them disposed when their bank goes.
 */
#include "engine/media/CueSheet.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/media/Archive.h"

namespace velkars {

std::shared_ptr<CueSheet> CueSheet::Load(const std::string& sheetPath, const std::string& wavePath) {
  auto sheet = std::make_shared<CueSheet>();
  const auto cues = Archive::TryOpen(sheetPath);
  const auto waves = wavePath.empty() ? cues : Archive::TryOpen(wavePath);
  if (!cues || !waves) return sheet;

  sheet->isLoaded_ = Guard(sheetPath, [&] {
    for (const Archive::Entry& entry : cues->Entries()) {
      if (entry.type != "cue") continue;
      if (!waves->Find(entry.name, "ogg")) Fail("the cue {} has no wave data", entry.name);
      const Json& about = entry.about;
      sheet->cues_[entry.name] =
          std::make_shared<Cue>(Cue{entry.name, about.Text("category"), about.Int("milliseconds"), about.Bool("loop"),
                                    about.Float("volume"), waves});
    }
  });
  // An entry that fails midway leaves the earlier ones in the map, so they go too.
  if (!sheet->isLoaded_) sheet->cues_.clear();
  return sheet;
}

CueSheet::~CueSheet() {
  // Others may still hold a cue after the map is gone, and this flag tells them that its bank has
  // ended.
  for (auto& [name, cue] : cues_) cue->isDisposed = true;
}

std::shared_ptr<Cue> CueSheet::Share(std::string_view name) const {
  const auto found = cues_.find(name);
  return found == cues_.end() ? nullptr : found->second;
}

}  // namespace velkars
