#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

constexpr char kGuidedRecruit[] = "DOL1007";

// Runs after the teams are made, so that the guided opening has a doll left to add to the first one.
void TutorialSeed(Account& account) {
  Json& stored = account["playerdata"];
  if (account.Is(AccountKind::New)) {
    stored["i_Tu"] = "1";
    account.AddDoll(kGuidedRecruit, 1);
    return;
  }
  stored["i_Tu"] = "999";
  for (const char* seen : {"i_FT_M", "i_FT_ST", "i_MES"}) stored[seen] = "-1";
}

const Module kTutorial = ModuleBuilder("tutorial", 100).OnSeed(TutorialSeed);

}  // namespace
}  // namespace velkars::standin
