/*
 * Numbers the team tabs from 1 in child order, marks the chosen and the default team, and passes a
 * click on through Chosen.
 */
#include "ui/team/TeamTabs.h"

#include "app/Game.h"
#include "ui/team/ActiveStage.h"

namespace velkars {

REGISTER_COMPONENT(TeamTabs);

void TeamTabs::Bind(Binder& bind) { BIND(bind, SlideSeconds, OnBtnTeamClick); }

void TeamTabs::Show(int teamId) {
  constexpr float kChosenShift = 12;
  for (int number = 1; Toggle * tab : GetNode()->GetAllInChildren<Toggle>(Search::All)) {
    tab->SetText(CodeText("team.number", number));
    // Set without notice, so that showing a team does not count as a click.
    tab->SetOnWithoutNotify(number == teamId);
    tab->GetNode()->Require("ImageDefaultIcon")->SetActive(number == DefaultTeamId());
    Tween::KillAll(tab->GetNode());
    Tween::AnchorPosX(tab, number == teamId ? kChosenShift : 0, SlideSeconds);
    ++number;
  }
}

void TeamTabs::OnBtnTeamClick(int teamId) {
  // Stored first, so listeners to Chosen already read the new team.
  Prefs::SetInt(kLastTeamKey, teamId);
  Chosen(teamId);
}

}  // namespace velkars
