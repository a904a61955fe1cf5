/*
 * Converts between the update's text lists and their typed forms, and words byte counts for
 * display. A file list is split into entries at '#' and into fields at ','; the proof list of
 * installed files is JSON, written by ProofListText and read back by ReadProofInfoStr.
 */
#include "resources/update/ResInfo.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf8.h"

namespace velkars {
namespace {

constexpr int64_t kKilobyte = 1024;
constexpr int64_t kMegabyte = kKilobyte * kKilobyte;

std::string InUnit(double bytes, int64_t unit) {
  return FormatNumber(bytes / unit, "0.0") + (unit == kMegabyte ? "MB" : unit == kKilobyte ? "KB" : "B");
}

}  // namespace

// Meant for entries of `ResData`, whose `type` Parse has checked to be a size.
int64_t GameResInfo::Size() const { return ParseLong(type); }

ResInfoData ResInfoData::Parse(std::string_view text) {
  ResInfoData list;
  for (const std::string& entry : Split(RemoveChars(Utf8::WithoutByteOrderMark(text), " \r\n"), '#')) {
    const std::vector<std::string> fields = Split(entry, ',');
    // Also drops the empty piece after a closing '#'.
    if (fields.size() < 4) continue;
    const GameResInfo file{fields[0], fields[1], fields[2], fields[3]};
    if (file.Name == "Version") {
      const std::vector<std::string> versions = Split(file.type, '|');
      if (versions.size() < 2) Fail("The file list's version is not two versions");
      // A `type` of "1.0|2.3" puts 2.3, the resource version, into Md5 and 1.0, the app version,
      // into `type`.
      list.VersionData = {file.Name, file.Url, versions[1], versions[0]};
    } else if (!Files::IsPlainName(file.Name) || !Files::IsPlainName("_" + file.Md5)) {
      Log::Error("The file list's entry \"{}\" would leave the data folder", file.Name);
    } else if (TryParseLong(file.type).value_or(-1) < 0) {
      Fail("The file list gives no size for {}", file.Name);
    } else {
      // The later of two entries with one name wins.
      list.ResData[file.Name] = file;
    }
  }
  return list;
}

// One unreadable row empties the whole result, never leaving a partial list.
ProofList ReadProofInfoStr(std::string_view text) {
  try {
    const Json rows = Json::Parse(text);
    ProofList proofs;
    for (const Json& row : rows.Items()) proofs.insert({row.Text("Name"), {row.Text("Name"), row.Text("Md5")}});
    return proofs;
  } catch (const std::exception&) {
    return {};
  }
}

std::string ProofListText(const ProofList& proofs) {
  Json rows = Json::Array();
  for (const auto& [name, proof] : proofs) rows.Append(Json::Object({{"Name", proof.Name}, {"Md5", proof.Md5}}));
  return rows.Dump();
}

std::string TotalSizeText(double bytes) {
  if (bytes < kKilobyte) return fmt::format("{:.0f}B", bytes);
  return InUnit(bytes, bytes < kMegabyte ? kKilobyte : kMegabyte);
}

// Rounds down to the whole unit first: 1536 bytes become 1024 and read "1.0KB", where
// TotalSizeText gives "1.5KB".
std::string RemainingSizeText(int64_t bytes) {
  const int64_t unit = bytes < kKilobyte ? 1 : bytes < kMegabyte ? kKilobyte : kMegabyte;
  return TotalSizeText(static_cast<double>(bytes - bytes % unit));
}

// A unit begins just above its size here, so exactly 1024 bytes read "1024.0B".
std::string DoneSizeText(float bytes) {
  return InUnit(bytes, bytes > kMegabyte ? kMegabyte : bytes > kKilobyte ? kKilobyte : 1);
}

}  // namespace velkars
