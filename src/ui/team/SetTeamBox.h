#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class DollHold;
class MemberFace;
class Text;

// One slot of a team's row.
class SetTeamBox : public Component {
 public:
  enum class State {
    Open,     // Empty, and the next to fill.
    Waiting,  // Empty, behind the open box.
    Closed,   // Empty, because the team is full.
    Member,
    // In supply mode.
    CanSupply,
    NoStock,
    Supplied,
    Blank,
  };

  void SetUI(const std::string& charId);
  void ChangeState(State state);
  // Takes the state for supply mode.
  void CheckState();
  void SetSelected(bool selected) { ImageSelected->SetActive(selected); }

  void Bind(Binder& bind) override;

  Signal<> Tapped, RemoveTapped;
  Ref<MemberFace> Face;
  Ref<Node> BtnDele;
  State CurrState = State::Open;
  std::string CharId;  // Empty for none.
  int BoxType = 0;     // Its row.
  int Index = 0;       // Its place, from 1.

 private:
  void OnBtnClick() { Tapped(); }
  void OnBtnDeleClick() { RemoveTapped(); }

  Ref<DollHold> BtnClick;
  Ref<Node> OpenLook, WaitingLook, ClosedLook, TrfCheckState, TrfCheck, TrfToOrderScene, ImageSelected;
  Ref<Text> TextCount;
};

}  // namespace velkars
