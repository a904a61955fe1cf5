#pragma once

#include <string>

#include "engine/core/Files.h"

namespace velkars {

// The packer's output, such as PackPath("download").
inline std::string PackPath(std::string_view relative) {
  return Files::Join(Files::Parent(Files::Parent(Files::ExecutablePath())) + "/pack", relative);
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
