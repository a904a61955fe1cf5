/*
 * Unpacks Base64 and gzip text, and writes files and archives to disk. Reading has two paths that
 * must give the same text: UnZip cleans the whole text at once, while ReadOptionalFileInPieces
 * passes inflated pieces through TextPieces. Both drop a leading byte order mark before decoding,
 * the same mark that SaveStringToFile puts in front of its contents.
 */
#include "model/FileTool.h"

#include <filesystem>

#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace velkars {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kWhiteSpace[] = " \t\r\n\v\f";

// Judges the name alone, without touching the disk. Normalising gathers any surplus ".." at the
// front, so looking at the first part is enough: "a/../b" becomes "b" and passes, "a/../../b"
// becomes "../b" and doesn't.
bool StaysInside(const std::string& entryName) {
  const auto path = std::filesystem::path(entryName).lexically_normal();
  return !path.empty() && path.is_relative() && *path.begin() != "..";
}

std::string_view WithoutMark(std::string_view value) {
  if (value.starts_with(kByteOrderMark)) value.remove_prefix(kByteOrderMark.size());
  return value;
}

// Does to pieces of text what UnZip does to the whole: marks become spaces and white space at either end goes. What
// may yet turn out to be a mark, or white space at the end, waits for the next piece.
class TextPieces {
 public:
  // Only a reference to the function is kept, so it must outlive this object.
  explicit TextPieces(const std::function<void(std::string_view)>& take) : take_(take) {}

  void Add(std::string_view piece) {
    held_.append(piece);
    // Counts the bytes at the end that could begin a mark split between pieces: two for EF BB, one
    // for EF alone.
    size_t open = held_.ends_with(kByteOrderMark.substr(0, 2)) ? 2 : held_.ends_with(kByteOrderMark[0]) ? 1 : 0;
    Replace(held_.size() - open);
    // The size is read again because Replace may have shortened the text; `open` still fits, as it
    // counts from the end.
    Hand(held_.size() - open);
  }
  void Finish() {
    // No more bytes can complete a mark, so a partial one is now handed on as text. White space
    // still held afterwards is dropped.
    Replace(held_.size());
    Hand(held_.size());
  }

 private:
  void Replace(size_t end) {
    for (size_t at = held_.find(kByteOrderMark); at < end; at = held_.find(kByteOrderMark, at)) {
      held_.replace(at, kByteOrderMark.size(), " ");
      // Three bytes became one, so the limit moves back by two to stay at the same place in the
      // text.
      end -= kByteOrderMark.size() - 1;
    }
  }
  // Hands on the held text up to `end`, but for white space at its end.
  void Hand(size_t end) {
    const size_t last = held_.find_last_not_of(kWhiteSpace, end == 0 ? 0 : end - 1);
    // The second test matters when `end` is 0: the search still looks at the first byte, which may
    // be the start of a mark.
    if (last == std::string::npos || last >= end) return;
    // White space is skipped only before the first text. Pieces " a " and "b " hand on "a", then "
    // b", and the last space is never sent.
    const size_t first = started_ ? 0 : held_.find_first_not_of(kWhiteSpace);
    started_ = true;
    take_(std::string_view(held_).substr(first, last + 1 - first));
    held_.erase(0, last + 1);
  }

  const std::function<void(std::string_view)>& take_;
  std::string held_;
  bool started_ = false;
};

// The stored text as it is on disk; a file that cannot be read is logged and reads as empty.
std::string ReadPacked(const std::string& path) {
  try {
    return Files::Read(path);
  } catch (const std::exception& exception) {
    Log::Error("文件异常,{}", exception.what());
    return {};
  }
}

}  // namespace

std::string FileTool::ReadStringFromFile(const std::string& path) {
  if (!Files::Exists(path)) Log::Error("找不到文件,Path={}", path);
  return ReadOptionalFile(path);
}

std::string FileTool::ReadOptionalFile(const std::string& path) {
  if (!Files::Exists(path)) return kNoFile;
  return UnZip(ReadPacked(path));
}

bool FileTool::ReadOptionalFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take) {
  if (!Files::Exists(path)) return false;
  const std::string packed = ReadPacked(path);
  const std::string_view value = WithoutMark(packed);
  // An unreadable file also ends up here: it counts as present, but `take` is not called.
  if (value.empty()) return true;
  TextPieces pieces(take);
  GunzipInPieces(Crypto::Base64Decode(value), [&](std::string_view piece) { pieces.Add(piece); });
  pieces.Finish();
  return true;
}

std::string FileTool::UnZip(std::string_view value) {
  value = WithoutMark(value);
  if (value.empty()) return {};
  std::string text = Gunzip(Crypto::Base64Decode(value));
  if (Contains(text, kByteOrderMark)) text = Replace(text, kByteOrderMark, " ");
  // For text that is all white space the search gives npos, and npos + 1 wraps to 0, so everything
  // is erased. Marks were replaced beforehand so that those at either end are trimmed too.
  text.erase(text.find_last_not_of(kWhiteSpace) + 1);
  text.erase(0, text.find_first_not_of(kWhiteSpace));
  return text;
}

bool FileTool::SaveStringToFile(const std::string& path, std::string_view contents) {
  try {
    Files::WriteAtomically(path, std::string(kByteOrderMark).append(contents));
    return true;
  } catch (const std::exception& exception) {
    Log::Error("文件异常,{}", exception.what());
    return false;
  }
}

std::string FileTool::SaveFile(const std::string& folderWithSlash, const std::string& name, std::string_view bytes) {
  // Plain joining, so the caller supplies the separator at the end of the folder.
  const std::string path = folderWithSlash + name;
  Files::WriteAtomically(path, bytes);
  return path;
}

std::string FileTool::SaveDataFile(const std::string& folder, const std::string& name, std::string_view bytes) {
  return SaveFile(folder + "//", name, bytes);
}

bool FileTool::SaveZip(const std::string& folder, std::string_view archive, const std::string& password) {
  Log::Debug("{}", folder);
  return Guard("unpacking an archive", [&] {
    ZipArchive zip = ZipArchive::FromBytes(std::string(archive));
    if (!password.empty()) zip.SetPassword(password);
    for (const std::string& entry : zip.Names()) {
      // Backslashes are turned first so that StaysInside and the folder test below see the
      // separators; zip.Read still needs the entry's own name.
      const std::string name = Replace(entry, "\\", "/");
      if (!StaysInside(name)) continue;
      const std::string path = Files::Join(folder, name);
      if (name.ends_with('/')) {
        Files::MakeDirectories(path);
        continue;
      }
      // Parent folders aren't made on demand: "a/b.txt" needs "a/" earlier in the archive or
      // already on disk. Entries written before a failure stay there.
      if (!Files::IsDirectory(Files::Parent(path))) Fail("the archive has no folder for {}", name);
      Files::WriteAtomically(path, zip.Read(entry));
    }
  });
}

}  // namespace velkars
