#include "app/Game.h"
#include "model/battle/Team.h"
#include "team/SetTeamSceneController.h"
#include "team/slots/SelectCharView.h"
#include "ui/team/ActiveStage.h"
#include "ui/team/TeamRows.h"

namespace velkars {

namespace {

// The doll selection of a saved team, which saves each change at once.
class SetTeamSelectCharView : public SelectCharView {
  static const Team& Stored() { return SavedTeam(SetTeamSceneController::Instance->CurrTeamId); }

  void ShowKeptTeam() override {
    Rows->KeepsLastMember = Stored().Default == 1;
    Rows->Show(Lineup(Stored()));
  }

  void Keep(const Lineup& lineup) override {
    NotificationHandler::Send("SaveTeam", {lineup.ToTeam(Stored().TeamID, Stored().Default)});
  }
};

}  // namespace

REGISTER_COMPONENT(SetTeamSelectCharView);

}  // namespace velkars
