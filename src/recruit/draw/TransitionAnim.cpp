/*
 * Carries a draw from the draw panel to the settlement in a chain of timed stages. A 2D sequence
 * of envelopes ends in a black sweep, which starts the loading of the door movie and dresses the
 * files by rarity. Once the movie runs, a camera clip plays to a fixed moment and waits there with
 * the movie until IsContinue is set. The files then rise and sink, and the end of their sequence
 * calls back into OnFilesDone, which opens the settlement. The stages hand on through callbacks
 * and frame checks, so each one looks the church up again and stops if it is no longer shown.
 */
#include "recruit/draw/TransitionAnim.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "engine/anim/Animator.h"
#include "engine/media/MovieView.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleEmitter.h"
#include "model/doll/Doll.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanelController.h"
#include "recruit/draw/ChurchPops.h"
#include "recruit/draw/DrawTenSettlement.h"

namespace velkars {

namespace {

constexpr float kStartInternalTime = 0.11667f, kUpDurationTime = 0.26667f, kDownDurationTime = 0.2f,
                kUpTargetPosZ = 0.43f, kDownTargetPosZ = 0.4f;
// One resting place for each of ten files, about 0.0394 apart in y and 0.0021 in z.
constexpr Vec3 kFileInitialPos[] = {{0, -0.167419f, -0.00943016f},   {0, -0.127976f, -0.00733454f},
                                    {0, -0.0885329f, -0.00523899f},  {0, -0.0490898f, -0.00314338f},
                                    {0, -0.00964645f, -0.00104783f}, {0, 0.0297966f, 0.00104778f},
                                    {0, 0.06924f, 0.00314337f},      {0, 0.108683f, 0.00523896f},
                                    {0, 0.148126f, 0.00733454f},     {0, 0.187569f, 0.00943013f}};
constexpr char kStar2Color[] = "2DB1FFFF", kStar3Color[] = "FFF465FF";
// Index 4 is the fifth file, the one nearest the middle at y -0.0096; a single draw uses it alone.
constexpr int kSingleFile = 4;

ChurchSceneController* TransitionChurch() { return GameMediator::Shown<ChurchSceneController>(); }

}  // namespace

REGISTER_COMPONENT(TransitionAnimController);
REGISTER_COMPONENT(CameraAnimController);
REGISTER_COMPONENT(ToolAnimController);
REGISTER_COMPONENT(TransitionAnim3DController);

// The 2D transition.

void TransitionAnimController::Bind(Binder& bind) {
  BIND(bind, ArrImgEnvelopes, ImgWord, ImgSeal, ImgBlackTransition, CvgRoot);
}

void TransitionAnimController::StartTransitionAnim(int whichType, const DrawResult& drawn) {
  ChurchSceneController* church = TransitionChurch();
  if (!church) return;
  church->NowStep = 1;
  SetVisible(true);
  // Must come before the sequences, which fade and move from the values set there; those left by
  // the last draw would already be at their ends.
  ResetAllContent();
  // A copy, because OnFilesDone reads it several stages later.
  result = drawn;
  // Here 1 means the ten draw and any other value the single one. From BlackTransitionAnim on,
  // drawType counts dolls instead: 1 for the single draw, 10 for the ten.
  whichType == 1 ? TenDrawTransitionAnim() : OneDrawTransitionAnim();
  // Kept behind the interface until the movie plays.
  church->ScpTransitionAnim3DCtr()->SetVisible(true);
  // The step is read when the delay ends, not now, so a draw that has reached step 3 by then does
  // not get the skip control.
  After(0.3f, [] {
    if (ChurchSceneController* shown = TransitionChurch(); shown && shown->NowStep != 3) shown->ShowDrawSkip(true);
  });
}

void TransitionAnimController::ResetAllContent() {
  CvgRoot->SetAlpha(0);
  const int count = static_cast<int>(ArrImgEnvelopes.size());
  for (int i = 0; i < count; ++i) {
    Image& envelope = *ArrImgEnvelopes[i];
    envelope.SetColor({1, 1, 1, 0});
    // With ten envelopes the first nine lie at 0, 10 and so on to 80, and the last waits far out
    // at 160. It slides in to 90 in a ten draw, where it continues the row, and to 50 in a single
    // one.
    const float offset = i == count - 1 ? 160.0f : 10.0f * static_cast<float>(i);
    envelope.GetNode()->SetAnchoredPosition({offset, offset});
  }
  ImgWord->SetColor({1, 1, 1, 0});
  ImgWord->GetNode()->SetLocalScale({0.8f, 0.8f, 1});
  ImgSeal->SetColor({1, 1, 1, 0});
  ImgSeal->GetNode()->SetLocalScale({1.2f, 1.2f, 1});
  // Parked at 1600, from where BlackTransitionAnim sweeps it to -200.
  ImgBlackTransition->GetNode()->SetAnchoredPosition({1600, 0});
  ImgBlackTransition->SetColor({0, 0, 0, 1});
  ImgBlackTransition->SetVisible(false);
}

void TransitionAnimController::OneDrawTransitionAnim() {
  const Ref<Image>& top = ArrImgEnvelopes.back();
  Tween::KillId("seqOneDrawTransitionAnim");
  // Only the last envelope is used. The seal is opaque at 0.9 s and at full size at 1.2 s, so its
  // second fade changes nothing visible: it holds the picture until 1.7 s, when the black sweep
  // begins.
  Tween::Sequence(this)
      .Id("seqOneDrawTransitionAnim")
      .Insert(0, Tween::Fade(CvgRoot, 1, 0.1f))
      .Insert(0, Tween::Fade(top, 1, 0.3f))
      .Insert(0, Tween::AnchorPos(top, {50, 50}, 0.5f))
      .Insert(0.1f, Tween::Fade(ImgWord, 1, 0.3f))
      .Insert(0.2f, Tween::Scale(ImgWord, Vec3{1, 1, 0}, 0.5f))
      .Insert(0.6f, Tween::Fade(ImgSeal, 1, 0.3f))
      .Insert(0.7f, Tween::Scale(ImgSeal, Vec3{1, 1, 0}, 0.5f))
      .Insert(1.2f, Tween::Fade(ImgSeal, 1, 0.5f))
      .OnComplete(this, [this] {
        Tween::KillId("seqOneDrawTransitionAnim");
        BlackTransitionAnim(1);
      });
}

void TransitionAnimController::TenDrawTransitionAnim() {
  Tween::KillId("seqTenDrawTransitionAnim");
  Tween sequence = Tween::Sequence(this).Id("seqTenDrawTransitionAnim").Insert(0, Tween::Fade(CvgRoot, 1, 0.1f));
  // Envelope i begins to fade in at 0.05 * (i + 1) s: with ten, the first at 0.05 and the last at
  // 0.5, just as it starts to slide.
  for (int i = 0; i < static_cast<int>(ArrImgEnvelopes.size()); ++i)
    sequence.Insert(0.05f * static_cast<float>(i + 1), Tween::Fade(ArrImgEnvelopes[i], 1, 0.3f));
  // As in the single draw, the last fade of the seal is a pause, here from 1.7 to 2.2 s.
  sequence.Insert(0.5f, Tween::AnchorPos(ArrImgEnvelopes.back(), {90, 90}, 0.5f))
      .Insert(0.6f, Tween::Fade(ImgWord, 1, 0.3f))
      .Insert(0.7f, Tween::Scale(ImgWord, Vec3{1, 1, 0}, 0.5f))
      .Insert(1.1f, Tween::Fade(ImgSeal, 1, 0.3f))
      .Insert(1.2f, Tween::Scale(ImgSeal, Vec3{1, 1, 0}, 0.5f))
      .Insert(1.7f, Tween::Fade(ImgSeal, 1, 0.5f))
      .OnComplete(this, [this] {
        Tween::KillId("seqTenDrawTransitionAnim");
        BlackTransitionAnim(10);
      });
}

void TransitionAnimController::BlackTransitionAnim(int drawType) {
  ImgBlackTransition->SetVisible(true);
  Tween::KillId("seqBlackTransitionAnim");
  // The inner completion hides the draw panel once the black image has arrived; the outer one
  // starts the 3D stage.
  Tween::Sequence(this)
      .Id("seqBlackTransitionAnim")
      .Append(Tween::AnchorPosX(ImgBlackTransition, -200, 0.5f)
                  .OnComplete(this,
                              [] {
                                if (ChurchSceneController* church = TransitionChurch())
                                  church->ScpDrawPanelCtr()->SetVisible(false);
                              }))
      .OnComplete(this, [this, drawType] {
        Tween::KillId("seqBlackTransitionAnim");
        ChurchSceneController* church = TransitionChurch();
        if (!church) return;
        church->NowStep = 2;
        TransitionAnim3DController& view = *church->ScpTransitionAnim3DCtr();
        // This only asks for the movie; the movie and the camera clip start from OnFrame. The
        // files are therefore dressed and in place by Init before the clip begins.
        view.PlayCameraTransitionAnim(drawType);
        view.Tools().Init(*result, Owned([this] { OnFilesDone(); }));
      });
}

void TransitionAnimController::OnFilesDone() {
  ChurchSceneController* church = TransitionChurch();
  if (!church || !result) return;
  TransitionAnim3DController& view = *church->ScpTransitionAnim3DCtr();
  // The 3D view gives way before the settlement opens, and its clips are rewound last, when they
  // are out of sight.
  view.SetVisible(false);
  church->ScpDrawSettlementCtr()->OpenViewFromNormal(*result);
  view.Tools().ResetAllAnim();
}

// The camera.

void CameraAnimController::Bind(Binder& bind) {
  BIND(bind, TrfArrowRoot, CameraAnim, LightAnim, ToolAnim, PlayLightAnim, PlayToolAnim);
}

void CameraAnimController::PlayCameraAnim(int type) {
  HideArrow();
  AudioManager::PlayerSoundEffects(SoundType::ChouKa_Begin_CN);
  drawType = type;
  animTime = 0;
  isTiming = true;
  // A request left over from the last draw must not carry the camera through the coming pause.
  IsContinue = false;
  // The pause works by setting the speed to 0, and a draw left at the pause would otherwise start
  // frozen.
  CameraAnim->SetSpeed(1);
  CameraAnim->Play("drawcamera");
}

void CameraAnimController::OnFrame() {
  // First phase: time is counted up to kPauseAt, then camera and movie stop together so that they
  // stay in step. A request to continue made before that moment is dropped, so it has to come
  // after the door button is shown.
  if (isTiming) {
    animTime += Time::Delta();
    if (animTime * 1000 < kPauseAt * 1000) return;
    isTiming = false;
    IsContinue = false;
    CameraAnim->SetSpeed(0);
    ShowBtnOpenDoor();
    if (ChurchSceneController* church = TransitionChurch()) {
      TransitionAnim3DController& view = *church->ScpTransitionAnim3DCtr();
      view.PauseMovie(true);
      view.HideMask();
    }
    return;
  }
  // Second phase: going on needs both the request and a camera that is standing still. Clearing
  // the flag makes the resume and its sound happen once.
  if (!IsContinue || CameraAnim->Speed() != 0) return;
  IsContinue = false;
  CameraAnim->SetSpeed(1);
  if (ChurchSceneController* church = TransitionChurch()) church->ScpTransitionAnim3DCtr()->PauseMovie(false);
  if (drawType == 10) AudioManager::PlayerSoundEffects(SoundType::ChouKa_Ten_CN);
  if (drawType == 1) AudioManager::PlayerSoundEffects(SoundType::ChouKa_One_CN);
}

void CameraAnimController::ShowBtnOpenDoor() {
  if (ChurchSceneController* church = TransitionChurch()) church->ScpPop2DTo3DCtr()->Show();
  ShowArrow();
}

void CameraAnimController::ShowArrow() { TrfArrowRoot->SetActive(true); }

void CameraAnimController::HideArrow() { TrfArrowRoot->SetActive(false); }

void CameraAnimController::PlayLightAnim() { LightAnim->Play("light"); }

void CameraAnimController::PlayToolAnim() { ToolAnim->Play("toolanim"); }

// The files.

void ToolAnimController::Bind(Binder& bind) {
  BIND(bind, CameraAnim, FileRoomAnim, ToolAnim, FileMat1, FileMat2, FileMat3, FileTrans, FileMeshRens, ParLight_Files,
       PlayTenFileAnim, PlayOneFileAnim);
}

void ToolAnimController::Init(const DrawResult& drawn, std::function<void()> onDone) {
  // Particles of the last draw could still be in the air, and they would show in the old colours.
  for (const Ref<ParticleEmitter>& light : ParLight_Files) {
    light->Stop();
    light->Clear();
  }
  // Dress returns early for some rarities and leaves lit alone, so a light from the last draw
  // would otherwise stay on.
  lit.fill(false);
  toDrawSettlementInitialCallBack = std::move(onDone);
  result = drawn;
  const auto& results = drawn.ListBuildResultEx;
  isTen = results.size() > 1;
  if (isTen) {
    // Results beyond the number of files are not dressed, and TenFileAnim stops at the same count.
    for (size_t i = 0; i < results.size() && i < FileTrans.size(); ++i)
      Dress(static_cast<int>(i), results[i].DollData->BaseRare);
  } else if (!results.empty()) {
    Dress(kSingleFile, results.front().DollData->BaseRare);
  }
  // Each file is put back at its starting place, since the last draw left some raised. FileTrans
  // must not hold more entries than kFileInitialPos.
  for (size_t i = 0; i < FileTrans.size(); ++i) FileTrans[i]->SetLocalPosition(kFileInitialPos[i]);
}

// A rarity outside the three keeps the file as it was.
void ToolAnimController::Dress(int file, int rarity) {
  if (rarity < 1 || rarity > 3) return;
  FileMeshRens.at(file)->SetMaterial(Material::Parse(rarity == 1 ? FileMat1 : rarity == 2 ? FileMat2 : FileMat3));
  // Rarity 1 gets its material but no light; 2 and 3 also get a colour below.
  lit.at(file) = rarity > 1;
  if (rarity == 1) return;
  const Color colour = KeltoHelper::HexToColor(rarity == 2 ? kStar2Color : kStar3Color);
  // The second colour is the first with zero alpha, so the hue stays while it fades out.
  ParLight_Files.at(file)->colors = {colour, Color{colour.r, colour.g, colour.b, 0}};
}

void ToolAnimController::PlayTenFileAnim() {
  // Both entry points may be called in one draw: the test of isTen lets through only the one that
  // fits. It is true only after Init has stored a result, which TenFileAnim relies on.
  if (isTen) TenFileAnim();
}

void ToolAnimController::PlayOneFileAnim() {
  if (!isTen && result) OneFileAnim();
}

void ToolAnimController::TenFileAnim() {
  Tween::KillId("seqTenFileAnim");
  Tween sequence = Tween::Sequence(this).Id("seqTenFileAnim");
  const int count =
      std::min<int>(static_cast<int>(result->ListBuildResultEx.size()), static_cast<int>(FileTrans.size()));
  for (int i = 0; i < count; ++i) {
    // File i starts at i * 0.11667 s and moves for 0.46667 s, so neighbours overlap. With ten
    // files the last starts at about 1.05 s and lands at 1.52 s; after the added 0.3 s, Finish
    // runs at about 1.82 s.
    const float start = static_cast<float>(i) * kStartInternalTime;
    sequence.Insert(start, Tween::LocalMoveZ(FileTrans[i], kUpTargetPosZ, kUpDurationTime));
    sequence.Insert(start + kUpDurationTime, Tween::LocalMoveZ(FileTrans[i], kDownTargetPosZ, kDownDurationTime));
    // The light comes on at the top of the rise, as the file begins to sink.
    sequence.InsertCallback(start + kUpDurationTime, this, [this, i] {
      if (lit.at(i)) ParLight_Files.at(i)->Play();
    });
  }
  sequence.AppendInterval(0.3f).OnComplete(this, [this] { Finish(); });
}

void ToolAnimController::OneFileAnim() {
  Tween::KillId("seqOneFileAnim");
  // The same movement for one file, ending after 0.26667 + 0.2 + 0.3, about 0.77 s.
  Tween::Sequence(this)
      .Id("seqOneFileAnim")
      .Insert(0, Tween::LocalMoveZ(FileTrans.at(kSingleFile), kUpTargetPosZ, kUpDurationTime))
      .Insert(kUpDurationTime, Tween::LocalMoveZ(FileTrans.at(kSingleFile), kDownTargetPosZ, kDownDurationTime))
      .InsertCallback(kUpDurationTime, this,
                      [this] {
                        if (lit.at(kSingleFile)) ParLight_Files.at(kSingleFile)->Play();
                      })
      .AppendInterval(0.3f)
      .OnComplete(this, [this] { Finish(); });
}

void ToolAnimController::Finish() {
  Tween::KillId(isTen ? "seqTenFileAnim" : "seqOneFileAnim");
  // The callback is taken out before it is called, so it runs once at most, and a new one set
  // during the call is not wiped.
  if (const auto done = std::exchange(toDrawSettlementInitialCallBack, nullptr)) done();
}

// Every clip waits on its first frame for the next draw.
void ToolAnimController::ResetAllAnim() {
  for (Animator* animator : {CameraAnim.Get(), FileRoomAnim.Get(), ToolAnim.Get()}) {
    if (!animator) continue;
    animator->Stop();
    // An animator that has no current state has nothing to rewind.
    if (!animator->CurrentState().empty()) animator->Sample(animator->CurrentState(), 0);
  }
}

// The 3D root.

void TransitionAnim3DController::Bind(Binder& bind) {
  BIND(bind, ScpCamAnimCtr, ScpToolAnimCtr, Camera3D, TrfMask, MoviePlayer);
}

void TransitionAnim3DController::Init() {
  SetVisible(false);
  SetCameraInFront(false);
}

void TransitionAnim3DController::SetCameraInFront(bool inFront) { Camera3D->depth = inFront ? 0.0f : -2.0f; }

void TransitionAnim3DController::PlayCameraTransitionAnim(int type) {
  // The mask stays up until the camera reaches its pause, where HideMask takes it away.
  TrfMask->SetActive(true);
  drawType = type;
  PlayMovieAnim("ChurchSceneAnim_Door.usm");
}

void TransitionAnim3DController::PlayMovieAnim(const std::string& name) {
  ResMgr::GetCriBinder("ChurchSceneAnim", {this, [this, name](ArchiveBinder* binder) {
                                             // Without the archive isReady stays false, and
                                             // OnFrame starts neither movie nor camera.
                                             if (!binder) return;
                                             MoviePlayer->Stop();
                                             MoviePlayer->SetFile(*binder, name);
                                             isReady = true;
                                           }});
}

void TransitionAnim3DController::OnFrame() {
  // Waits until the player has really come to rest after the Stop in PlayMovieAnim, then starts
  // movie and camera clip in the same frame.
  if (isReady && !MoviePlayer->IsRunning()) {
    isReady = false;
    MoviePlayer->Start();
    ScpCamAnimCtr->PlayCameraAnim(drawType);
    isPlaying = true;
  }
  // Starting is not yet playing: the 3D camera comes forward and the black 2D picture goes only
  // once the player reports Playing, so the black covers the wait. Clearing the flag makes this
  // happen once a draw.
  if (isPlaying && MoviePlayer->Status() == MovieStatus::Playing) {
    isPlaying = false;
    SetCameraInFront(true);
    if (ChurchSceneController* church = TransitionChurch()) church->ScpTransitionCtr()->SetVisible(false);
  }
}

void TransitionAnim3DController::PauseMovie(bool paused) { MoviePlayer->SetPaused(paused); }

void TransitionAnim3DController::HideMask() { TrfMask->SetActive(false); }

}  // namespace velkars
