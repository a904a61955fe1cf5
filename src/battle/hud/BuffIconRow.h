#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
class Piece;
struct Buff;

// One effect of a buff, as the player sees it.
struct BuffEntry {
  std::string icon;
  std::string name;
  int rounds = 0;
  bool raises = false;

  // A buff whose icons and names do not pair up is left out.
  static std::vector<BuffEntry> Of(const std::vector<Buff>& buffs, const std::string& armsId);
};

// One buff icon.
class PlayerList_Card_Buff : public Component {
 public:
  void CreateBuff(const std::string& iconName, bool raises);

 private:
  void Bind(Binder& bind) override;

  Ref<Image> BuffIcon, BuffBG, BuffUorD;
  Color RaiseColor, LowerColor;
};

// A unit's buffs, in as many slots as the template has. See "Prefabs/BattleScene/Hud/BuffRow".
class BuffIconRow : public Component {
 public:
  void Show(const Piece& piece);
  void Show(const std::vector<BuffEntry>& entries);

 private:
  void Bind(Binder& bind) override;

  // Adds slots in place of leaving buffs out.
  bool Grows = false;
};

}  // namespace velkars
