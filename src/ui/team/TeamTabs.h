#pragma once

#include "engine/scene/Component.h"

namespace velkars {

// The column of the six saved teams, with the mark of the default one.
class TeamTabs : public Component {
 public:
  // Any other number than 1 to 6 marks none.
  void Show(int teamId);

  void Bind(Binder& bind) override;

  Signal<int> Chosen;
  // How long a tab takes to slide out when it is chosen, and back.
  float SlideSeconds = 0.2f;

 private:
  void OnBtnTeamClick(int teamId);
};

}  // namespace velkars
