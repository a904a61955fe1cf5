#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "model/battle/Lineup.h"

namespace velkars {

class Entrance;
class SetTeamBox;
struct SkeletonData;

// A member's animated figure.
class MemberFigure : public Component {
 public:
  void Show(const std::string& skinId);

 private:
  void OnSkeleton(std::shared_ptr<SkeletonData> data);

  std::string skinId_;
};

// The ground and sky rows of slot boxes, with the figures beside them where the template has any.
class TeamRows : public Component {
 public:
  void Show(Lineup lineup);
  // The same, with every box shrinking and growing again; then Changed.
  void Replace(Lineup lineup);
  void AddTo(Entrance& entrance);

  const Lineup& Members() const { return lineup_; }
  SetTeamBox* Box(int row, int place) const;
  std::vector<SetTeamBox*> Boxes() const;

  void Bind(Binder& bind) override;

  Signal<SetTeamBox&> Tapped;
  Signal<> Changed;     // After a removal or a replacement.
  bool IsDele = false;  // The boxes are moving, and take no taps.
  bool IsSupplyMode = false;
  bool KeepsLastMember = false;

 private:
  void OnWake() override;
  void Redraw();
  void PlaceFigures(int row);
  Routine StartDeleChar(Ref<SetTeamBox> box);
  Routine AutoChar(Lineup lineup);

  Ref<Node> TrfGroundTeam, TrfSkyTeam, GroundFigures, SkyFigures;
  Lineup lineup_;
};

}  // namespace velkars
