#pragma once

#include <string>

namespace velkars {

class Json;

// An announcement on the notice board.
struct Notice {
  void SetDataFromJson(const Json& json);

  int ID = 0;
  std::string Title, Content, Author, UpdateTime, Imgurl;
};

}  // namespace velkars
