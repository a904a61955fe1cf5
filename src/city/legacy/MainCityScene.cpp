/*
 * Runs the older city layer, a sideways map whose buildings lead to other scenes. On waking, the
 * scene prepares its buttons in a hidden state and switches on scrolling and clicking; on start,
 * the labels and glows fade in. The background reads the pointer each frame and passes a click to
 * the building under it, which reports its node name to ChangeScene.
 */
#include "city/legacy/MainCityScene.h"

#include "app/Game.h"
#include "engine/ui/Input.h"
#include "engine/world/SpriteRenderer.h"

namespace velkars {

namespace {

constexpr float kFirstPosition = 0.5153142f, kDailyPosition = 0.7552252f;
constexpr float kLabelDrop = 0.4f;

}  // namespace

REGISTER_COMPONENT(MainCity_BuildingButton);
REGISTER_COMPONENT(MC_BackGround);
REGISTER_COMPONENT(MainCityScene);

void MainCity_BuildingButton::Bind(Binder& bind) { BIND(bind, BuildingName, BuildingEffect); }

void MainCity_BuildingButton::initialization(MainCityScene* scene) {
  MySceneScript = scene;
  BuildingName->SetColor({1, 1, 1, 0});
  // Raises the label by the same distance that ShowEffect later lowers it, so it ends where the
  // scene placed it.
  BuildingName->GetNode()->SetLocalPosition(BuildingName->GetNode()->LocalPosition() + Vec3(0, kLabelDrop, 0));
  BuildingEffect->SetAlpha(0);
  // The endless glow is built paused and started when ShowEffect completes, so the two do not
  // drive the same alpha together.
  SQ = Tween::Sequence(this)
           .Insert(0, Tween::Fade(BuildingEffect, 0.2f, 1))
           .Insert(0.5f, Tween::Fade(BuildingEffect, 1, 1))
           .Loops(-1)
           .Pause();
}

void MainCity_BuildingButton::ShowEffect() {
  Tween::Sequence(this)
      .Append(Tween::Fade(BuildingName, 1, 0.5f))
      .Join(Tween::LocalMoveY(BuildingName, -kLabelDrop, 0.5f).Relative())
      .Append(Tween::Fade(BuildingEffect, 1, 0.5f))
      .OnComplete(this, [this] { SQ.Play(); });
}

void MainCity_BuildingButton::ButtonClick() {
  auto* picture = GetNode()->Require<SpriteRenderer>();
  Tween::Sequence(this)
      .Append(Tween::Tint(picture, {0.8f, 0.8f, 0.8f, 1}, 0.2f))
      .Append(Tween::Tint(picture, {1, 1, 1, 1}, 0.2f));
  // Sent at once, without waiting for the tint to finish.
  MySceneScript->ChangeScene(GetNode()->Name());
}

void MC_BackGround::Bind(Binder& bind) {
  BindMap(bind);
  BIND(bind, Effect_List);
}

void MC_BackGround::OnStart() {
  MeasureScreen();
  float seconds = 0;
  // Each effect drifts left by its own width, and each takes 50 seconds longer than the one
  // before: 50, 100, 150.
  for (const Ref<SpriteRenderer>& effect : Effect_List)
    Tween::LocalMoveX(effect, -effect->Size().x, seconds += 50).Ease(Ease::Linear).Loops(-1);
  SetBackGroundPost(CurPost = kFirstPosition);
}

void MC_BackGround::MoveMap(float target) {
  // The setter stores CurPost and moves the picture in one go, so the two agree throughout the
  // half second.
  Tween::To(this, [this] { return CurPost; }, [this](float now) { SetBackGroundPost(CurPost = now); }, target, 0.5f);
}

void MC_BackGround::OnFrame() {
  // While the pointer is over the UI nothing below runs, gliding included.
  if (Input::IsPointerOverUi()) return;
  if (Input::PointerDown()) {
    Press();
  } else if (isScrollMap && Input::PointerHeld()) {
    // One branch runs per frame, so the frame of a press never drags. A release counts as a click
    // only if isClick still holds.
    Drag();
  } else if (isClickButton && isClick && Input::PointerUp()) {
    const Node* node = NodeUnderPointer();
    if (auto* button = node ? node->Get<MainCity_BuildingButton>() : nullptr) button->ButtonClick();
  }
  if (Glide()) SetBackGroundPost(CurPost);
}

void MainCityScene::Bind(Binder& bind) { BIND(bind, scpDaily, Button_Back, SceneButton, MyBackGround, Back_MainScene); }

void MainCityScene::OnWake() {
  Tween::LocalRotate(Button_Back->Child(0), {0, 0, -360}, 10, RotateMode::Full).Ease(Ease::Linear).Loops(-1);
  for (const Ref<MainCity_BuildingButton>& button : SceneButton) button->initialization(this);
  // The arguments say whether to disable, so false switches scrolling and clicking on. Both flags
  // start out false, and the map would ignore the pointer without these calls.
  MyBackGround->DisableScrollMap(false);
  MyBackGround->DisableClickButton(false);
  // RunDaily is static and so outlives the scene. ShowDaily clears it, which makes one request
  // open the daily panel once.
  if (RunDaily) ShowDaily();
}

void MainCityScene::OnStart() {
  for (const Ref<MainCity_BuildingButton>& button : SceneButton) button->ShowEffect();
}

void MainCityScene::ShowDaily() {
  MyBackGround->MoveMap(kDailyPosition);
  scpDaily->SetActive(true);
  RunDaily = false;
}

void MainCityScene::ChangeScene(const std::string& buttonName) {
  if (buttonName == "Building_Button_GNK") SendNotification("ChangeCharacterScene");
  if (buttonName == "Building_Button_ZZCJ") SendNotification("ChangeOrderScene");
  if (buttonName == "Building_Button_QDS") SendNotification("ChangeChurchScene");
  // This one stays in the scene and opens the daily panel. A name that matches none of the four
  // does nothing.
  if (buttonName == "Building_Button_XLS") ShowDaily();
}

void MainCityScene::Back_MainScene() { SendNotification("BackToPrevScene"); }

}  // namespace velkars
