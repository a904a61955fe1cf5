#include "engine/ui/Ui.h"
#include "resources/audio/AudioManager.h"

namespace velkars {

namespace {

// Beside the persistent root: plays each tapped control's `sound`, or the usual click.
class ButtonClickAudio : public Component {
  void OnWake() override {
    Selectable::AnyClicked().Connect(this, [](Selectable& control) {
      AudioManager::PlayerSoundEffects(control.sound.empty() ? CueName(SoundType::Button_normal) : control.sound);
    });
  }
};

}  // namespace

REGISTER_COMPONENT(ButtonClickAudio);

}  // namespace velkars
