#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "model/recruit/DrawResult.h"

namespace velkars {

class Animator;
class Camera;
class MeshRenderer;
class MovieView;
class ParticleEmitter;

// The envelopes, the word and the seal over the draw panel, then the black wipe into the 3D part.
class TransitionAnimController : public Component {
 public:
  // Kind 1 for a ten-draw, 0 for one.
  void StartTransitionAnim(int whichType, const DrawResult& result);
  void ResetAllContent();

  void Bind(Binder& bind) override;

 private:
  void OneDrawTransitionAnim();
  void TenDrawTransitionAnim();
  void BlackTransitionAnim(int drawType);
  void OnFilesDone();

  std::vector<Ref<Image>> ArrImgEnvelopes;
  Ref<Image> ImgWord, ImgSeal, ImgBlackTransition;
  Ref<CanvasGroup> CvgRoot;
  std::optional<DrawResult> result;
};

// The camera of the 3D part: it comes to the door, waits there for the player, then goes in.
class CameraAnimController : public Component {
 public:
  void PlayCameraAnim(int drawType);
  void ShowBtnOpenDoor();
  void ShowArrow();
  void HideArrow();
  // Reached from the clip's events.
  void PlayLightAnim();
  void PlayToolAnim();

  void Bind(Binder& bind) override;

  bool IsContinue = false;

 private:
  void OnFrame() override;

  Ref<Node> TrfArrowRoot;
  Ref<Animator> CameraAnim, LightAnim, ToolAnim;
  int drawType = 1;
  float animTime = 0;
  bool isTiming = false;
  static constexpr float kPauseAt = 3.5f;
};

// The files on the table: one per drawn doll, dressed by her rarity, rising out of their box.
class ToolAnimController : public Component {
 public:
  void Init(const DrawResult& result, std::function<void()> onDone);
  // Reached from the tool clip's events: each plays only for its kind of draw.
  void PlayTenFileAnim();
  void PlayOneFileAnim();
  void ResetAllAnim();

  void Bind(Binder& bind) override;

 private:
  void Dress(int file, int rarity);
  void TenFileAnim();
  void OneFileAnim();
  void Finish();

  Ref<Animator> CameraAnim, FileRoomAnim, ToolAnim;
  std::string FileMat1, FileMat2, FileMat3;
  std::vector<Ref<Node>> FileTrans;
  std::vector<Ref<MeshRenderer>> FileMeshRens;
  std::vector<Ref<ParticleEmitter>> ParLight_Files;
  std::optional<DrawResult> result;
  std::function<void()> toDrawSettlementInitialCallBack;
  bool isTen = false;
  std::array<bool, 10> lit{};
};

// The 3D part: the second camera, the door movie and the files.
class TransitionAnim3DController : public Component {
 public:
  void Init();
  void PlayCameraTransitionAnim(int drawType);
  void PauseMovie(bool paused);
  void HideMask();
  CameraAnimController& Camera() { return *ScpCamAnimCtr; }
  ToolAnimController& Tools() { return *ScpToolAnimCtr; }
  // Behind the interface, or in front of it.
  void SetCameraInFront(bool inFront);

  void Bind(Binder& bind) override;

 private:
  void OnFrame() override;
  void PlayMovieAnim(const std::string& name);

  Ref<CameraAnimController> ScpCamAnimCtr;
  Ref<ToolAnimController> ScpToolAnimCtr;
  Ref<velkars::Camera> Camera3D;
  Ref<Node> TrfMask;
  Ref<MovieView> MoviePlayer;
  int drawType = 1;
  bool isPlaying = false, isReady = false;
};

}  // namespace velkars
