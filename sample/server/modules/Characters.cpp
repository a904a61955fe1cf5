#include "sample/server/Module.h"

// The character scene: arms jobs and dolls made from their shards.
namespace velkars::standin {
namespace {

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

void AddToSnapshot(Account& account, Json& snapshot) {
  Json& arms = snapshot["armsJobs"] = Json::Object();
  for (const auto& [armsId, row] : account.AllArms().Members()) arms[armsId] = row.at("jobid");
}

const Module kCharacters = ModuleBuilder("characters")
                               .OnSnapshot(AddToSnapshot)
                               .Route("VelkarsServer/actor/changeArmsJob", ChangeJob)
                               .Route("VelkarsServer/actor/synthesizeChar", Synthesize);

}  // namespace
}  // namespace velkars::standin
