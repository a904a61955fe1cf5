/*
 * Starts the background's two movies from one archive and reports when the wait is over.
 * LoadResource stores the callback, the archive's callback raises isStarting_, and OnFrame then
 * watches the back layer until it is no longer preparing.
 */
#include "home/MainSceneResourceLoader.h"

#include "app/Game.h"
#include "engine/media/MovieView.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(MainSceneResourceLoader);

void MainSceneResourceLoader::Bind(Binder& bind) { BIND(bind, BGPlayer, FrontPlayer); }

void MainSceneResourceLoader::LoadResource(OwnedCallback<> onReady) {
  const std::string& wanted = Model().PlayerData()->Background;
  if (BGPlayer->Status() == MovieStatus::Playing && curBG == wanted) {
    if (onReady) onReady();
    return;
  }
  curBG = wanted;
  // A call without a callback keeps the one still waiting, so a background change during loading
  // cannot lose it.
  if (onReady) CB = std::move(onReady);
  ResMgr::GetCriBinder("MainSceneBG", {this, [this](ArchiveBinder* binder) {
                                         // Raised even when there is no archive, so that OnFrame
                                         // can still call back instead of waiting for good.
                                         isStarting_ = true;
                                         if (!binder) return;
                                         BGPlayer->SetFile(*binder, curBG + "_2.usm");
                                         FrontPlayer->SetFile(*binder, curBG + "_1.usm");
                                         BGPlayer->Start();
                                         FrontPlayer->Start();
                                       }});
}

void MainSceneResourceLoader::OnFrame() {
  if (!isStarting_ || BGPlayer->Status() == MovieStatus::Preparing) return;
  isStarting_ = false;
  if (const Callback<> onReady = std::exchange(CB, nullptr)) onReady();
}

}  // namespace velkars
