#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "roguelike/hud/RoguelikePanel.h"
#include "roguelike/team/RoguelikeTeamInfo.h"

namespace velkars {

class Button;
class Image;
class Text;
struct EnvData;
struct MobData;
struct RoguelikeDollInfo;
struct RoguelikeMapBattleEvent;
struct Sprite;
struct UserRoguelikeSingleTeam;

// One figure on the hand-off's small field: a doll of the team or an enemy of the battle.
class Roguelike_ToBattle_AvatarPoint : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowDoll(const RoguelikeDollInfo& doll);
  void ShowEnemy(const MobData& enemy);

  Ref<Image> AvatarImage, Frame;
  Ref<Text> Count;
  std::vector<std::shared_ptr<Sprite>> UseSprite;  // The frame of a doll, of an enemy.

 private:
  void OnAvatar(std::shared_ptr<Sprite> sprite);
};

// The small field of the hand-off: the team on its rows, the battle's enemies on theirs, and the marks of the
// ground and the sky that help or speed a unit.
class Roguelike_ToBattle_StageInfo : public Component {
 public:
  static constexpr int kCells = 8;

  void Bind(Binder& bind) override;
  void SetStageInfo(const RoguelikeMapBattleEvent* Event, int TeamIndex);
  // The mark of an environment: 0 a power-up, 1 speed, -1 none.
  static int GetEnvironmentTipIcon(const std::string& envId);

  std::vector<Ref<Node>> Map_Sky, Map_Ground;
  std::vector<Ref<Image>> CubeEffect_Sky, CubeEffect_Ground;
  std::vector<std::shared_ptr<Sprite>> UseSprite;  // Power-up, speed.
  Ref<Node> Buffer_Point;

 private:
  Roguelike_ToBattle_AvatarPoint* GetPoint();
  void ShowMarks(const std::vector<Ref<Image>>& marks, const std::vector<std::string>& envs, bool firstForAll);
};

// Every battle of a run passes through here: the team that will fight, both sides on a small field, supply, and the
// battle button, which runs what the opener handed in. In a forced battle only the battle or the give-up leave it.
class Roguelike_ToBattle : public Roguelike_Panel, public Roguelike_TeamCardOwner {
 public:
  Roguelike_ToBattle() : Roguelike_Panel(Behind::Map) {}
  static constexpr int kEventMode = 0;   // A choice of a room's event.
  static constexpr int kGuardMode = 1;   // The garrison that the player chose against a monster.
  static constexpr int kForcedMode = 2;  // A monster forces a battle on the room's garrison.

  void Bind(Binder& bind) override;
  void Init();
  void OpenView(Callback<> Before, int ShowMode, int TeamID, const RoguelikeMapBattleEvent* EventData,
                Callback<> InBattle, Callback<> GiveUp, bool CloseBlur);
  void UpdateTeamChar();
  void CheckTeamStatus();
  void SetCurPanel() override;
  void CloseView();
  // Closes for the battle that has started: the opener's panel is not shown again.
  void CloseForBattle();
  void TeamSupply();
  // The cards in SupplyList show their repair, and the supply state is read again.
  void PlaySupplied();

  // What the team cards ask of the panel.
  int TeamID() const override { return SetTeamID; }
  void ArmsSupply(Roguelike_TeamInfo_Card* card) override;
  void TeamDelect(const std::string& CharID) override;
  void OpenCharInfo(const std::string& CharID) override;
  void InBattle();
  void GiveUp();

  int SetTeamID = 0;
  Ref<Image> BackGround;
  Ref<Node> Button_GiveUp;
  Ref<Image> ButtonImage_BattleIn;
  Ref<Node> Button_Back;
  Ref<Button> SuppyButton;
  // Supply on, off; the battle button, that of a chosen garrison; the background of modes 0 and 1, of mode 2.
  std::vector<std::shared_ptr<Sprite>> UseSprite;
  std::vector<Ref<Roguelike_TeamInfo_Card>> CardList;  // 0 to 3 the sky row, 4 to 7 the ground row.
  Ref<Roguelike_ToBattle_StageInfo> MyStage;
  std::vector<Ref<Roguelike_TeamInfo_Card>> SupplyList;
  UserRoguelikeSingleTeam* MyTeam = nullptr;
  const RoguelikeMapBattleEvent* BattleEvent = nullptr;
  Callback<> Action_InBattle, Action_GiveUp;
  bool isCloseBlur = false;
  int CurMode = kEventMode;

 private:
  void Supply(Roguelike_TeamInfo_Card* card);

  Tween Anim_BackButton;
};

}  // namespace velkars
