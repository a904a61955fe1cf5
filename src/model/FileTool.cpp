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

bool StaysInside(const std::string& entryName) {
  const auto path = std::filesystem::path(entryName).lexically_normal();
  return !path.empty() && path.is_relative() && *path.begin() != "..";
}

}  // namespace

std::string FileTool::ReadStringFromFile(const std::string& path) {
  if (!Files::Exists(path)) Log::Error("找不到文件,Path={}", path);
  return ReadOptionalFile(path);
}

std::string FileTool::ReadOptionalFile(const std::string& path) {
  if (!Files::Exists(path)) return kNoFile;
  std::string packed;
  try {
    packed = Files::Read(path);
  } catch (const std::exception& exception) {
    Log::Error("文件异常,{}", exception.what());
  }
  return UnZip(packed);
}

std::string FileTool::UnZip(std::string_view value) {
  if (value.starts_with(kByteOrderMark)) value.remove_prefix(kByteOrderMark.size());
  if (value.empty()) return {};
  std::string text = Gunzip(Crypto::Base64Decode(value));
  if (Contains(text, kByteOrderMark)) text = Replace(text, kByteOrderMark, " ");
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
      const std::string name = Replace(entry, "\\", "/");
      if (!StaysInside(name)) continue;
      const std::string path = Files::Join(folder, name);
      if (name.ends_with('/')) {
        Files::MakeDirectories(path);
        continue;
      }
      if (!Files::IsDirectory(Files::Parent(path))) Fail("the archive has no folder for {}", name);
      Files::WriteAtomically(path, zip.Read(entry));
    }
  });
}

}  // namespace velkars
