#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Template.h"
#include "engine/scene/Tween.h"
#include "resources/BundleInfo.h"

namespace velkars {

class AnimTeam;
class AttackOverInfo;
class BattleScene;
class BuffEffect_2DAnim;
class Camera;
class CanvasGroup;
class CubeInfoList;
class CutIn;
class Mini_Stage;
class MySpineAnime;
class Piece;
class Snowflake;
class SpineBackGround;
class UnderAttackManager;
class UnitsHUD_Multiplayer;
class UnitsHUD_Single;
struct BattleCharInfo;
struct BattleDamageInfo;
struct HpBuffBleedInfo;
struct SkeletonData;

// The close-up stage: a screen split into a player half and an enemy half, on which actions are shown by teams of
// skeletal figures. It ends an action by telling the acting unit's avatar on the mini field.
class AnimStage : public Component {
 public:
  static constexpr int kCellCount = 6;
  static constexpr int kMeleeAction = 1;
  // Values of `isAnimMode`; any other is the number of targets shown.
  static constexpr int kSingleTarget = 0;
  static constexpr int kMelee = -1;
  static inline Ref<AnimStage> Instance;

  // Prepares every figure, background and effect of the battle, and then hides the stage.
  void initialization(BattleScene* scene);
  void ShowAnim(Callback<> opened);
  // Shows `solo` alone or, without one, stages the action. Calls back once rebuilding has begun.
  void SetAnimScene(int actionMode, Piece* solo, std::shared_ptr<BattleDamageInfo> current,
                    std::shared_ptr<BattleDamageInfo> next, Callback<> begun);
  void CloseAnim();
  void ChangeNew();
  void CheckBuff();
  // None when the effect has no frames.
  BuffEffect_2DAnim* GetBuffEffect(const std::string& name);
  // The first sound description of that skin, or none.
  const SpineAnimSound* FindSoundList(const std::string& skinId) const;

  void StartBattle();
  void ShowDotAnim(std::shared_ptr<HpBuffBleedInfo> record);
  void PlaySingleAnim(Piece* unit, const std::string& animName, const std::string& overAnim, Callback<> done);
  void AttackOver();
  void SpineAnim_Over();
  void SingleOver();
  // -1 when the action missed outright, else its number of misses.
  int isMiss() const;
  bool isBJ() const;

  void ShowAttack();
  void WinOrLost(bool isCenter);

  // A figure for the unit out of the pool, which grows. None while its skeleton has not been loaded.
  MySpineAnime* TakeFigure(const BattleCharInfo& unit);
  std::shared_ptr<SkeletonData> GetArmSpineData(const std::string& armsId) const;
  static void ChangeFXLayer(Node& node, int orderOffset, int layer);

  Ref<Piece> FindPiece(int tag) const;
  bool isPlayerOrEnemy() const { return isPlayerActing_; }
  Ref<AnimTeam> AttackTeam() const;
  const std::vector<Ref<AnimTeam>>& TargetTeamList() const { return targetTeams_; }
  Ref<Node> FirstImage(bool isEnemy) const { return (isEnemy ? BattleImage_Enemy : BattleImage_Player).at(0); }
  const std::vector<Ref<SpineBackGround>>& Backgrounds(bool isEnemy) const {
    return isEnemy ? EnemyBackground : PlayerBackground;
  }

  Ref<BattleScene> SceneScript;
  int isAnimMode = kSingleTarget;
  // The single animations that will follow the current action; until they have, the stage stays as it is.
  int isChangeWait = 0;
  // The units whose resources are still loading.
  int CheckCount = 0;
  std::vector<SpineAnimSound> SpineSoundList;
  Ref<UnderAttackManager> NormalUnderAttack;
  // Hidden pools. Take from those of unnamed nodes with TakePooled.
  Ref<Node> Buffer_Spine, Buffer_FX, FX_Root, Buffer_Number, Buffer_BuffEffect, Buffer_BuffEffect_Root,
      Buffer_EffectLoop, Buffer_EffectLoop_Root, Buffer_AttackIndicator, Buffer_Buff_Show, Buffer_Skill_Text,
      Buffer_Damage_Text;

 private:
  struct Half;
  enum class Emphasis { Even, Actor, Target };

  void Bind(Binder& bind) override;
  void OnLateFrame() override;
  Half HalfOf(bool isEnemy);
  Half ActingHalf();
  Half TargetHalf();

  void CreatePieceRes(bool isEnemy, std::shared_ptr<BattleCharInfo> unit);
  MySpineAnime* SetSpine(const std::shared_ptr<SkeletonData>& skeleton, const BattleCharInfo& unit);
  void LoadAndCheck(bool isEnemy, const BattleCharInfo& unit, const SkeletonData* skeleton);
  void LoadSpineAnimEffect(const SkeletonData& skeleton, const std::string& animName, const BattleCharInfo& unit);
  void CreateBattleEffect(const std::string& name, int bulletType);
  void SetFX(Node& target, const std::string& name);

  Routine ShowInEffect();
  void SetNullStage();
  void ClearHalf(const Half& half);
  void ClearMeleeTeams();
  Routine SetSoloStage(Ref<Piece> unit);
  Routine SetRangedStage();
  Routine SetMeleeStage();
  Routine FillScreenWithActor();
  void BuildTargetHalf(const std::vector<Ref<Piece>>& targets);
  std::vector<Ref<AnimTeam>> SetStage(const std::vector<Ref<Piece>>& units);
  void LayOutGrid(const Half& half);
  void ShowTerrain(const Half& half, const std::vector<Ref<Piece>>& units);
  std::shared_ptr<SkeletonData> BackgroundOf(const Piece& unit) const;
  void ShowLine(int line, float x);
  void ReturnFromGrid();
  void ShowMask();
  void OverMask();
  void CloseHUDs();
  void HideAfterClosing();

  void ShowCutIn(Callback<> then);
  Routine RunAnim();
  void StartHits(bool isArea);
  void ChangeSimgleCamera(Emphasis emphasis);
  void ChangeAoeCamera(std::function<void()> arrived);
  Routine OverWait();
  void SpineAnim_Number();
  void ShowNumber(Vec2 place, int value, int kind, float waitTime);
  void EndAnim();
  Routine StageOver();
  Routine RunDot(std::shared_ptr<HpBuffBleedInfo> dot);
  void ShowHPEffect(bool isDot);
  Routine ChangeSingle(Ref<AnimTeam> team, std::string animName, std::string overAnim);

  void StartMelee();
  Routine ShowMeleeResult();

  std::vector<Ref<Node>> Normal_Mode, WhiteWar_Mode, BattleImage_Player, BattleImage_Enemy, lajiXian;
  std::vector<Ref<Camera>> Camera_Player, Camera_Enemy;
  std::vector<Ref<AnimTeam>> PlayerTeamList, EnemyTeamList;
  std::vector<Ref<SpineBackGround>> PlayerBackground, EnemyBackground;
  // By side: the player's first.
  std::vector<Ref<AttackOverInfo>> AttackInfo;
  std::vector<Ref<UnitsHUD_Single>> HeroHUD_Single;
  std::vector<Ref<UnitsHUD_Multiplayer>> HeroHUD_Multiplayer;
  // `SplitScreen` is 1280 by 720 and is stretched over the canvas.
  Ref<Node> AnimCanvas, SplitScreen, MeleeCamera, Battle_OverEffect;
  Ref<CanvasGroup> BattleCanvas;
  Ref<Mini_Stage> MyMiniStage;
  Ref<CubeInfoList> CubeInfo_Player, CubeInfo_Enemy;
  Ref<CutIn> CutIn_Player, CutIn_Enemy;
  Ref<AnimTeam> MeleePlayerTeam, MeleeEnemyTeam;
  Ref<SpineBackGround> MeleeBackground;
  Ref<Snowflake> PlayerSnowflake, EnemySnowflake;
  Template Skeleton_Tmp;

  std::shared_ptr<BattleDamageInfo> CurAction, NextAction;
  Ref<Piece> ActionPiece;
  Ref<AnimTeam> PlayerSceneTeam, EnemySceneTeam;
  OrderedMap<std::string, std::shared_ptr<SkeletonData>> Spine_BackGround;
  Callback<> ShowOverAction, SetOverBackCall, SingleOverBackCall;
  int MeleeReday = 0;
  bool isWin = false;
  bool AttackCamp = false;

  OrderedMap<std::string, std::shared_ptr<SkeletonData>> skeletonsByArms_;
  Ref<AnimTeam> attackTeam_;
  std::vector<Ref<AnimTeam>> targetTeams_;
  RoutineHandle building_;
  Tween closing_;
  bool isPlayerActing_ = true;
  bool isOpen_ = false;
};

}  // namespace velkars
