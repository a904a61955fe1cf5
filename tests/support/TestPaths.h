#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Files.h"

namespace velkars {

// The packer's output, such as PackPath("download").
inline std::string PackPath(std::string_view relative) {
  return Files::Join(Files::Parent(Files::Parent(Files::ExecutablePath())) + "/pack", relative);
}

// Leaves the folder as a finished download would, with every packed sample file, linked rather than copied.
inline void InstallSampleFiles(const std::string& folder) {
  for (const std::string& name : Files::List(PackPath("files"))) {
    std::filesystem::create_symlink(PackPath("files/" + name), Files::Join(folder, name));
  }
}

// A folder that is removed with this object.
struct TemporaryDirectory {
  TemporaryDirectory() = default;
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  ~TemporaryDirectory() { Files::Remove(path); }
  std::string operator/(std::string_view name) const { return Files::Join(path, name); }

  const std::string path = Files::MakeTemporaryDirectory();
};

}  // namespace velkars
