#pragma once

#include "engine/mvc/Facade.h"

namespace velkars {

// The story player's place among the proxies. Story triggers keep their progress in the player data.
class AVGTriggerDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "AVGTriggerDataProxy";

  AVGTriggerDataProxy() : Proxy(NAME) {}
  void ResetUserState() {}
};

}  // namespace velkars
