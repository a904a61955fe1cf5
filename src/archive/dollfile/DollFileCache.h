#pragma once

#include <string>
#include <vector>

namespace velkars {

// The arms of the static data by nationality, read after each login, and the list that the filters let through.
class DollFileCache {
 public:
  static constexpr int count = 5;

  static DollFileCache& Instance();

  void ReadData();
  // The arms of the nationalities whose character in `nationSort` is "1", by arms number.
  const std::vector<std::string>& GetSortedDolls(const std::string& nationSort);

 private:
  std::vector<std::vector<std::string>> _sortedArmsList;
  std::vector<std::string> _cachelist;
};

}  // namespace velkars
