#pragma once

#include <string>
#include <vector>

#include "engine/scene/Tween.h"

namespace velkars {

class CanvasGroup;
class Piece;
class Text;

// A short message about why an order cannot be given.
class BattleTip : public Component {
 public:
  void initialization() { SetVisible(false); }
  void ShowInfoText_Key(const std::string& key);
  void ShowInfoText(const std::string& text);

 private:
  void Bind(Binder& bind) override;

  Ref<CanvasGroup> InfoText;
  Ref<Text> Label;
  Tween InfoAnim;
};

// Stays on the selected unit's head.
class BattlePieceRoot : public Component {
 public:
  static void Follow(Node& follower, const Piece& piece);

 private:
  void Bind(Binder& bind) override;
  void OnLateFrame() override;

  // For the normal view, and for that of the whole row.
  std::vector<Ref<Node>> OtherMode;
};

}  // namespace velkars
