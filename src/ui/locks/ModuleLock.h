#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Button;

// The overlay of a feature's button: a lock until its events are cleared, then a "new" mark until it is first opened.
// Put "Prefabs/Common/ModuleLock" inside the button.
class ModuleLock : public Component {
 public:
  void UpdateState();
  void OnBtn();

  void Bind(Binder& bind) override;

  std::vector<std::string> UnlockAfterClear;
  std::string ModuleID;
  bool AndOr = false;  // Whether every event is needed, or any one.
  Ref<Button> Btn;     // The nearest button above, unless it is named.

 private:
  void OnWake() override { UpdateState(); }

  Ref<Node> Root, LockRoot, NewRoot;
};

}  // namespace velkars
