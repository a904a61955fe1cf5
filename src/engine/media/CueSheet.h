#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace velkars {

class Archive;
struct Wave;

// A named sound.
struct Cue {
  std::string name;
  std::string category;
  int lengthMilliseconds = 0;
  bool loop = false;
  float volume = 1;

  std::shared_ptr<Archive> waves;  // Holds an "ogg" entry of the cue's name.
  std::shared_ptr<Wave> wave;      // The mixer's copy, made at the first play.
  bool isDisposed = false;
  bool isBroken = false;  // Its wave could not be read or decoded; that was logged once.
};

// A bank of cues. Destroying it ends their playbacks.
class CueSheet {
 public:
  // Never null: a missing or corrupt file gives a sheet without cues, and only a corrupt one logs an error.
  static std::shared_ptr<CueSheet> Load(const std::string& sheetPath, const std::string& wavePath = {});
  ~CueSheet();

  bool IsLoaded() const { return isLoaded_; }
  bool Has(std::string_view name) const { return cues_.contains(name); }
  const Cue* Find(std::string_view name) const { return Share(name).get(); }
  std::shared_ptr<Cue> Share(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<Cue>, std::less<>> cues_;
  bool isLoaded_ = false;
};

using CueSheetPtr = std::shared_ptr<CueSheet>;

}  // namespace velkars
