#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

// The cover of a feature button that opens once campaign events are cleared. The view that owns it decides whether
// it shows; a tap on it says what is missing.
class BtnLockCtrl : public Component {
 public:
  // No events: open. One: open unless the event is known and not cleared. Several: open once a known one is cleared.
  bool IsUnlocked() const;
  // Shows the button and hides the cover once unlocked, and the reverse; with several events and keepButton the
  // button stays and only the cover tells. The new mark shows on a button that events unlocked and that has not
  // been pressed yet. Answers whether it is unlocked.
  bool ShowOver(Node* button, Node* newMark, bool neverPressed, bool keepButton = false);
  void OnBtnClick();

  void Bind(Binder& bind) override;

  std::vector<std::string> EventIdArray;
  std::string StringId;  // The text for several events.
};

// The cover shown in place of a feature button while the doll on display is busy.
class BtnLockStateCtrl : public Component {
 public:
  void OnBtnClick();

  void Bind(Binder& bind) override;
};

}  // namespace velkars
