#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scene/SceneRoot.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "model/battle/BattlePhaseRound.h"

namespace velkars {

class ActionSkill;
class AnimStage;
class BattleAgent;
class BattleAgentSign;
class BattleBackGround;
class BattleEasyAnim;
class Battlefield;
class BattleTitle;
class Button;
class Camera;
class CanvasGroup;
class CampaignSystemWinTipPanel;
class ChangeModeUI;
class FieldRoot;
class Image;
class ImageNumber_CP;
class LoadingEffect;
class MoreCharacter;
class MoreCubeInfo;
class Piece;
class PlayerController;
class SelectTip;
class SettlementRoot;
class TagList;
class Text;
class TimeLine;
struct CampaignCombatEvent;

// The director of a battle: sets the scene up, replays the server's rounds and sends the player's orders.
class BattleScene : public SceneRoot {
 public:
  enum class BattleStatus {
    Standby,  // A callback sets the next status.
    ChangeRound,
    StartBuff,
    StartBuff_Wait,
    HitBuff_Wait,
    Action_Run,
    Action_ActionList,
    Action_Wait,
    ShowOver,
    Instruction,
    Instruction_Wait,
    Send,
    WaitComeBack,
    End
  };
  using PieceList = std::vector<Ref<Piece>>;
  using Rounds = std::vector<std::shared_ptr<BattlePhaseRound>>;

  // The view modes of ChangeSceneMode. The first two layer views equal the unit types.
  static constexpr int kSideRight = -2, kSideLeft = -1, kOverview = 0, kGroundRow = 1, kSkyRow = 2, kGroundClose = 3,
                       kSkyClose = 4;
  // The cell of an enemy that is held back for a transformation.
  static constexpr int ChangeEnemyPoint = 99;
  // The target state of skills that only aim at marked units.
  static constexpr int LigthBulbSkill = 99;
  static constexpr int TeamBaseCPRC = 6;
  static constexpr char ChangeAnimName[] = "transform", ChangeAnimOverName[] = "marchT", AllBuff[] = "allEffect";
  static constexpr char BuffType_LightBulb[] = "target", BuffType_Dot[] = "bleed", BuffType_JinZu[] = "stuck",
                        BuffType_ChenMo[] = "silence", BuffType_YunXuan[] = "stun", BuffType_APS[] = "skillApCost",
                        BuffType_APM[] = "moveApCost", BuffType_CP[] = "mpCost";
  static inline Ref<BattleScene> Instance;

  static CampaignCombatEvent* GetBattleEvent(const std::string& eventId);
  // Whether the battle is scripted. Unless `isTure`, so is the tutorial's first free battle.
  static bool CheckFakerBattle(const std::string& eventId, bool isTure);

  // Estimates of hit chance, armour factor and melee level (1 is the best), for tips only.
  static float Calculation_MingZhong(const Piece& attacker, const Piece& target);
  static float Calculation_ZhuangJia(const Piece& attacker, const Piece& target);
  static int Calculation_Melee(const Piece& attacker, const Piece& target);
  static int GetBuffValue(std::string_view buffValue, const BattleCharInfo& charData);
  static bool CheckSkill_isJJ(const Skill* skill);
  static bool CheckSkill_isBuff(const Skill* skill);
  static bool CheckSkill_isDebuff(const Skill* skill);
  static Color GetSkillColor(std::string_view skillIcon);
  static SpritePtr GetJobIcon(int jobId);
  static std::string ChangeSkyID(std::string_view cubeId);
  void CheckJJ();
  void CheckMoveJJ(Piece* movePiece);
  bool CheckLightBulb(int isAirOrGround, bool isEnemy) const;

  // None for an unknown tag. The piece may be dead.
  Ref<Piece> FindPiece(int tag) const;
  std::vector<Piece*> ActivePieces(bool isEnemy) const;
  // The dolls, then the enemies.
  std::vector<Piece*> ActivePieces() const;

  // The loading screen calls this when it closes.
  void StartInBattleEffect();
  // False, after running `done` at once, when the view is already there.
  bool ChangeSceneMode(int type, float animSpeed, Callback<> done = {}, int charType = 0, float lockX = 0,
                       bool isAll = false);
  int SceneMode() const { return CurSceneMode; }
  void ChangePieceSize(float size);
  void HighlightPiece(bool isShow, const PieceList& setPiece, float animTime, Callback<> done = {});
  void HideMapObject(bool isHide);
  void ShowText(const std::string& text, Vec3 position);
  static Node* CreateEffect(const std::string& name, Node* root);
  void BattleBack();
  void UnloadRes();

  // Nothing leaves End.
  void ChangeMainStatus(BattleStatus status);
  BattleStatus GetCurStatus() const { return Status; }
  // None before the first phase.
  const BattlePhaseRound* PhaseData() const { return CurPhaseData.get(); }
  bool AgentMode() const { return isAgent; }
  void CheckBattleOver();
  static void CheckErrorBuff(const Rounds& rounds);
  // Sets the team's MP, or adds to it.
  void UpdateTeamMPS(int number, bool isSet);

  void ChangeAutoMode(bool isAuto);
  void CancleAgent();
  void EndBattle(bool isWin);

  void Bind(Binder& bind) override;
  void OnExitScene() override;

  // The field's parts.
  Ref<FieldRoot> Field;
  Ref<Node> CameraRoot;
  Ref<Camera> SceneCamera;
  Ref<Image> SceneMask;
  Ref<Battlefield> MyBattleField_Sky, MyBattleField_Ground;
  Ref<BattleBackGround> MyBackGround;
  Ref<PlayerController> MyPlayerController;
  // Twelve slots each, the first six on the ground. Unused slots are inactive.
  PieceList DollsSceneList, EnemySceneList;
  Ref<Node> Buffer_EasyRoot, Buffer_EasyEffect, Buffer_DamageText, Buffer_AttackEffect, Buffer_Buff_Show,
      Buffer_BuffEffect, Buffer_BuffEffect_Root, Buffer_Skill_Text;

  // The panels, which are found by their class wherever the scene's templates put them.
  Ref<AnimStage> AnimScript;
  Ref<BattleEasyAnim> MyEasyAnim;
  Ref<ActionSkill> MyShowSkillList;
  Ref<LoadingEffect> LoadingObject;
  Ref<BattleTitle> TitleInfo;
  Ref<TimeLine> MyTimeLine;
  Ref<SelectTip> MySelectTip;
  Ref<ChangeModeUI> MyChangeText;
  Ref<TagList> MyTagList;
  Ref<MoreCharacter> MyCharacterMore;
  Ref<MoreCubeInfo> MyMoreCubeInfo;
  std::vector<Ref<ImageNumber_CP>> TeamMP;
  Ref<BattleAgentSign> ScpBattleAgentSign;
  Ref<BattleAgent> MyAgentUI;
  Ref<SettlementRoot> ScpSettlement;
  // These are found by their id.
  Ref<Button> BackButton;
  Ref<Node> ShowSkillScript, MyStartWindows, EventMask;
  std::vector<Ref<Text>> Round_TeamMP;

  // "Icon_Job0" to "Icon_Job15"; 17 to 19 are the icons of an enemy's weights 1 to 3.
  std::array<SpritePtr, 20> CharJobList;
  OrderedMap<int, Ref<Piece>> CharDataDic;
  // The forms that enemies transform into, by arms id.
  OrderedMap<std::string, std::shared_ptr<BattleCharInfo>> ChangeList;

  bool isAgent = false;
  bool isFakerMode = false;
  bool isPlayerFirst = false;
  bool SetAutoMode = false;  // As chosen.
  bool isAutoMode = false;   // In force for this turn.
  bool UseAuto = false;
  bool AnimMode = false;  // The close-up stage presents the actions.
  bool isBattleOver = false;
  int TeamMPCount = 0;
  int CurSceneMode = kSideLeft;
  bool isShowAll = false;
  bool ChangeAnim = false;  // The view is on its way.
  std::string SendString;

 private:
  using Actions = std::vector<std::shared_ptr<BattlePhaseAction>>;
  using Records = std::vector<std::shared_ptr<BattleRecord>>;
  // What the list being replayed holds.
  enum class ListKind { StartBuffs, Moves, Battle };
  struct StageInfo {
    std::string Music, EventName, StageId;
  };

  void OnWake() override;
  void OnStart() override;
  void OnFixedStep() override;

  void TakeFieldParts();
  void FindPanels();
  Routine StartUp();
  StageInfo ReadStageInfo();
  Routine PlaceUnits(bool isEnemy);
  void StartPanels();
  void StartChangeCheck();
  Routine Opening();
  void Withdraw();

  BackKeyHold backKey_{this};
  // While a round plays the key may only ask to leave the game.
  BackKeyHold roundKey_{this};

  void SetStatus(BattleStatus status);
  Callback<> Then(BattleStatus status);
  BattleStatus FirstStatusOfList() const;
  void ChangeRound();
  void StartOpeningPhase();
  void StartPlayerPhase();
  void StartEnemyPhase();
  bool TakeStartBuffs(const Records& waiting);
  void AnnounceTurn();
  void StartTurn();
  void OpenInput();
  void ShowStartBuffs();
  void ShowHitBuffs();
  void RunAction();
  void BeginAction();
  void RunRecord();
  void RunBleed(const std::shared_ptr<HpBuffBleedInfo>& record);
  void RunMove(const BattleMoveInfo& record);
  void RunBuff(const std::shared_ptr<BattleBuffInfo>& record);
  void RunDamage(const std::shared_ptr<BattleDamageInfo>& record);
  bool RunTwoPartAttack(const std::shared_ptr<BattleDamageInfo>& record);
  void RunSkill(const BattleSkillInfo& record);
  bool TakeRunPiece(int tag);
  void WaitForRunPiece(std::size_t nextIndex);
  void FinishRecord();
  void MoveSequence(int pose, int cell);
  void CountTransformations(const BattleDamageInfo& record);
  std::shared_ptr<BattleDamageInfo> AttackLineInfo(const Piece& actor) const;
  void ShowOver();
  void ActionAnimRun();
  void CheckMoveData(const Actions& moveActions);
  void CheckStartBuff(const Actions& actions);
  void SetNaturesData(const std::vector<BattleActorNature>& natures);
  void EnemyChange(Piece* changePiece);
  Routine ShowChange(bool startBuffsFollow);
  bool HasFieldChange() const { return !ChangeSky_Old.empty() || !ChangeGround_Old.empty() || !HidePiece.empty(); }

  void SendOrders();
  std::string TakeManualOrders();
  void UndoOrders();
  void RequestSettlement();

  Ref<Node> AgentRoot, WinTipButton;
  Ref<CampaignSystemWinTipPanel> WinTipPanel;

  BattleStatus Status = BattleStatus::Standby;
  std::shared_ptr<BattlePhaseRound> CurPhaseData;
  Actions CurPhaseAction;
  std::shared_ptr<BattlePhaseAction> CurAction;
  std::size_t PhaseIndex = 0, ActionIndex = 0, Run_Index = 0, Run_NextIndex = 0;
  Ref<Piece> Run_Piece;
  ListKind isMoveStatus = ListKind::StartBuffs;
  Records StartAction_Player, StartAction_Enemy;
  PieceList AllWaitPiece, AllWaitHitPiece;
  bool isChangeEnemy = false;
  bool SkipInvalidAction = true;
  bool SetBattleOver = false;
  int TeamMPcount_New = 0;

  // What the opening changes: enemies that enter late, and the environments that cells had before.
  std::vector<int> HidePiece;
  OrderedMap<int, std::string> ChangeSky_Old, ChangeGround_Old;

  std::vector<Tween> viewTweens_;
  Tween Anim_Stage_Camera_M, HighlightAnim;
};

}  // namespace velkars
