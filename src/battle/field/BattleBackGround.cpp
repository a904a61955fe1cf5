/*
 * Plays the sky and the strip of land as movies and changes the sky under a fade to black.
 * ChangeBackGroud brings the black down, SwapMovie then stops the old movie and requests the new
 * file, and OnFrame starts it and lifts the black. Files arrive through a callback, so the
 * SetMovie flags hold the start back until a frame in which the player no longer runs.
 */
#include "battle/field/BattleBackGround.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "engine/media/MovieView.h"

namespace velkars {
namespace {

constexpr char kArchive[] = "BattleStage";
enum Mode { kOverview, kGroundView, kSkyView, kChangedSky };

// True when it has just started the file that waited.
bool StartWaiting(MovieView& player, bool& isWaiting) {
  if (!isWaiting || player.IsRunning()) return false;
  isWaiting = false;
  player.Start();
  return true;
}

}  // namespace

REGISTER_COMPONENT(BattleBackGround);

void BattleBackGround::Bind(Binder& bind) { BIND(bind, MyPlayer_BackGround, MyPlayer_Stage, ChangeEffect, AnimTime); }

void BattleBackGround::Initialization(const std::string& skyID, const std::string& stageID,
                                      const std::string& oldSkyID) {
  const std::string sky = BattleScene::ChangeSkyID(oldSkyID.empty() ? skyID : oldSkyID);
  // Stays empty unless an older weather is shown first; ChangeBackGroud then ignores a request for
  // the changed sky.
  ChangeID = oldSkyID.empty() ? "" : BattleScene::ChangeSkyID(skyID) + ".usm";
  File_AllSky = sky + ".usm";
  File_Sky = "Single_" + File_AllSky;
  // A boss rush battle names no ground: the sky alone stands behind it.
  File_Stage = stageID.empty() ? "" : stageID + ".usm";
  File_Ground = stageID.empty() ? File_Sky : "Single_" + File_Stage;
  SetMovie_A = SetMovie_B = false;
  CurMode = kOverview;
  MyPlayer_Stage->GetNode()->SetAnchoredPosition({0, -250});
  ChangeEffect->SetColor(Color::Clear());
  ResMgr::GetCriBinder(kArchive, {this, [this](ArchiveBinder* binder) {
                                    if (!binder) return;
                                    MyPlayer_BackGround->SetFile(*binder, File_AllSky);
                                    if (!File_Stage.empty()) MyPlayer_Stage->SetFile(*binder, File_Stage);
                                    SetMovie_A = !File_Stage.empty();
                                    SetMovie_B = true;
                                  }});
}

void BattleBackGround::ShowStartAnim(float animSpeed) { Tween::AnchorPosY(MyPlayer_Stage, 0, animSpeed); }

void BattleBackGround::OnFrame() {
  // SwapMovie empties ChangeAnim, which lets this lift begin with the new movie's first frame. A
  // fade that is already held there is left alone.
  if (StartWaiting(*MyPlayer_BackGround, SetMovie_B) && !ChangeAnim) {
    ChangeAnim = Tween::Fade(ChangeEffect, 0, AnimTime / 2);
  }
  StartWaiting(*MyPlayer_Stage, SetMovie_A);
}

void BattleBackGround::ChangeBackGroud(int mode) {
  if (mode == kChangedSky && ChangeID.empty()) return;
  // A killed fade does not swap, so of several quick requests the last one decides. CurMode
  // changes once the new file is set, not when it is asked for.
  ChangeAnim.Kill();
  // Going back to the mode that is still shown has to lift the black that had begun to fall.
  ChangeAnim = Tween::Fade(ChangeEffect, mode == CurMode ? 0 : 1, AnimTime / 2);
  if (mode != CurMode) ChangeAnim.OnComplete(this, [this, mode] { SwapMovie(mode); });
}

void BattleBackGround::SwapMovie(int mode) {
  // Taking ChangeID out makes the changed sky a one-time switch: a later request finds it empty.
  const std::string file = mode == kChangedSky   ? std::exchange(ChangeID, {})
                           : mode == kSkyView    ? File_Sky
                           : mode == kGroundView ? File_Ground
                                                 : File_AllSky;
  ChangeAnim = {};
  MyPlayer_BackGround->Stop();
  ResMgr::GetCriBinder(kArchive, {this, [this, file, mode](ArchiveBinder* binder) {
                                    if (!binder) return;
                                    MyPlayer_BackGround->SetFile(*binder, file);
                                    SetMovie_B = true;
                                    CurMode = mode;
                                  }});
  // The land belongs to the overview alone, so the other modes stop it and the way back starts it
  // again.
  if (mode != kOverview) return MyPlayer_Stage->Stop();
  if (!File_Stage.empty()) MyPlayer_Stage->Start();
}

}  // namespace velkars
