#include "app/Game.h"
#include "engine/media/MovieView.h"
#include "engine/scene/Time.h"

namespace velkars {
namespace {

// Starts the sky's movie, and keeps a still over it until it has been running for a while.
class MainCityMovieMask : public Component {
  static constexpr float kSettleSeconds = 1.5f;

  void Bind(Binder& bind) override { BIND(bind, BGPlayer, TrfBgMask, Archive, File); }
  void OnEnable() override { waitTime = 0; }
  void OnStart() override { ResMgr::GetCriBinder(Archive, {this, &MainCityMovieMask::OnBound}); }

  void OnBound(ArchiveBinder* binder) {
    if (!binder) return;
    BGPlayer->SetFile(*binder, File);
    BGPlayer->Start();
  }

  void OnFrame() override {
    if (!BGPlayer || BGPlayer->Status() != MovieStatus::Playing) return;
    waitTime += Time::Delta();
    if (waitTime <= kSettleSeconds) return;
    TrfBgMask->SetActive(false);
    SetEnabled(false);
  }

  Ref<MovieView> BGPlayer;
  Ref<Node> TrfBgMask;
  std::string Archive, File;
  float waitTime = 0;
};
REGISTER_COMPONENT(MainCityMovieMask);

}  // namespace
}  // namespace velkars
