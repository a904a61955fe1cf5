#pragma once

#include <string>

namespace velkars {

class Json;

// One movie that the first screen may show.
struct LoadingSceneConfig {
  void SetBaseData(const Json& row);

  std::string BackgroundFileName;
  std::string Type;  // "detailed" ties it to a period.
  bool IsInTimeRange = false;
};

struct LoadingMovie {
  std::string archive = "LocalMovie";
  std::string file = "PreLoading.usm";
};

// Brings the movie archives of the persistent folder up to date and picks the first screen's movie.
LoadingMovie PrepareLoadingMovie();

}  // namespace velkars
