#include "character/ranks/UpgradePanel.h"
#include "engine/core/Error.h"
#include "engine/ui/Button.h"
#include "model/doll/UpGrade.h"
#include "model/skill/Improvement.h"
#include "model/skill/Skill.h"
#include "tools/driver/Driver.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

// The name that the info area shows for the node.
const std::string& NameOf(const UpgradeDataEx& data) {
  if (data.SkillData) return data.SkillData->Name;
  if (data.ImprovementData) return data.ImprovementData->Name;
  return data.UpData->Name;
}

// tap upgrade NAME: taps the rank tree's card of the node of that name on the page shown, wherever the screen's size
// puts it.
void TapUpgrade(const DriverLine& line) {
  const std::string& name = line.Word(0);
  std::optional<Vec2> point;
  const auto inReach = [&] {
    for (Node* node : Driver::FindAll("Upgrade_Card")) {
      const auto* card = node->Get<Upgrade_Card>();
      if (!card || !card->treeCtr || !card->UpDataEx || NameOf(card->Data()) != name) continue;
      if ((point = UiProbe::ReachablePoint(*card->BtnClick->GetNode()))) return true;
    }
    return false;
  };
  // A page still sliding in would move the card from under the finger.
  std::optional<Vec2> before;
  const auto atRest = [&] { return inReach() && std::exchange(before, point) == point; };
  if (!Driver::WaitUntil(atRest)) Fail("no card of the rank tree named {} can be tapped", name);
  UiProbe::Tap(*point);
}

[[maybe_unused]] const bool kCharacterVerbsRegistered = Driver::AddVerb("tap upgrade", TapUpgrade);

}  // namespace
}  // namespace velkars
