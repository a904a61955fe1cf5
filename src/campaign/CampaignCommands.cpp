/*
 * Turns campaign notifications into server requests and writes the replies into the shared
 * campaign, search and active-stage data. Execute posts the request, with the name of the reply
 * notification as the last argument, and OnSuccess stores what comes back. The model therefore
 * changes only after the server has answered successfully.
 */
#include "app/RequestCommand.h"
#include "app/Shortcuts.h"
#include "campaign/CampaignLookup.h"
#include "model/campaign/SearchDataProxy.h"

namespace velkars {
namespace {

// Reads the campaign row that the replies to the progress update and to the level save have in
// common.
CampaignSimpleData ReadCampaign(const Json& reply) {
  CampaignSimpleData campaign;
  campaign.SetData(reply["usercampaign"]);
  return campaign;
}

class GetHDCampaignEventsCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("battle/hducec", {}, "GetHDCampaignEventsBack"); }
  void OnSuccess(const Json& reply) override {
    Campaigns().SetEventDatas(CampaignEventSimpleData::GetDataArrayFromJson(reply["hdusercampaignevents"]));
    Carry(reply);
  }
};
REGISTER_COMMAND("GetHDCampaignEvents", GetHDCampaignEventsCommand);

class GetCampaignEventCountsCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("battle/ucecc", {}, "GetCampaignEventCountsBack"); }
  void OnSuccess(const Json& reply) override {
    Campaigns().UpdateCampaignCombateventCountsDataFromUserJson(reply["usercampaigneventcounts"]);
    Carry(reply);
  }
};
REGISTER_COMMAND("GetCampaignEventCounts", GetCampaignEventCountsCommand);

class GetCampaignMainEventCountsCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("battle/ucmecc", {}, "GetCampaignMainEventCountsBack"); }
  void OnSuccess(const Json& reply) override {
    Campaigns().UpdateCampaignCombatMaineventCountsDataFromUserJson(reply["usercampaignmaineventcounts"]);
    Carry(reply);
  }
};
REGISTER_COMMAND("GetCampaignMainEventCounts", GetCampaignMainEventCountsCommand);

class GetCampaignSearchCommand : public RequestCommand {
  void Execute(const Notification&) override { Post("campaign/getusercampaignsearch", {}, "GetCampaignSearchBack"); }
  void OnSuccess(const Json& reply) override { Model().SearchData()->ReSetSearchingData(reply["usercampaignsearch"]); }
};
REGISTER_COMMAND("GetCampaignSearch", GetCampaignSearchCommand);

// Replaces one campaign's whole progress. It has no reply notification.
class UpdateCampaignCommand : public RequestCommand {
  void Execute(const Notification& note) override { Post("campaign/info", {{"c", note.Text()}}, ""); }
  void OnSuccess(const Json& reply) override {
    Model().SearchData()->ReSetSearchingData(reply["usercampaignsearch"]);
    const CampaignSimpleData row = ReadCampaign(reply);
    const auto events = CampaignEventSimpleData::GetDataArrayFromJson(reply["usercampaignevent"]);
    // The order matters: the row is stored first, then the campaign's events are reset, and only
    // then are the replied events written. A reset after SetEventDatas would hit the fresh
    // progress.
    Campaigns().SetCompaignsData(row);
    // For a campaign the model does not know, only the reset is skipped; the replied events and
    // the active campaign are still set.
    if (const Campaign* campaign = Campaigns().GetCampaign(row.CampaignId))
      Campaigns().ReSetEvents(campaign->EventIdList);
    Campaigns().SetEventDatas(events);
    ActiveStage().ActiveCampaignID = row.CampaignId;
  }
};
// Senders must use this exact string, which differs from the class name.
REGISTER_COMMAND("UpdateCampain", UpdateCampaignCommand);

class SaveCampaignLevelCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("campaign/savecampaignlevel", {{"c", note.Text(0)}, {"cl", note.Text(1)}}, "SaveCampaignlevelBack");
  }
  // The saved level reaches the model through the reply, so a failed save leaves the stored
  // campaign as it was.
  void OnSuccess(const Json& reply) override { Campaigns().SetCompaignsData(ReadCampaign(reply)); }
};
REGISTER_COMMAND("SaveCampaignlevel", SaveCampaignLevelCommand);

}  // namespace
}  // namespace velkars
