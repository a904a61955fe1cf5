#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "ui/team/SortieCheck.h"

namespace velkars {

class DollHold;
class Image;
class MemberFace;

// A member's card in the to-battle view, with its supply and order buttons.
class SetTeamToBattleTeamItem : public Component {
 public:
  void SetUI(const SortieMember& member);
  // Plays the effect when units were added. False when some are missing and none could be.
  bool AfterSupply();

  void Bind(Binder& bind) override;

  Ref<MemberFace> Face;
  bool IsHandlingSupply = false;  // It has asked for units of its own.

 private:
  void UpdateCard();
  void OnBtnAdd();

  Ref<DollHold> Hold;
  Ref<Node> AddRoot, OrderRoot;
  const Doll* doll_ = nullptr;
  float NowCount = 0;
};

// The cards of the team that is about to go.
class SetTeamToBattleInfoCtrl : public Component {
 public:
  void SetTeamData(int teamId);

  void Bind(Binder& bind) override;

  std::vector<Ref<SetTeamToBattleTeamItem>> TeamItemList;

 private:
  Ref<Node> AirPos, GroundPos, TrfInfoSky, TrfInfoGround, TrfNullSky, TrfNullGround;
};

// The preview of where the team and the enemies stand when the battle begins.
class SetTeamToBattleRightCtrl : public Component {
 public:
  void SetEnemyFormationData();
  void SetTeamFormationData(int teamId);

  void Bind(Binder& bind) override;

 private:
  Node* NewToken(std::string_view name, int row, int point) const;

  Ref<Image> ImageTypeBox;
  Ref<Node> AirPos, GroundPos;
  std::vector<Ref<Node>> enemyList, teamList;
};

}  // namespace velkars
