/*
 * Builds archives with chosen faults for the media tests. SpoiltCopy reads a fixture entry by
 * entry, lets the caller alter those of one type and packs them all anew through ArchiveBytes. The
 * index checksum is computed afresh, so the fault lies in an entry or its row and not in the
 * header.
 */
#pragma once

#include <zlib.h>

#include <string>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/media/Archive.h"
#include "tests/support/TestPaths.h"

namespace velkars {

inline std::string FixturePath(const std::string& name) { return PackPath("fixtures/" + name); }

inline std::uint32_t Crc(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The index starts at byte 12, after the mark and two 32-bit words in the machine's byte order.
// Row offsets count from the end of the index.
inline std::string ArchiveBytes(const Json& rows, const std::string& data) {
  const std::string index = rows.Dump();
  const std::uint32_t header[] = {static_cast<std::uint32_t>(index.size()), Crc(index)};
  return "VKAR" + std::string(reinterpret_cast<const char*>(header), sizeof header) + index + data;
}

// Stale keeps the row's old crc, which still fits the entries that were not spoilt.
enum class Checksums { Stale, Valid };

// A copy of a fixture whose entries of one type have gone through `spoil`. Valid checksums let them reach the decoder.
template <class Spoil>
std::string SpoiltCopy(const TemporaryDirectory& folder, const std::string& name, std::string_view type,
                       Checksums checksums, Spoil spoil) {
  const Archive original(FixturePath(name));
  Json rows = Json::Array();
  std::string data;
  for (const Archive::Entry& entry : original.Entries()) {
    std::string bytes = original.Read(entry);
    if (entry.type == type) spoil(bytes);
    Json& row = rows.Append(entry.about);
    // Taken before the bytes are appended: entries of 10 and 7 bytes get offsets 0 and 10.
    row["offset"] = data.size();
    row["size"] = bytes.size();
    if (checksums == Checksums::Valid) row["crc"] = Crc(bytes);
    data += bytes;
  }
  Files::WriteAtomically(folder / name, ArchiveBytes(rows, data));
  return folder / name;
}

inline void Scramble(std::string& bytes) {
  for (char& byte : bytes) byte ^= 0x5a;
}

}  // namespace velkars
