#pragma once

#include "engine/mvc/Facade.h"

namespace velkars {

// The counter that the developers' test scene shows.
class TestDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "TestDataProxy";

  TestDataProxy() : Proxy(NAME) {}
  void ResetUserState() { test = 0; }

  int test = 0;
};

}  // namespace velkars
