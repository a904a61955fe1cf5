#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace velkars {

// Reads packed data files (Base64 of gzip of UTF-8) and writes files in the persistent folder.
class FileTool {
 public:
  static constexpr char kNoFile[] = "NOFILE";

  // kNoFile for a missing file and empty text for an unreadable one, both logged. Damaged content throws.
  static std::string ReadStringFromFile(const std::string& path);
  // The same for a file that may be left out, whose absence is not worth an error in the log.
  static std::string ReadOptionalFile(const std::string& path);
  static std::string UnZip(std::string_view value);
  // The text that ReadOptionalFile answers, handed on in pieces as it is inflated, and nothing for an unreadable file.
  // False for a missing file.
  static bool ReadOptionalFileInPieces(const std::string& path, const std::function<void(std::string_view)>& take);

  static bool SaveStringToFile(const std::string& path, std::string_view contents);
  // Both answer the full path, and throw on failure.
  static std::string SaveFile(const std::string& folderWithSlash, const std::string& name, std::string_view bytes);
  static std::string SaveDataFile(const std::string& folder, const std::string& name, std::string_view bytes);
  // Unpacks an archive into the folder, leaving out entries that would land outside it.
  static bool SaveZip(const std::string& folder, std::string_view archive, const std::string& password);
};

}  // namespace velkars
