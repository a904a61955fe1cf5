/*
 * Loads and pools what a battle shows, so that actions can take figures and effects ready-made.
 * initialization resets the stage and requests a skeleton for each unit; each answer makes the
 * unit's figures, and LoadAndCheck then reads its animations to find the effects they need.
 * CheckCount holds the units still unanswered, and the last one hides the stage. Pooled figures
 * and effects are found by node name, so the names given here must match those asked for later.
 */
#include "battle/stage/StageParts.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/core/Json.h"
#include "engine/media/Bundle.h"
#include "model/battle/BattleSystemProxy.h"

namespace velkars {

namespace {

// Enough for an attack on six shielded targets, so that the largest action creates nothing.
constexpr int kPoolSize = 2 * AnimStage::kCellCount;
// Copies of each effect in Buffer_FX, besides the original kept under FX_Root.
constexpr int kReadyEffects = 3;

}  // namespace

void AnimStage::initialization(BattleScene* scene) {
  Instance = this;
  SceneScript = scene;
  SpineSoundList.clear();
  isAnimMode = kSingleTarget;
  AnimCanvas->SetActive(false);
  NormalUnderAttack->initialization(this);
  for (const auto* staging : {&Normal_Mode, &WhiteWar_Mode}) {
    for (const auto& node : *staging) node->SetActive(false);
  }
  for (const bool isEnemy : {false, true}) {
    const Half half = HalfOf(isEnemy);
    half.singleHUD.ResetHUD();
    half.multiHUD.ResetHUD();
    half.snowflake.Initialization();
  }
  for (const auto& pool :
       {Buffer_Number, Buffer_Damage_Text, Buffer_AttackIndicator, Buffer_EffectLoop_Root, MyMiniStage->Buffer}) {
    FillPool(*pool, kPoolSize);
  }

  const BattleSystemProxy& battle = *Model().BattleSystem();
  for (const auto* environments : {&battle.WeatherList, &battle.TerrianList}) {
    for (const EnvData* environment : *environments) {
      // Weather and terrain may share an id, and backgrounds from an earlier call are kept, so
      // each is loaded once.
      if (Spine_BackGround.Find(environment->EnvId)) continue;
      Spine_BackGround.Add(environment->EnvId, SpineBackGround::Load(*environment));
    }
  }

  std::vector<std::pair<bool, std::shared_ptr<BattleCharInfo>>> units;
  for (const auto& [tag, piece] : scene->CharDataDic) {
    units.emplace_back(piece->isEnemy, piece->CharData);
    // A unit that can change form is prepared in both forms: four pieces, one of them with a form
    // in ChangeList, make five units to load.
    if (const auto* form = scene->ChangeList.Find(piece->CharData->ChangeArmsId)) {
      units.emplace_back(piece->isEnemy, *form);
    }
  }
  // Set in full before the first request. Counting up inside the loop could reach zero early if an
  // answer came at once.
  CheckCount = static_cast<int>(units.size());
  for (const auto& [isEnemy, unit] : units) CreatePieceRes(isEnemy, unit);
}

// The callbacks hold the unit by shared pointer, which keeps its data alive until the skeleton
// arrives.
void AnimStage::CreatePieceRes(bool isEnemy, std::shared_ptr<BattleCharInfo> unit) {
  const ResMgr::SkeletonCallback onSkeleton(this, [this, isEnemy, unit](std::shared_ptr<SkeletonData> skeleton) {
    if (skeleton) {
      skeletonsByArms_.Set(unit->ArmsId, skeleton);
      for (int made = 0; made < std::min(unit->NowStack, Piece::kFigureCount); ++made) SetSpine(skeleton, *unit);
    }
    // Also runs without a skeleton; otherwise one failed load would keep CheckCount above zero and
    // the stage would never be hidden.
    LoadAndCheck(isEnemy, *unit, skeleton.get());
  });
  // Sounds are not part of CheckCount, so they may still arrive after the stage has been hidden.
  const ResMgr::TextCallback onSounds(this, [this](std::shared_ptr<TextAsset> asset) {
    if (!asset) return;
    SpineAnimSound sounds;
    sounds.SetDataFromJson(Json::Parse(asset->text));
    SpineSoundList.push_back(std::move(sounds));
  });
  if (isEnemy) {
    ResMgr::GetEnemySkeleton(unit->SkinId, onSkeleton);
    ResMgr::GetEnemySkillSound(unit->SkinId, onSounds);
  } else {
    ResMgr::GetArmSkeleton(unit->SkinId, onSkeleton);
    ResMgr::GetArmText(unit->SkinId, ArmResourceType::SkillSound, onSounds);
  }
}

MySpineAnime* AnimStage::SetSpine(const std::shared_ptr<SkeletonData>& skeleton, const BattleCharInfo& unit) {
  auto* figure = Skeleton_Tmp.Instantiate<MySpineAnime>(Buffer_Spine);
  // TakeFigure searches the pool by this name.
  figure->GetNode()->SetName(unit.ArmsId);
  figure->MyAnim->SetData(skeleton);
  figure->isGroundSystem = unit.CharType == field::kGround;
  return figure;
}

// The figure found is still a child of the pool, so the caller must move it elsewhere or the next
// call for the same arms id returns it again.
MySpineAnime* AnimStage::TakeFigure(const BattleCharInfo& unit) {
  if (Node* pooled = Buffer_Spine->Find(unit.ArmsId).Get()) return pooled->Require<MySpineAnime>();
  Log::Debug("Spine缓存不够:{}", unit.ArmsId);
  const auto skeleton = GetArmSpineData(unit.ArmsId);
  return skeleton ? SetSpine(skeleton, unit) : nullptr;
}

std::shared_ptr<SkeletonData> AnimStage::GetArmSpineData(const std::string& armsId) const {
  const auto* skeleton = skeletonsByArms_.Find(armsId);
  return skeleton ? *skeleton : nullptr;
}

// The pointer leads into SpineSoundList and is good until that list grows or is cleared.
const SpineAnimSound* AnimStage::FindSoundList(const std::string& skinId) const {
  const auto found = std::ranges::find(SpineSoundList, skinId, &SpineAnimSound::ArmID);
  return found == SpineSoundList.end() ? nullptr : &*found;
}

void AnimStage::LoadAndCheck(bool isEnemy, const BattleCharInfo& unit, const SkeletonData* skeleton) {
  const auto table = ResMgr::GetFX_Info(isEnemy ? unit.SkinId : unit.ArmsId);
  if (table && skeleton) {
    for (const Skill_Data& skill : table->Skill_Info) {
      LoadSpineAnimEffect(*skeleton, skill.Spine_Anim, unit);
      LoadSpineAnimEffect(*skeleton, skill.Effect_ID, unit);
    }
  }
  // If the stage was opened before the last unit finished loading, it is left visible.
  if (--CheckCount == 0 && !isOpen_) SetVisible(false);
}

// Reads the animation's events to learn which effects it will call for. A name without a clip is
// logged and prepares nothing.
void AnimStage::LoadSpineAnimEffect(const SkeletonData& skeleton, const std::string& animName,
                                    const BattleCharInfo& unit) {
  const SkeletonClip* clip = skeleton.FindAnimation(animName);
  Log::Debug("LoadAnim :{}", animName);
  if (!clip) {
    Log::Debug("{} 未找到：{}", unit.ArmsId, animName);
    return;
  }
  for (const SkeletonEvent& event : clip->events) {
    if (MySpineAnime::IsAreaEvent(event.name)) {
      // An area event carries the effect's name as it is, whereas the text of a shot has to be
      // parsed first.
      CreateBattleEffect(event.text, unit.BulletType);
    } else if (MySpineAnime::IsShotEvent(event.name) || event.name == "charge1") {
      Log::Debug("EventName:{}EventString : {}", event.name, event.text);
      const auto [name, isDiagonal] = MySpineAnime::ParseShot(event.text);
      CreateBattleEffect("U_" + name, unit.BulletType);
      // A shot named "fire" needs "U_fire" and also "U_fireP" if diagonal or "U_fire_miss" if not.
      CreateBattleEffect("U_" + name + (isDiagonal ? "P" : "_miss"), unit.BulletType);
    }
  }
}

void AnimStage::CreateBattleEffect(const std::string& name, int bulletType) {
  if (NormalUnderAttack->CheckHitName(name, bulletType)) return;
  std::vector<std::string> variants = UnderAttackManager::VariantNames(name, bulletType);
  variants.push_back(name);
  // The variants for the bullet type come before the plain name, and the first that can be loaded
  // is the only one made. The nodes bear the name of that variant, not the one requested.
  for (const std::string& variant : variants) {
    const Template effect = ResMgr::GetFXGameObject(variant);
    if (!effect) continue;
    Node* original = effect.Instantiate(FX_Root);
    original->SetName(variant);
    for (int made = 0; made < kReadyEffects; ++made) original->Clone(Buffer_FX)->SetName(variant);
    return;
  }
}

// Does nothing when the pool has no such effect. Moving it under the target takes it out of the
// pool, so the next call finds another copy.
void AnimStage::SetFX(Node& target, const std::string& name) {
  Node* effect = Buffer_FX->Find(name).Get();
  if (!effect) return;
  effect->SetLayerRecursively(target.Layer());
  effect->SetParent(target);
  effect->SetLocalPosition({0, 0, 0});
}

void AnimStage::ChangeFXLayer(Node& node, int orderOffset, int layer) {
  node.SetLayerRecursively(layer);
  for (WorldRenderer* renderer : node.GetAllInChildren<WorldRenderer>(Search::All)) {
    // Keeps the last two digits of the order and replaces the rest: 205 with an offset of 300
    // becomes 305. With offsets in whole hundreds, repeated calls do not add up.
    renderer->SetSortingOrder(orderOffset + renderer->SortingOrder() % 100);
  }
}

}  // namespace velkars
