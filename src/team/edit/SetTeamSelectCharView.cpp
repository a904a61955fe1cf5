#include "app/Game.h"
#include "app/GameMediator.h"
#include "model/battle/Team.h"
#include "team/SetTeamSceneController.h"
#include "team/slots/SelectCharView.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/TeamRows.h"

namespace velkars {

namespace {

// The doll selection of a saved team, which saves each change at once.
class SetTeamSelectCharView : public SelectCharView {
  // None while the scene is not shown.
  static const Team* Stored() {
    const auto* root = GameMediator::Shown<SetTeamSceneController>();
    return root ? &SavedTeam(root->CurrTeamId) : nullptr;
  }

  void ShowKeptTeam() override {
    const Team* stored = Stored();
    if (!stored) return;
    Rows->KeepsLastMember = stored->Default == 1;
    Rows->Show(Lineup(*stored));
  }

  void Keep(const Lineup& lineup) override {
    if (const Team* stored = Stored())
      NotificationHandler::Send("SaveTeam", {lineup.ToTeam(stored->TeamID, stored->Default)});
  }
};

}  // namespace

REGISTER_COMPONENT(SetTeamSelectCharView);

}  // namespace velkars
