#pragma once

#include <vector>

#include "model/player/BuildResult.h"

namespace velkars {

struct Arms;
struct Doll;

// An obtained doll with the records that its presentation needs.
struct BuildResultEx {
  explicit BuildResultEx(const BuildResult& result);
  // Whether the client knows the doll and her arms, which the presentation needs.
  static bool IsKnown(const BuildResult& result);

  BuildResult Result;
  bool Is3To2 = false;
  bool IsTop = false;
  bool IsNewDoll = false;
  Doll* DollData = nullptr;
  Arms* ArmsData = nullptr;  // The doll's base arms, whichever arms the reply named.
};

// The dolls of one draw, in reply order.
struct DrawResult {
  DrawResult(const std::vector<BuildResult>& results, bool isNovice);

  bool IsNovice = false;
  std::vector<BuildResultEx> ListBuildResultEx;
};

}  // namespace velkars
