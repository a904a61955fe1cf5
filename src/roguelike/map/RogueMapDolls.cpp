// The views of the run's dolls that the run's lists, teams and details read.
#include "app/Game.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollInfo.h"
#include "roguelike/map/RogueMapControl.h"

namespace velkars {

std::shared_ptr<RoguelikeDollInfo> RogueMapControl::UpdateDoll(const std::string& charId) {
  std::shared_ptr<RoguelikeDollInfo> view = RoguelikeDollInfo::GetRoguelikeDollInfo(charId);
  if (!view) {
    RogueDollDic.erase(charId);
    return nullptr;
  }
  RogueDollDic.Set(charId, view);
  return view;
}

void RogueMapControl::UpdateDoll() {
  RogueDollDic.clear();
  for (const auto& [id, doll] : Model().RoguelikeData()->UserRoguelikeCharDic) {
    if (auto view = RoguelikeDollInfo::GetRoguelikeDollInfo(id)) RogueDollDic.Set(id, std::move(view));
  }
}

}  // namespace velkars
