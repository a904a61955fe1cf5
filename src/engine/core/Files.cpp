/*
 * Reads, writes, lists and moves files on Linux, turning failed system calls into Error with the
 * path. Reading, writing and syncing go through OpenFile, which owns a descriptor, repeats
 * interrupted calls and closes at the end of its scope. Folder work uses std::filesystem with
 * error codes that the free Check turns into Error. WriteAtomically builds on both: it fills and
 * syncs a temporary file and then moves it over the target.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Error.h"

namespace velkars::Files {
namespace {

namespace fs = std::filesystem;

// An open file that throws with its path.
class OpenFile {
 public:
  // O_CLOEXEC keeps the descriptor out of programs started later, and the mode 0644 matters just
  // when the file is created. When Check throws, the destructor does not run, so no invalid
  // descriptor is closed.
  OpenFile(const std::string& path, int flags) : path_(path), descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    Check(descriptor_ >= 0, "open");
  }
  // A copy would close the same descriptor a second time.
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  std::string ReadAll() {
    std::string bytes;
    // The size is just a hint for the reservation; the loop reads until the end, whatever the size
    // was.
    bytes.reserve(Size(path_));
    std::array<char, 65536> buffer;
    for (ssize_t count; (count = read(descriptor_, buffer.data(), buffer.size())) != 0;) {
      // A signal may interrupt the call before any byte arrives, which is no failure: the loop
      // simply tries again.
      Check(count > 0 || errno == EINTR, "read");
      if (count > 0) bytes.append(buffer.data(), count);
    }
    return bytes;
  }
  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      Check(count >= 0 || errno == EINTR, "write");
      // The system may take fewer bytes than offered, so the loop goes on with the remainder.
      if (count > 0) bytes.remove_prefix(count);
    }
  }
  void Sync() { Check(fsync(descriptor_) == 0, "write"); }
  void SyncData() { Check(fdatasync(descriptor_) == 0, "write"); }

 private:
  // Reads errno, so it has to follow the system call directly, with no other call in between.
  void Check(bool succeeded, const char* action) const {
    if (!succeeded) Fail("cannot {} {}: {}", action, path_, std::strerror(errno));
  }

  std::string path_;
  int descriptor_;
};

void Check(const std::error_code& code, const char* action, const std::string& path) {
  if (code) Fail("cannot {} {}: {}", action, path, code.message());
}

template <class Walker>
std::vector<std::string> ListWith(const std::string& directory) {
  std::vector<std::string> names;
  std::error_code absent;
  // With an error code, a folder that cannot be opened gives an iterator already at its end, and
  // so an empty list.
  for (const fs::directory_entry& entry : Walker(directory, absent)) {
    if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(directory));
  }
  // The system returns entries in no particular order; sorting makes the result repeatable.
  std::ranges::sort(names);
  return names;
}

}  // namespace

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

bool IsDirectory(const std::string& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

int64_t Size(const std::string& path) {
  std::error_code code;
  const auto size = fs::file_size(path, code);
  // Any error counts as size 0, so a result of 0 does not prove that the file exists.
  return code ? 0 : static_cast<int64_t>(size);
}

std::string Read(const std::string& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::optional<std::string> TryRead(const std::string& path) {
  // A folder counts as absent too, but a file that exists and cannot be read throws.
  if (!Exists(path) || IsDirectory(path)) return std::nullopt;
  return Read(path);
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
  MakeDirectories(Parent(path));
  // Lies beside the target because a rename works within one file system. The name is fixed, so
  // two threads must not write the same path at once.
  const std::string temporary = path + ".writing";
  try {
    OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.Write(bytes);
    // Has to come before the move: otherwise a power cut could leave the new name on a file whose
    // bytes had not reached the disk.
    file.Sync();
    Move(temporary, path);
  } catch (const Error&) {
    // Removes the half-made file; the target still has its old bytes.
    unlink(temporary.c_str());
    throw;
  }
}

void Append(const std::string& path, std::string_view bytes) {
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

// Syncing works on the file and not on what one descriptor wrote, so a fresh read-only one will
// do.
void SyncData(const std::string& path) { OpenFile(path, O_RDONLY).SyncData(); }

// Only a hint: a failure here shows in the SyncData that follows.
void StartWriteBack(int descriptor) { sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE); }

void Move(const std::string& from, const std::string& to) {
  std::error_code code;
  fs::rename(from, to, code);
  Check(code, "replace", to);
}

void Remove(const std::string& path) {
  std::error_code code;
  fs::remove_all(path, code);
  Check(code, "remove", path);
}

void MakeDirectories(const std::string& path) {
  std::error_code code;
  // Parent gives an empty path for a bare file name; there is nothing to create then.
  if (!path.empty()) fs::create_directories(path, code);
  Check(code, "create", path);
}

std::vector<std::string> List(const std::string& directory) { return ListWith<fs::directory_iterator>(directory); }
std::vector<std::string> ListRecursively(const std::string& directory) {
  return ListWith<fs::recursive_directory_iterator>(directory);
}

std::string MakeTemporaryDirectory() {
  std::string path = fs::temp_directory_path() / "velkars-XXXXXX";
  // mkdtemp replaces the six X in place with characters that make the name unique, and creates the
  // folder.
  if (!mkdtemp(path.data())) Fail("cannot create {}: {}", path, std::strerror(errno));
  return path;
}

std::string ExecutablePath() { return fs::read_symlink("/proc/self/exe"); }

std::string Join(std::string_view directory, std::string_view name) {
  // Adds a slash where one is needed: "a" and "b" as well as "a/" and "b" give "a/b", and an empty
  // folder gives "b".
  return fmt::format("{}{}{}", directory, directory.empty() || directory.ends_with('/') ? "" : "/", name);
}
std::string Parent(std::string_view path) { return fs::path(path).parent_path(); }
std::string Name(std::string_view path) { return fs::path(path).filename(); }

bool IsPlainName(std::string_view name) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the NUL among the characters searched for; a plain C string would end
  // before it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:\0"sv) == name.npos;
}

}  // namespace velkars::Files
