#include "sample/server/Module.h"

// The character scene: arms jobs and schools, and dolls made from their shards.
namespace velkars::standin {
namespace {

constexpr int kChosenNationality = 6;

Json ChangeJob(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a");
  Require(account.AllArms().Has(armsId));
  const std::string job = request.Text("j");
  const std::vector<std::string> jobs = SplitList(Row("ArmsSet", "armsid", armsId).Text("jobidsStr"));
  Require(std::ranges::find(jobs, job) != jobs.end(), "501");
  Json& arms = account.Arms(armsId);
  arms["jobid"] = job;
  return Json::Object({{"userarms", arms}});
}

Json Synthesize(Request& request) {
  Account& account = request.Player();
  const std::string dollId = request.Text("c");
  Require(!account.HasDoll(dollId), "101");
  const std::vector<std::string> piece = SplitList(Row("CharacterSet", "charid", dollId).Text("synthesizePiece"));
  const int need = TryParseInt(piece.at(1)).value_or(0);
  Require(account.ItemCount(piece.at(0)) >= need, "102");
  account.TakeItem(piece.at(0), need);
  Json& doll = account.AddDoll(dollId);
  return Json::Object({{"userchar", doll}, {"userarms", account.Arms(doll.Text("armsid"))}});
}

Json ChooseNation(Request& request) {
  Account& account = request.Player();
  const std::string armsId = request.Text("a");
  Require(account.AllArms().Has(armsId));
  const Json& row = Row("ArmsSet", "armsid", armsId);
  Require(row.Int("nationality") == kChosenNationality, "501");
  const std::vector<std::string> choices = SplitList(row.Text("nationChoices"));
  Require(std::ranges::find(choices, request.Text("n")) != choices.end(), kBadRequest);
  account.Arms(armsId)["nationChoice"] = request.Text("n");
  return {};
}

void AddToSnapshot(Account& account, Json& snapshot) {
  Json& arms = snapshot["armsJobs"] = Json::Object();
  Json& nations = snapshot["armsNations"] = Json::Object();
  for (const auto& [armsId, row] : account.AllArms().Members()) {
    arms[armsId] = row.at("jobid");
    if (!row.Text("nationChoice").empty()) nations[armsId] = row.at("nationChoice");
  }
}

const Module kCharacters = ModuleBuilder("characters")
                               .OnSnapshot(AddToSnapshot)
                               .Route("VelkarsServer/actor/changeArmsJob", ChangeJob)
                               .Route("VelkarsServer/actor/synthesizeChar", Synthesize)
                               .Route("VelkarsServer/actor/updateNationality", ChooseNation);

}  // namespace
}  // namespace velkars::standin
