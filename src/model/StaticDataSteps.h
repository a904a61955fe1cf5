#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velkars {

class Json;

// The packed data files of one folder. Every failure is thrown with the file's name in front.
class DataFiles {
 public:
  using Reader = std::function<void(const Json&)>;

  explicit DataFiles(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }
  void Read(const std::string& name, const Reader& reader) const;
  // False, with the reader not called, when the file is missing or empty.
  bool ReadOptional(const std::string& name, const Reader& reader) const;
  // For a large table: its rows are read one at a time as the file is inflated, so that neither its text nor its
  // whole tree is ever held. `begin` comes before the first row, and `end` after the last. A failure names the row,
  // and leaves the rows read before it.
  void ReadRows(const std::string& name, const std::function<void()>& begin, const Reader& row,
                const std::function<void()>& end) const;

 private:
  std::string folder_;
};

// One frame's share of loading. `read` is null where the model has nothing to do.
struct StaticDataStep {
  std::optional<float> progress;
  void (*read)(const DataFiles&);
};

// The steps at which the layers above add work of their own.
inline constexpr size_t kTopBarStep = 30;
inline constexpr size_t kThemePackStep = 31;
inline constexpr size_t kLastDataStep = 47;

// Steps 0 to kLastDataStep. The order matters: later readers look up what earlier ones stored.
std::span<const StaticDataStep> StaticDataSteps();
// Runs every step at once.
void LoadStaticData(const std::string& folder);

}  // namespace velkars
