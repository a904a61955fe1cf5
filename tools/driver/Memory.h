#pragma once

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/scene/Scenes.h"

namespace velkars {

// A size in /proc/self/status, such as "VmRSS:" (resident now) or "VmHWM:" (its peak), in megabytes.
inline double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::atof(line.c_str() + field.size()) / 1024;
  }
  return 0;
}

// What the allocator has handed out and not been given back, without the freed memory that it keeps.
inline double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

inline std::size_t NodesUnder(const Node& node) {
  std::size_t count = 1;
  for (const Node* child : node.Children()) count += NodesUnder(*child);
  return count;
}

// The nodes of every scene, shown or not.
inline std::size_t LiveNodeCount() {
  std::size_t count = 0;
  for (const Node* root : Scenes::AllRoots()) count += NodesUnder(*root);
  return count;
}

// Starts the peak of "VmHWM:" again from what is resident now.
inline void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace velkars
