#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Image;
class Text;
struct Sprite;

// One run team in the HUD's strip: its members as marks by how full their squads are, its first doll's picture and,
// while it garrisons a room, its battle allowance. An empty team shows as the add-a-team hint.
class Roguelike_TeamItem : public Component {
 public:
  void Init(int index);
  // Answers whether the items after this one hide when empty: once one empty team shows its hint, the rest hide.
  bool UpdateTeam(bool isClose, bool UpRoomSkin);
  void TeamButtonClick();
  int TeamNumber() const { return TeamIndex; }

  void Bind(Binder& bind) override;

  Ref<Image> BackGround, Tip_Add, LeaderImage;
  Ref<Node> SetObject;
  std::vector<Ref<Image>> MemberStatus;  // The eight places: 0 to 3 sky, 4 to 7 ground.
  Ref<Text> GuardCount;
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  bool IsNullTeam = true;

 private:
  void OnLeader(std::shared_ptr<Sprite> sprite);

  int TeamIndex = 0;
  Tween Add_Anim;
};

// The HUD's list of run teams, item i serving team id i + 1.
class Roguelike_TeamList : public Component {
 public:
  void Init();
  void UpdateTeamInfo(bool UpRoomSkin);
  // The item of team ids 1 to 3, or none.
  Ref<Roguelike_TeamItem> GetMainTeamUI(int TeamIndex) const;

  void Bind(Binder& bind) override;

  std::vector<Ref<Roguelike_TeamItem>> TeamList;
  Ref<Node> Root;
};

}  // namespace velkars
