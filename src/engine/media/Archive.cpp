/*
 * Reads a container made of a header, a JSON index and the bytes of its entries. Opening checks
 * the index at once, while an entry's bytes are read and checked only when Read asks for them.
 * Nothing changes after construction and pread uses no shared file position, so threads can read
 * side by side.
 */
#include "engine/media/Archive.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include "engine/core/DamagedFiles.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace velkars {
namespace {

// "VKAR", then the index length at byte 4 and the index checksum at byte 8.
constexpr int kHeaderSize = 12;

std::uint32_t Checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

// The bytes 10 01 00 00 (hex) give 16 + 256 = 272. Without the cast to unsigned char, bytes from
// 0x80 up could turn negative.
std::uint32_t LittleEndian(std::string_view bytes, size_t start) {
  std::uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[start + i])} << (8 * i);
  return value;
}

}  // namespace

Archive::File::~File() {
  if (descriptor >= 0) close(descriptor);
}

std::shared_ptr<Archive> Archive::TryOpen(const std::string& path) {
  std::shared_ptr<Archive> archive;
  if (Files::Exists(path)) Guard("Opening " + path, [&] { archive = std::make_shared<Archive>(path); });
  return archive;
}

Archive::Archive(std::string path) : path_(std::move(path)), file_{open(path_.c_str(), O_RDONLY | O_CLOEXEC)} {
  // Outside the try, so a file that cannot be opened is not reported as damaged.
  if (file_.descriptor < 0) Fail("{} cannot be opened", path_);
  try {
    ReadIndex();
  } catch (const std::exception&) {
    DamagedFiles::Report(path_);
    throw;
  }
}

void Archive::ReadIndex() {
  const std::int64_t fileSize = lseek(file_.descriptor, 0, SEEK_END);
  const std::string header = ReadRange(0, kHeaderSize);
  if (!header.starts_with("VKAR")) Fail("{} is damaged: it is no archive", path_);

  const std::int64_t dataStart = kHeaderSize + std::int64_t{LittleEndian(header, 4)};
  // Checked before reading, so that a damaged length does not cause a huge allocation.
  if (dataStart > fileSize) Fail("{} is damaged: its index is cut short", path_);
  const std::string index = ReadRange(kHeaderSize, dataStart - kHeaderSize);
  if (Checksum(index) != LittleEndian(header, 8)) Fail("{} is damaged: its index has a wrong checksum", path_);

  Json rows = Json::Parse(index);
  for (Json& row : rows.Items()) {
    const std::int64_t offset = row.Long("offset"), size = row.Long("size"), room = fileSize - dataStart;
    // Subtracting avoids the overflow that offset + size could have. With room 100 and offset 90,
    // size 10 passes and 11 fails.
    if (offset < 0 || size < 0 || offset > room || size > room - offset) {
      Fail("{} is damaged: {} lies outside it", path_, row.Text("name"));
    }
    const auto checksum = static_cast<std::uint32_t>(row.Long("crc"));
    entries_.push_back({row.Text("name"), row.Text("type"), std::move(row), dataStart + offset, size, checksum});
  }
  // Only once entries_ is complete, because the map points at the entries and their names, which a
  // growing vector would move.
  for (const Entry& entry : entries_) byName_.emplace(entry.name, &entry);
}

const Archive::Entry* Archive::Find(std::string_view name, std::string_view type) const {
  // Equal names keep their index order, so the first fitting row wins.
  for (auto [at, end] = byName_.equal_range(name); at != end; ++at) {
    if (type.empty() || at->second->type == type) return at->second;
  }
  return nullptr;
}

std::string Archive::Read(const Entry& entry) const {
  try {
    std::string bytes = ReadRange(entry.offset, entry.size);
    if (Checksum(bytes) != entry.checksum) Fail("{} is damaged: {} has a wrong checksum", path_, entry.name);
    return bytes;
  } catch (const std::exception&) {
    DamagedFiles::Report(path_);
    throw;
  }
}

std::string Archive::ReadRange(std::int64_t offset, std::int64_t size) const {
  std::string bytes(static_cast<size_t>(size), '\0');
  for (std::int64_t done = 0; done < size;) {
    // pread may deliver less than asked, so the loop goes on from where it stopped; end of file
    // and read errors both fail.
    const ssize_t count = pread(file_.descriptor, bytes.data() + done, static_cast<size_t>(size - done), offset + done);
    if (count <= 0) Fail("{} is damaged: it is cut short", path_);
    done += count;
  }
  return bytes;
}

}  // namespace velkars
