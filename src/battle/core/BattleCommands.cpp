/*
 * Turns battle notifications into server requests and writes the replies into the shared model. In
 * each command Execute posts the request and OnSuccess stores the reply, in most cases handing
 * results on through Carry, where the order of the calls is the order of the values. EventInfo has
 * to come before Battle, because it records the active stage that Battle's reply is matched to.
 * Battle also starts the log that BattleCmd and Melee append to. The two settlement commands share
 * the helpers that read rewards and store progress.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "battle/core/BattleScene.h"
#include "engine/core/Error.h"
#include "engine/device/Prefs.h"
#include "model/battle/BattleSystemProxy.h"
#include "model/battle/TeamDataProxy.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"

namespace velkars {
namespace {

// Event types from here on are not fought.
constexpr int kFirstPeacefulType = 4;

CampaignEventSimpleData ReadEvent(const Json& json) {
  CampaignEventSimpleData event;
  event.SetData(json);
  return event;
}

// Gives one settlement per row, in the order of the reply.
std::vector<std::shared_ptr<Settlement>> ReadSettlements(const Json& reply) {
  std::vector<std::shared_ptr<Settlement>> settlements;
  for (const Json& row : reply["settlement"].Items()) settlements.emplace_back(new Settlement)->SetData(row);
  return settlements;
}

// The event lists are set even when their key is missing or unfilled: they then become empty, so
// old events don't linger. The campaign system's events differ, and stay as they are unless the
// reply has some.
void StoreProgress(const Json& reply) {
  const auto events = [&](const char* key) {
    const Json* rows = reply.FindFilled(key);
    return rows ? CampaignEventSimpleData::GetDataArrayFromJson(*rows) : std::vector<CampaignEventSimpleData>{};
  };
  Model().CampaignData()->SetCompaignDatas(CampaignSimpleData::GetDataArrayFromJson(reply["usercampaign"]));
  Model().CampaignData()->SetEventDatas(events("usercampaignevent"));
  Model().StoryContentData()->SetEpisodeDatas(EpisodeSimpleData::GetDataArrayFromJson(reply["userepisode"]));
  Model().StoryContentData()->SetEventDatas(events("userepisodeevent"));
  if (const Json* rows = reply.FindFilled("usercampaigncampaignsystem"))
    Model().CampaignSystemDataProxy()->SetEventDatas(*rows);
}

// Fetches a stage's enemies and environment.
class EventInfoCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    // Set before the reply arrives; BattleCommand later reads this id instead of getting it from
    // its own request.
    Model().ActiveStageData()->ActiveEventID = note.Text();
    Post("battle/ei", {{"e", note.Text()}}, "EventInfoCallBack");
  }

  void OnSuccess(const Json& reply) override {
    // The id comes from the request, not from ActiveEventID, so the data lands on the stage it was
    // asked for even if the active one has changed since.
    const std::string& eventId = Request().Text();
    CampaignEvent* event = Model().CampaignData()->GetEvent(eventId);
    if (!event) Fail("no stage has the id \"{}\"", eventId);
    auto* combat = dynamic_cast<CampaignCombatEvent*>(event);
    // Types up to 3 take enemy data; type 4 and above skip it but are still marked below.
    if (reply.IsObject() && combat && event->EventType < kFirstPeacefulType) {
      // The list needs at least two ids, as at() throws on a shorter one. They are handed over in
      // reverse: for "11,22" the call gets "22" and then "11".
      const std::vector<std::string> environments = Split(reply.Text("enviskillids"), ',');
      combat->SetStageData(MobData::KnownArrayFromJson(reply.Text("mobdata")),
                           MobData::KnownArrayFromJson(reply.Text("tarmobdata")), environments.at(1),
                           environments.at(0));
    }
    // Or-ing keeps a mark set by an earlier reply when this one is not an object.
    event->IsGetData |= reply.IsObject();

    StageTeamData& teams = Model().TeamData()->GetStageTeamData();
    // Receivers get the stage id first, then the data of teams 1 to 3 in that order.
    Carry(eventId);
    Carry(std::vector{teams.GetTeamById(1).GetSimpleData(), teams.GetTeamById(2).GetSimpleData(),
                      teams.GetTeamById(3).GetSimpleData()});
  }
};
REGISTER_COMMAND("EventInfo", EventInfoCommand);

// Starts a battle on the active stage.
class BattleCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("battle/b", {{"e", note.Text(0)}, {"ti", note.Int(1)}}, "BattleCallBack");
  }

  void OnSuccess(const Json& reply) override {
    const std::string& eventId = Model().ActiveStageData()->ActiveEventID;
    const CampaignCombatEvent* event = BattleScene::GetBattleEvent(eventId);
    if (!event) Fail("no stage has the id \"{}\"", eventId);
    if (const auto* systemEvent = dynamic_cast<const CampaignSystemEvent*>(event)) PayForSystemEvent(*systemEvent);
    // The cost is a positive number in the reply: 30 becomes AddOil(-30).
    Model().PlayerData()->AddOil(-reply.Int("supplycost"));

    using BattleMode = BattleSystemProxy::BattleMode;
    const bool isScripted = event->EventType == CampaignEvent::kScriptedType;
    Model().BattleSystem()->InitBattleData(reply["battledata"], isScripted ? BattleMode::Faker : BattleMode::Noraml);
    Model().BattleSystem()->UpdateBattleCharData();
    // A filled campaign event wins; the episode event is looked at only without one.
    if (const Json* stage = reply.FindFilled("usercampaignevent")) {
      Model().CampaignData()->SetEventData(ReadEvent(*stage));
    } else if (const Json* episode = reply.FindFilled("userepisodeevent")) {
      Model().StoryContentData()->SetEventData(ReadEvent(*episode));
    }
    Carry(BattlePhaseRound::NewRoundFromJson(reply["battledata"]["battleDataRounds"]));
    // The log starts afresh with the whole reply, so it holds one battle at a time. Later rounds
    // are appended to it.
    std::vector<std::string>& log = Model().BattleSystem()->m_logs;
    log.clear();
    log.push_back(reply.Dump());
  }

  // Remembers the chosen event under a key made of the player's Uid and the system id, then takes
  // the entry cost from the local items. The event is remembered even when it costs nothing.
  static void PayForSystemEvent(const CampaignSystemEvent& event) {
    const std::string& systemId = Model().CampaignSystemDataProxy()->CampaignSystemID;
    Prefs::SetString(fmt::format("{}{}", Model().PlayerData()->Uid, systemId), event.EventID);
    if (event.ItemCost.empty()) return;
    // The cost is an item id and an amount: "701,2" takes 2 from item 701. An item the player
    // doesn't have in the model is passed over.
    const std::vector<std::string> cost = Split(event.ItemCost, ',');
    if (Item* item = Model().ItemData()->GetItem(cost.at(0))) item->DeleteItem(ParseInt(cost.at(1)));
  }
};
REGISTER_COMMAND("Battle", BattleCommand);

class RoundCmdCommand : public RequestCommand {
  void Execute(const Notification& note) override { Post("battle/rc", {{"cc", note.Text()}}, "BattleCmdCallBack"); }
  void OnSuccess(const Json& reply) override {
    // Here the rounds sit at the top level of the reply under an all-lowercase key, unlike in the
    // reply that starts a battle.
    Carry(BattlePhaseRound::NewRoundFromJson(reply["battledatarounds"]));
    Model().BattleSystem()->m_logs.push_back(reply.Dump());
  }
};
REGISTER_COMMAND("BattleCmd", RoundCmdCommand);

class MeleeCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("battle/m", {}, "MeleeCallBack"); }
  void OnSuccess(const Json& reply) override { Model().BattleSystem()->m_logs.push_back(reply.Dump()); }
};
REGISTER_COMMAND("Melee", MeleeCommand);

// Stores the progress. The rewards are only passed on: the result screen applies them.
class BattleSettlementCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("battle/settlement", {}, "BattleSettlementCallBack"); }

  void OnSuccess(const Json& reply) override {
    CampaignDataProxy& campaigns = *Model().CampaignData();
    // The rewards are the first of three carried values; the two autosave flags follow at the end.
    Carry(ReadSettlements(reply));
    StoreProgress(reply);
    if (const Json* rows = reply.FindFilled("userstoryevent")) {
      Model().CollecteStoryDataProxy()->SetEventDatas(CampaignEventSimpleData::GetDataArrayFromJson(*rows));
    }
    if (const Json* rows = reply.FindFilled("usercampaigneventcount")) {
      campaigns.UpdateCampaignCombateventCountsDataFromUserJson(*rows);
    }
    // Only an autoSave of exactly 1 stores the team for the stage.
    const bool isSaved = reply.IntOr("autoSave") == 1;
    if (isSaved) campaigns.SetEventBattleTeam(reply["userAgentTeam"], reply.Text("eventid"));
    // Both mop-up blocks are read only when the main event counts came too; without the counts
    // they are ignored.
    if (const Json* counts = reply.FindFilled("usercampaignmaineventcount")) {
      campaigns.UpdateCampaignCombatMaineventCountsDataFromUserJson(*counts);
      if (const Json* all = reply.FindFilled("usercampaignmopupall")) campaigns.SetCampaignMopupAllData(*all);
      if (const Json* rows = reply.FindFilled("usercampaignmopup")) campaigns.SetCampaignMopupData(*rows);
    }
    Model().PlayerData()->AddOil(reply.IntOr("supplycostreturn"));
    // Two flags let the receiver tell cases apart: an autoSave of 0 carries true and then false,
    // one of 1 carries true twice.
    Carry(reply.Has("autoSave"));
    Carry(isSaved);
  }
};
REGISTER_COMMAND("BattleSettlement", BattleSettlementCommand);

// Settles a stage whose story is played in place of a battle.
class PlotSettlementCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("battle/plotsettlement", {{"e", note.Text()}}, "PlotSettlementCallBack");
  }

  // Stores rewards and progress as a fought stage does, but touches neither oil nor saved teams.
  void OnSuccess(const Json& reply) override {
    Carry(ReadSettlements(reply));
    StoreProgress(reply);
  }
};
REGISTER_COMMAND("PlotSettlement", PlotSettlementCommand);

// Resets a stage's count of today's battles.
class BattleResetCommand : public RequestCommand {
  void Execute(const Notification& note) override { Post("battle/rcmc", {{"e", note.Text()}}, "BattleResetCallBack"); }

  void OnSuccess(const Json& reply) override {
    Model().CampaignData()->SetEventData(ReadEvent(reply["usercampaignevent"]));
    Carry(reply);
  }
};
REGISTER_COMMAND("BattleReset", BattleResetCommand);

}  // namespace
}  // namespace velkars
