#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/field/FieldGeometry.h"
#include "engine/scene/Component.h"
#include "model/battle/BattleCharInfo.h"
#include "model/battle/BattleRecords.h"
#include "model/skill/Buff.h"

namespace velkars {

class BattleAnim2D;
class Battlefield;
class BattleScene;
class HUD;
class Mini_Piece;
class Piece_Platform;
class SkeletonRenderer;
class SpriteRenderer;
struct EnvData;
struct SpineAnimSound;

// One unit on the battlefield: its figure and marks, its order for this turn, its buffs, and the replay of its actions.
class Piece : public Component {
 public:
  // The values of ActionMode, here and on the mini field: an ordinary action, the first of a pair, or its answer.
  static constexpr int kOrdinaryAction = 0, kFirstOfPair = 1, kAnswerOfPair = -1;
  static constexpr int kFigureCount = 8;
  static constexpr int kTogglePose = -1;

  void initialization(std::shared_ptr<BattleCharInfo> charData, bool enemy, BattleScene* scene, bool setHide);
  void ResetNewID(bool isFrist);
  void StartInEffect(bool showHide);
  void StartRoundCheck();
  void SetNatureData(const BattleActorNature& nature) { Mydata = nature; }

  int PowerAG() const { return Mydata ? Mydata->PowerAG : CharData->PowerAG; }
  int PowerAA() const { return Mydata ? Mydata->PowerAA : CharData->PowerAA; }
  int Reac() const { return Mydata ? Mydata->Reac : CharData->Reac; }
  int Hit() const { return Mydata ? Mydata->Hit : CharData->Hit; }
  int Dodge() const { return Mydata ? Mydata->Dodge : CharData->Dodge; }
  int Armor() const { return Mydata ? Mydata->Armor : CharData->Armor; }
  int TargetWeight() const { return Mydata ? Mydata->TargetWeight : CharData->TargetWeight; }
  int ArmorPenetration() const { return Mydata ? Mydata->ArmorPenetration : CharData->AP; }
  int Luck() const { return Mydata ? Mydata->Luck : CharData->Luck; }
  int APRC() const { return Mydata ? Mydata->APRC : CharData->APRC; }
  int HitWeightAG() const { return Mydata ? Mydata->HitWeightAG : 0; }
  int HitWeightAA() const { return Mydata ? Mydata->HitWeightAA : 0; }

  // Active and not dead.
  bool IsAlive() const { return IsVisible() && !isDeath; }
  bool IsSky() const { return CharData->CharType != field::kGround; }
  Battlefield& Layer() const;
  const EnvData* GetCubeEvent() const;
  int GetPostIndex() const;
  // A skill's reach as offsets from the unit's cell; an enemy's points left.
  field::CellRange RangeOffsets(const Skill& skill) const;
  // What a skill costs this unit, buffs included.
  int SkillAPCost(const Skill& skill) const;
  int SkillMPCost(const Skill& skill) const;
  bool CanMoveInPose() const;

  void ChangePose(int setPost, Callback<> callback = {});
  bool ResetSelect(bool buttonReset);
  // Whether the unit has any order this turn.
  bool SetAction() const;
  void PieceMove(int movePose, Callback<> isMoveCB = {});
  void Mention(bool isMention);
  void ChangeCharAnim(const std::string& animName, const std::string& overAnim, Callback<> callback);
  void CheckSoundPlay(const std::string& animName);
  const SpineAnimSound* GetSoundList() const;
  void ChangeAnimSize(float size);
  void SetLayerOther(bool isUp);
  // Where the figure rests under the unit's node.
  Vec3 FigureRestPosition() const;

  // Both answer whether the unit is left without hit points.
  bool Hurt(const DamageTargetInfo& hurtInfo, int attackMode);
  bool DotHurt(const HpBuffBleedInfo& hpbuff);
  void AOEDeachSet(int hpDamage);
  void SpineKill(int lifeCount, int deathCount);
  // Answers the seconds to wait for the death to be shown.
  float DeathCheck(bool isQuick);
  void DotOver();

  std::vector<Ref<Piece>> ShowBuffStart(const BattleBuffInfo& battleInfo);
  // Answers the seconds to wait for the buff to be shown.
  float ShowBufferEffect(const Buff& buffinfo, bool isWaitAllShow);
  void CheckBuffStatus(bool isRoundCheck);
  void ShowHitBuff();
  const std::vector<Buff>& GetBuffList() const { return BuffList; }

  void StartNoramlAction(std::shared_ptr<HpBuffBleedInfo> battleInfo);
  void StartNoramlAction(std::shared_ptr<BattleBuffInfo> battleInfo);
  void StartNoramlAction(std::shared_ptr<BattleDamageInfo> battleInfo);
  void StartSpecialMode(int actionMode, std::shared_ptr<BattleDamageInfo> curInfo,
                        std::shared_ptr<BattleDamageInfo> nextInfo);

  bool SelectJJ(const Skill* jj, bool showOne);
  void AttackJJ(const Skill* useSkill);
  void MoveCheckJJ(Piece* target);
  void UpdateLine();
  void CloseJJ();
  void CheckSelectJJ();

  std::shared_ptr<BattleCharInfo> CharData;
  std::optional<BattleActorNature> Mydata;
  Ref<BattleScene> SceneScript;
  Ref<Mini_Piece> MyMiniPiece;
  bool isInvincible = false;
  bool isOver = false;
  bool isEnemy = false;
  bool isDeath = false;
  bool isHide = false;
  int MyPose = 1;
  const Skill* UseSkill = nullptr;
  bool UseIdle = false;
  std::array<bool, kFigureCount> TeamSurvival{};

  std::vector<Buff> BuffList;
  bool isLightBulb = false;
  bool isSilence = false;
  bool isStuck = false;
  bool isStun = false;
  int OtherAP_Skill = 0;
  int OtherAP_Move = 0;
  int OtherCP = 0;

  const Skill* UseJJ = nullptr;
  int JJ_Count = 0;
  std::vector<Ref<Piece>> JJ_Target;

  int CharTypeIndex = 0;
  int CharUnitWeight = 0;
  int EnemyResistance = -1;
  std::vector<int> BaseArmorResistancestr;
  std::vector<std::string> SkillIDList;

  // None after the unit's death.
  Ref<HUD> MyHUD;
  Ref<Piece_Platform> Platform;
  Ref<SkeletonRenderer> MySpineAnim;
  // Carries the figure; it turns to the camera, takes the view's size and follows a dragging finger.
  Ref<Node> FigureRoot;

 private:
  static constexpr char kActionRoutine[] = "action";

  // A buff's display that waits for the buff-hit step.
  struct WaitBuff {
    std::string Text;
    std::string Effect;
  };

  void Bind(Binder& bind) override;
  void OnLateFrame() override;
  void LoadIdentity();
  void ShowStance();
  void ShowShield();
  void RefundSkill();
  void ChangePostureOver();

  void RefreshAfterDamage();
  void ReleaseHUD();
  void ShowDamageNumber(int value, int type, int bulletType, int hitIndex = 0);
  void AddCosts(const Buff& buff);
  void ShowStatusMarks(const Buff& buff);
  void ShowBuffOnStage(const WaitBuff& display, float delay);
  void ShowBuffOnField(const WaitBuff& display, float delay);
  void PlayBuffEffect(const std::string& name, int orderOffset, float delay, Vec3 offset = {0, 1.2f, -0.49f});
  void PlayCastEffect();
  Routine ShowQueuedBuffs();

  void Run(Routine routine);
  void BeginAction(int mode);
  Routine ShowAnswer(std::shared_ptr<BattleDamageInfo> action, Callback<> done);
  Routine ShowSelectTargetAnime();
  Routine ShowBleed();
  Routine ShowBuffCast();
  Routine ShowAttack();
  Routine ShowAnimOver();
  Routine ShowDamage(DamageTargetInfo damageInfo, int bulletType);
  void FireAt(const std::vector<Ref<Piece>>& targets, float flight);
  bool TurnViewTo(const Piece& piece);
  Node* GetEasyEffect(const std::string& effectName);
  Node* PlaceExplosion(const std::string& name, Vec3 position, const Piece& sortedLike);

  bool IsInJJRange(const Piece& other, int otherCell, int ownCell) const;
  void FlashJJRange();
  void MarkJJTargets();

  Ref<Node> Debuff_CM;
  Ref<BattleAnim2D> Debuff_JZ;
  Ref<BattleAnim2D> Debuff_YX;
  Ref<SpriteRenderer> Shield;
  // Carries the HUD and the marks, turned to the camera.
  Ref<Node> Facing;

  int ActionMode = kOrdinaryAction;
  bool isStartOver = false;
  std::shared_ptr<HpBuffBleedInfo> CurHpAction;
  std::shared_ptr<BattleBuffInfo> CurBuffAction;
  std::shared_ptr<BattleDamageInfo> CurAction;
  std::shared_ptr<BattleDamageInfo> NextAction;
  Callback<> ChangeCB;
  bool MentionMode = false;
  bool isShowWait = false;
  std::vector<WaitBuff> HitBuffList;
};

}  // namespace velkars
