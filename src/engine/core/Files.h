#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Paths are UTF-8 with "/"; bytes are held in std::string. What cannot be done throws Error with the path.
namespace velkars::Files {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
int64_t Size(const std::string& path);  // 0 when there is no such file.
std::string Read(const std::string& path);
std::optional<std::string> TryRead(const std::string& path);
// Temporary file, fsync, rename: a reader sees the old bytes or the new ones. Makes missing folders.
void WriteAtomically(const std::string& path, std::string_view bytes);
void Append(const std::string& path, std::string_view bytes);
// Puts the file's bytes on the disk. Files whose write-back was started before cost little more than one.
void SyncData(const std::string& path);
// Starts writing the open file's bytes to the disk without waiting, so that a later SyncData finds little left.
void StartWriteBack(int descriptor);
void Move(const std::string& from, const std::string& to);  // Replaces `to`.
void Remove(const std::string& path);                       // A file or a whole folder; nothing there is fine.
void MakeDirectories(const std::string& path);
// Sorted names of the files directly in the folder, or their relative paths at any depth.
std::vector<std::string> List(const std::string& directory);
std::vector<std::string> ListRecursively(const std::string& directory);
std::string MakeTemporaryDirectory();
std::string ExecutablePath();

std::string Join(std::string_view directory, std::string_view name);
std::string Parent(std::string_view path);
std::string Name(std::string_view path);
// False for a name that could leave its folder: empty, ".", "..", or holding a separator, ":" or NUL.
bool IsPlainName(std::string_view name);

}  // namespace velkars::Files
