#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velkars {

class Json;

// The words that names and chat lines may not contain.
class BlockWords {
 public:
  static BlockWords& Instance();

  void InitBlockData(const Json& words);
  // True when the text holds none of them.
  bool Check(std::string_view text) const;
  // Masks each with "*". Of words that begin alike, the shortest counts.
  std::string CheckAndReplace(std::string_view text) const;

 private:
  const std::string* WordAtStart(std::string_view text) const;

  std::unordered_map<char32_t, std::vector<std::string>> BlockDic;  // By first character, shortest first.
};

}  // namespace velkars
