#include "app/Game.h"
#include "battle/hud/BattleTitle.h"
#include "engine/scene/Theme.h"
#include "model/campaign/CampaignEvent.h"
#include "ui/team/ActiveStage.h"

namespace velkars {

namespace {

constexpr char kModeKey[] = "isBattleAutoMode";

// A downloaded table may leave the note empty.
std::string LockedNote() {
  std::string note = CodeText("provak_ST_1");
  return note.empty() ? "该字段还未更新" : note;
}

// Makes its button switch whether the next battle starts in auto mode.
class SetTeamAutoModeSet : public Component {
 protected:
  void OnWake() override { Get<Button>()->Clicked.Connect(this, &SetTeamAutoModeSet::SetAuto); }
  void OnEnable() override { Show(Prefs::GetInt(kModeKey, BattleTitle::kAutoOff)); }

  void SetAuto() {
    if (BattleTitle::AutoModeState == BattleTitle::kAutoLocked) return Toast(LockedNote());
    Show(BattleTitle::AutoModeState == BattleTitle::kAutoOff ? BattleTitle::kAutoOn : BattleTitle::kAutoOff);
    Prefs::SetInt(kModeKey, BattleTitle::AutoModeState);
  }

  void Show(int mode) {
    BattleTitle::AutoModeState = mode;
    const bool isOn = mode == BattleTitle::kAutoOn;
    auto* button = Get<Button>();
    button->SetText(CodeText(isOn ? "team.autoOn" : "team.autoOff"));
    button->iconColor = button->captionColor = Theme::GetColor(isOn ? "good" : "text");
    button->Icon()->SetSprite(mode == BattleTitle::kAutoLocked ? "Icons/lock" : "Icons/auto");
    button->StyleCaption();
  }
};

// The same switch, locked unless the active stage is a search stage or has been cleared with grade S.
class AutoModeSet : public SetTeamAutoModeSet {
  void OnEnable() override {
    const CampaignCombatEvent* stage = FindActiveEvent();
    if (stage && (stage->EventID.starts_with("SVE") || stage->GradeId == 1)) return SetTeamAutoModeSet::OnEnable();
    Show(BattleTitle::kAutoLocked);
  }
};

}  // namespace

REGISTER_COMPONENT(AutoModeSet);
REGISTER_COMPONENT(SetTeamAutoModeSet);

}  // namespace velkars
