#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velkars {

// One entry of a file list. In the "Version" entry, Md5 is the resource version and type the app version.
struct GameResInfo {
  int64_t Size() const;

  std::string Name, Url, Md5;
  std::string type;  // The size in bytes.
};

// A parsed file list.
struct ResInfoData {
  // Skips, with a logged error, entries that would name a path outside the data folder. Throws on a malformed size
  // or version.
  static ResInfoData Parse(std::string_view text);

  std::optional<GameResInfo> VersionData;
  std::map<std::string, GameResInfo> ResData;
};

// One installed file.
struct ProofInfo {
  std::string Name, Md5;
};

using ProofList = std::map<std::string, ProofInfo>;

// Empty when the text cannot be read.
ProofList ReadProofInfoStr(std::string_view text);
std::string ProofListText(const ProofList& proofs);

// A whole download, what is left of it in whole units, and what is done so far.
std::string TotalSizeText(double bytes);
std::string RemainingSizeText(int64_t bytes);
std::string DoneSizeText(float bytes);

}  // namespace velkars
