#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "model/battle/BattleRecords.h"

namespace velkars {

class AnimStage;
class MySpineAnime;
class Piece;

// Notes the shots of an attack, and then replays them as hits on the targets' figures in the same rhythm.
class UnderAttackManager : public Component {
 public:
  // The names under which an effect is looked for by shot kind, best first.
  static std::vector<std::string> VariantNames(const std::string& name, int bulletType);

  void initialization(AnimStage* stage);
  void SetHitList(std::string effect, bool isArea, float rotation);
  // Calls AnimStage::SpineAnim_Over when every hit has ended.
  void StartEffect(std::vector<DamageTargetInfo> targets, bool isArea, int bulletType);
  // Forgets the noted shots and takes their effects back.
  void ResetHits();
  // The same, and also takes the terrain effect of a half that no longer shows a unit.
  void ResetFX(bool isEnemy);
  // The prepared effect that stands for a name, if any.
  std::optional<std::string> CheckHitName(const std::string& name, int bulletType) const;
  Node& FXRoot(bool isEnemy) const { return *(isEnemy ? FXRoot_Enemy : FXRoot_Player); }

  bool isAirToGround = false;

 private:
  static constexpr int kCenter = -1;
  struct HitEffectInfo {
    std::optional<std::string> name, name_miss;
    float WaitTime = 0;
    float Rotation = 0;
  };
  // One showing of a list of hits.
  struct Run {
    const std::vector<HitEffectInfo>* hits;
    // Effects at the centre are shown only once.
    bool isFirst;
    int slot;
    bool isMiss;
    std::vector<Ref<MySpineAnime>> figures;
  };

  void Bind(Binder& bind) override;
  Routine Replay(std::vector<DamageTargetInfo> targets, bool isArea, int bulletType);
  void ReplayArea(const std::vector<DamageTargetInfo>& targets, int bulletType);
  Routine ReplayShots(DamageTargetInfo target, int bulletType);
  void PlayVoice(const Piece& target) const;
  Routine RunEffect(Run run);
  void ShowEffect(const std::string& name, float rotation, int slot);
  Routine RunDamageText(Vec3 place, int damage, int flag, int bulletType, int layer);
  void AttackOver();
  bool IsTargetEnemy() const;

  float WaitTime = 0;
  Ref<Node> FXRoot_Player, FXRoot_Enemy;
  Ref<AnimStage> AnimScript;
  std::vector<HitEffectInfo> HitList, AOEList;
  double LastCreateTime = 0;
  std::vector<Ref<Node>> shownHits_;
  int runsLeft_ = 0;
};

}  // namespace velkars
