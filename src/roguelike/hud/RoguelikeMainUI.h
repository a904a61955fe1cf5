#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ImageNumber;
class Roguelike_MainTrainInfo;
class Roguelike_TeamList;
class Text;
struct Sprite;

// The end-round button: ready once the round's exploration is spent and no event waits.
class Roguelike_RoundButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void CheckRoundStatus(bool UseOver);
  void RoundOver();

  Ref<Image> RoundEffect;
  Ref<Image> RoundIcon;
  Ref<Image> RoundIcon_Effect;
  Ref<Text> RoundStatus;
  std::vector<Color> SetColor;                     // [0] ready, [1] not ready.
  std::vector<std::shared_ptr<Sprite>> UseSprite;  // Ring ready, ring not, icon ready, icon not.
  Ref<Button> MyButton;
  int Status = -1;

 private:
  void ShowReady(bool ready);

  Tween RunAnim;
  Tween Anim_Show;
};

// The HUD over the map for the whole run. Part of the map's template, reached as RoguelikeUIControl::MainUI.
class Roguelike_MainUI : public Component {
 public:
  void Bind(Binder& bind) override;
  void Init();
  void ShowUI(float AnimTime);
  void UpdateUI();
  // 0 or 1 sets whether the map shows its labels; a negative value toggles.
  void ChangeInfoMode(int Set);
  void UpdateTip();
  void UpdateActionSkill();
  void ChangeSceneMode(bool isPlayer, bool isAnim);
  // The dolls shown in the team strip.
  void UpdateCharStatus();
  // Fades the HUD out or in around the map's edit modes: Mode false the train-line edit, true the set mode.
  void HideMainUI(bool isHide, bool Mode);
  void OpenGeNaKu();
  void OpenOrderFactory();
  void OpenLaunchTactics();
  void OpenItemBox();
  void OpenMainCrity();
  void Close();

  // The picture of the info-mode button for a mode.
  std::shared_ptr<Sprite> InfoModeSprite(bool mode) const;

  Ref<CanvasGroup> MyCG;
  std::vector<Ref<Node>> Root_Left;
  std::vector<Ref<Node>> Root_Right;
  Ref<Node> Root_TeamList;
  std::vector<Ref<Image>> SceneBackGround;
  Ref<CanvasGroup> SceneBackGround_SetMode;
  Ref<CanvasGroup> Root_PlayerMode;
  Ref<CanvasGroup> Root_EnemyMode;
  Ref<Image> OrderFactorySetTip;
  Ref<Image> ChangeMode;
  std::vector<std::shared_ptr<Sprite>> ChangeModeSprite;
  Ref<ImageNumber> RoundText;
  std::vector<Ref<Node>> ActionBuffList;
  Ref<Roguelike_TeamList> TeamList;
  Ref<Roguelike_RoundButton> MyRoundButton;
  Ref<Roguelike_MainTrainInfo> MyLineInfo;

 private:
  Tween MyUIAnim;
  Tween Anim_ChangeMode;
  Tween HideAnim;
};

}  // namespace velkars
