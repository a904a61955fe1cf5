#pragma once

#include "engine/scene/Component.h"

namespace velkars {

class BannerDetailedPop;
class ItemConverPop;
class NoticePop;

// Holds the home scene's popups, and starts the chain of those that greet a player.
class MainScenePopWins : public Component {
 public:
  // On every arrival at the home scene.
  void Greet();
  void OnBtnNoticeClick();

  void Bind(Binder& bind) override;

  Ref<velkars::BannerDetailedPop> BannerDetailedPop;

 private:
  void OpenNoticePop();

  Ref<NoticePop> scpNoticePop;
  Ref<velkars::ItemConverPop> ItemConverPop;
};

}  // namespace velkars
