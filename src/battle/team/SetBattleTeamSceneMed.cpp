/*
 * Handles the reply to a battle start: success stores the rounds and asks for the battle scene,
 * while a failure code leads to a message, a new query or the general error.
 */
#include "battle/team/SetBattleTeamSceneMed.h"

#include "app/Game.h"
#include "battle/core/RoundPreparation.h"
#include "model/GameDataCache.h"
#include "model/battle/BattleSystemProxy.h"

namespace velkars {

REGISTER_MEDIATOR(SetBattleTeamSceneMed);

SetBattleTeamSceneMed::SetBattleTeamSceneMed() : GameMediator("SetBattleTeamScene") {
  OnReply("BattleCallBack", &SetBattleTeamSceneMed::OnBattleStarted);
}

void SetBattleTeamSceneMed::OnBattleStarted(const Notification& note) {
  if (note.Succeeded()) {
    GameDataCache::Instance().isRTB = true;
    // Stored before the scene change is sent, so that whoever handles it finds the rounds.
    Model().BattleSystem()->BattlePhasesList = note.Get<BattleRounds>(1);
    NotificationHandler::Send("ChangeBattleScene");
  } else if (note.Code() == "101" || note.Code() == "102") {
    ShowMessage(CodeText("98"), CodeText(note.Code() == "101" ? "99" : "100"));
  } else if (note.Code() == "104") {
    NotificationHandler::Send("GetCampaignEventCounts");
  } else {
    ShowRequestError(note.Code());
  }
}

}  // namespace velkars
