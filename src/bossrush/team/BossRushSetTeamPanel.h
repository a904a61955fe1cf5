#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Template.h"
#include "model/bossrush/BossRushStage.h"

namespace velkars {

class BossRushTeamCard;
class Button;
class CanvasGroup;
class Image;
class Text;
class Toggle;
struct BossRushEnemyData;
struct BossRushEventAttack;
struct BossRushEventBattle;
struct BossRushNode;
struct Sprite;

// The node's enemies and the chosen team as formation tokens, and the surprise attack's conditions.
class BossRushSetTeamRightPanel : public Component {
 public:
  void SetEnemyFormationData(const std::vector<BossRushEnemyData>& enemydatalist);
  void SetTeamFormationData(const BossRushTeam& teamdata);
  void ClearEnemyData();
  void ClearTeamData();
  void ClearAllData();
  void OnSetToggle(int index, bool b);

  void Bind(Binder& bind) override;

  Ref<Node> AirPos, GroundPos;  // Formation rows; their cells are the anchors.
  Ref<Node> AttackRoot;
  std::vector<Ref<Toggle>> AttackToggles;
  std::vector<Ref<Text>> TxtAttacks;
  std::vector<Ref<Node>> enemyList, teamList;
  std::vector<BossRushEnemyData> EnemyDataList;
  Color ColorOn;
};

// "SetTeamPanel": one of the six boss rush teams for the battle node the player stands on, and the three ways into
// its battle. A change of the team is saved first and drawn from the reply.
class BossRushSetTeamPanel : public UIPanel {
 public:
  static constexpr int kSlotsPerRow = 4, kMostMembers = 6;

  void LoadPanel();
  void OnBtnTeam(int index);
  void LoadTeamdata(int index);
  void UpdateTeamData();
  void UpdatePanel() override;
  void RefreshTeamData();
  void ClearData();
  void AddChar(const std::string& charid);
  void DeleteChar(const std::string& charid);
  void SaveTeam(const BossRushTeam& teamdata);
  void CheckState();
  void CheckAttack();
  void OnBtnSupplyClick();
  void OnArmsSupply();
  void OnTeamSupply();
  void OnBtnAddAir();
  void OnBtnAddGround();
  void OnBtnGo();
  void OnBtnAttack();
  void OnBtnPractice();
  void StartBattle(int ex);
  void OnBtnAttackItem();
  void OnPanelClose() override;

  // The shown team's score for the node: the stage and the bad words' levels, raised by the score item.
  static int ScorePreview(int stageNum, int badWordLevels, bool scoreItemOn, int scoreAdd);

  void Bind(Binder& bind) override;

  Ref<Node> Root, AddAirObj, AddGroundObj, ScoreUpRoot;
  Ref<CanvasGroup> RootCG;
  std::vector<Ref<Node>> CardSlots;
  Template CardObj;
  Ref<BossRushSetTeamRightPanel> RightPanel;
  Ref<Text> ResCount, TxtAttack, TxtScore, TxtScoreUp, TopResCount;
  Ref<Image> TopResIcon;
  std::vector<Ref<BossRushTeamCard>> m_AirList, m_GroundList;
  Ref<Button> BtnAttack, BtnGo, BtnPractice, BtnAttackItem;
  std::vector<Ref<Button>> BtnTeam;
  std::vector<std::shared_ptr<Sprite>> BtnGoSprites, BtnAttackSprites, BtnPracticeSprites, BtnAttackItemSprites,
      BtnTeamSprites;
  bool conditionfail = false, stackfail = false, attackfail = false, attendancefail = false, itemfail = false;
  bool canuseattackitem = false;
  bool teamrefresh = false;
  Ref<BossRushTeamCard> HandlingSupply;
  std::optional<std::vector<const BossRushEventAttack*>> attackConditions;
  BossRushNode* nodedata = nullptr;
  std::shared_ptr<const BossRushEventBattle> eventdata;
  int tid = -1;

 private:
  void OnEnable() override;
  void SetAttackNumbers();
  BossRushTeam& ShownTeam() const;
  std::vector<Ref<BossRushTeamCard>> AllCards() const;
  // Compares a card's units with those it showed; true when a supply left it below full.
  bool DrawSupplied(BossRushTeamCard& card);
  bool RefusesStart() const;
};

}  // namespace velkars
