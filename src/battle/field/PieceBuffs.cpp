// The side of a piece that keeps and shows buffs.
#include "battle/field/Piece.h"

#include "app/Game.h"
#include "battle/core/BattleScene.h"
#include "battle/field/BuffRules.h"
#include "battle/field/FieldEffects.h"
#include "battle/field/FieldRoot.h"
#include "battle/field/HUD.h"
#include "battle/stage/AnimStage.h"
#include "battle/stage/MiniField.h"
#include "engine/anim/SkeletonRenderer.h"
#include "model/Distinct.h"

namespace velkars {
namespace {

// Also the spacing between names: three names start at 0, 0.7 and 1.4 seconds, and
// ShowBufferEffect reports 2.1 for them.
constexpr float kSecondsPerName = 0.7f;
constexpr Vec3 kEffectOffset{0, 1.2f, -0.49f};

// An icon key is an icon's name and then "+" for a gain, or another character for a loss.
std::string IconOf(const std::string& key) { return key.substr(0, key.empty() ? 0 : key.size() - 1); }

bool HasEffect(const Buff& buff, std::string_view effect) {
  return std::ranges::find(buff.effectType, effect) != buff.effectType.end();
}

}  // namespace

// Rebuilds costs and statuses from BuffList, ageing it first on a round check so that they reflect
// the list that remains. It only switches marks off; switching on belongs to ShowStatusMarks,
// which needs the old flag still false to notice a new status.
void Piece::CheckBuffStatus(bool isRoundCheck) {
  if (isRoundCheck) buffs::Age(BuffList);
  // AddCosts only adds, so the sums must start from zero or the buffs would be counted twice.
  OtherAP_Move = OtherCP = OtherAP_Skill = 0;
  for (const Buff& buff : BuffList) AddCosts(buff);

  const auto carries = [this](std::string_view effect) {
    return std::ranges::any_of(BuffList, [effect](const Buff& buff) { return HasEffect(buff, effect); });
  };
  isLightBulb = carries("target");
  isSilence = carries("silence");
  isStuck = carries("stuck");
  isStun = carries("stun");
  if (!isLightBulb && MyHUD) MyHUD->ShowLightBulb(false);
  if (!isSilence) Debuff_CM->SetActive(false);
  if (!isStuck) Debuff_JZ->EndEffect();
  if (!isStun) Debuff_YX->EndEffect();
}

// Pairs effectType[i] with effectValue[i] up to the end of the shorter list. Effects other than
// the three cost names are passed over.
void Piece::AddCosts(const Buff& buff) {
  for (std::size_t i = 0; i < std::min(buff.effectType.size(), buff.effectValue.size()); ++i) {
    const std::string& effect = buff.effectType[i];
    int* cost = effect == "mpCost"        ? &OtherCP
                : effect == "moveApCost"  ? &OtherAP_Move
                : effect == "skillApCost" ? &OtherAP_Skill
                                          : nullptr;
    if (cost) *cost += BattleScene::GetBuffValue(buff.effectValue[i], *CharData);
  }
}

void Piece::ShowStatusMarks(const Buff& buff) {
  // True only when the buff has the effect and the status was not yet set, so a second stun does
  // not restart the mark. The flag is raised even when there is no HUD to show it.
  const auto begins = [&buff](std::string_view effect, bool& status) {
    return HasEffect(buff, effect) && !std::exchange(status, true);
  };
  if (begins("target", isLightBulb) && MyHUD) MyHUD->ShowLightBulb(true);
  if (begins("silence", isSilence)) Debuff_CM->SetActive(true);
  if (begins("stuck", isStuck)) Debuff_JZ->ShowEffect(nullptr, true);
  if (begins("stun", isStun)) Debuff_YX->ShowEffect(nullptr, true);
}

// Applies the buff and returns the seconds its names take to show. A unit at 0 HP takes no buff
// and returns 0. The returned time counts the names even when nothing is displayed.
float Piece::ShowBufferEffect(const Buff& buffinfo, bool isWaitAllShow) {
  isShowWait = false;
  if (CharData->NowHp == 0) return 0;
  const bool dispels = buffs::IsDispel(buffinfo);
  if (dispels) {
    buffs::Dispel(BuffList, buffinfo);
    CheckBuffStatus(false);
  } else {
    buffs::Add(BuffList, buffinfo);
  }

  // Names and icons are read by the same index, so lists of unequal length are logged and not
  // displayed; the buff itself still takes effect.
  const bool isWellFormed = buffinfo.buffName.size() == buffinfo.icon.size();
  if (!isWellFormed)
    Log::Debug("Buff配置错误,名字和icon长度不符，单位：{}  BuffID: {}", CharData->ArmsId, buffinfo.buffid);
  const bool isShown = isWellFormed && !SceneScript->isAgent;
  for (std::size_t i = 0; isShown && i < buffinfo.buffName.size(); ++i) {
    // A dispel shows its effect without a label, since both display methods skip an empty text.
    const WaitBuff display{dispels ? "" : buffinfo.buffName[i], buffinfo.icon[i]};
    if (SceneScript->AnimMode) {
      ShowBuffOnStage(display, i * kSecondsPerName);
    } else if (isWaitAllShow) {
      // Queued entries stay in HitBuffList until ShowHitBuff plays them. AnimMode is tested first,
      // so on the stage nothing is queued.
      HitBuffList.push_back(display);
    } else {
      ShowBuffOnField(display, i * kSecondsPerName);
    }
  }
  AddCosts(buffinfo);
  ShowStatusMarks(buffinfo);
  if (SceneScript->AnimMode) AnimStage::Instance->CheckBuff();
  if (MyHUD) MyHUD->UpdateHUD();
  return buffinfo.buffName.size() * kSecondsPerName;
}

void Piece::ShowBuffOnStage(const WaitBuff& display, float delay) {
  if (!MyMiniPiece) return;
  if (!display.Text.empty()) {
    auto* label = TakePooled(*AnimStage::Instance->Buffer_Skill_Text)->Require<Buff_Text>();
    // The last character of the key is split off as the sign: "shield+" gives the icon "shield"
    // and marks a gain.
    label->ShowBuffText(MyMiniPiece, {0, 0}, IconOf(display.Effect), display.Text, display.Effect.ends_with('+'),
                        delay);
  }
  if (auto* effect = AnimStage::Instance->GetBuffEffect(display.Effect)) {
    // An enemy's effect is mirrored by its negative x scale.
    effect->PlayEffect(MyMiniPiece, {}, 0, {0, 0, -29.1f}, {isEnemy ? -0.3f : 0.3f, 0.3f, 0.3f}, delay);
  }
}

void Piece::ShowBuffOnField(const WaitBuff& display, float delay) {
  if (!display.Text.empty()) {
    auto* label = TakePooled(*SceneScript->Field->Buffer_Skill_Text)->Require<Buff_Text>();
    label->ShowBuffText(GetNode()->Position(), IconOf(display.Effect), display.Text, display.Effect.ends_with('+'),
                        delay);
  }
  PlayBuffEffect(display.Effect, 0, delay);
}

// Nothing is played if Take finds no effect for the name. The effect is sorted with the figure, so
// an orderOffset of 1 draws it just above.
void Piece::PlayBuffEffect(const std::string& name, int orderOffset, float delay, Vec3 offset) {
  const FieldRoot& field = *SceneScript->Field;
  if (auto* effect = BuffEffect_2DAnim::Take(name, *field.Buffer_BuffEffect, *field.Buffer_BuffEffect_Root)) {
    effect->PlayEffect(FigureRoot, MySpineAnim->SortingLayer(), MySpineAnim->SortingOrder() + orderOffset, offset,
                       {isEnemy ? -1 : 1, 1, 1}, delay);
  }
}

void Piece::PlayCastEffect() {
  auto* effect = TakePooled(*SceneScript->Field->Buffer_Buff_Show)->Require<BuffEffect_2DAnim>();
  effect->PlayEffect(FigureRoot, MySpineAnim->SortingLayer(), MySpineAnim->SortingOrder(), kEffectOffset, {1, 1, 1}, 0);
}

// Applies the buff to each target but queues the displays, and hands back the targets. For an
// agent the buffs are applied at once, the list is empty and isOver is left alone.
std::vector<Ref<Piece>> Piece::ShowBuffStart(const BattleBuffInfo& battleInfo) {
  std::vector<Ref<Piece>> targets;
  for (const int tag : battleInfo.TargetTag) targets.push_back(SceneScript->CharDataDic.at(tag));
  if (SceneScript->isAgent) {
    for (const Ref<Piece>& target : targets) target->ShowBufferEffect(*battleInfo.buff, false);
    return {};
  }
  isOver = targets.empty();
  if (isOver) return targets;

  // While an earlier cast is still showing, its effect and its timer serve the new one as well.
  if (!isShowWait) {
    PlayCastEffect();
    After(0.5f, [this] {
      isShowWait = false;
      isOver = true;
    });
  }
  for (const Ref<Piece>& target : targets) target->ShowBufferEffect(*battleInfo.buff, true);
  // Set after the loop because ShowBufferEffect clears this flag, and the caster may be one of its
  // own targets.
  isShowWait = true;
  return targets;
}

// A dead or hidden piece has nothing to show and is over at once. While isShowWait is set, the
// call does nothing, so two queues cannot play at the same time.
void Piece::ShowHitBuff() {
  if (isDeath || !IsVisibleInHierarchy()) {
    isOver = true;
  } else if (!isShowWait) {
    isOver = false;
    isShowWait = true;
    StartRoutine(ShowQueuedBuffs());
  }
}

Routine Piece::ShowQueuedBuffs() {
  // Entries with the same text are shown once, however many hits brought them. Two distinct texts
  // hold the routine for 2 * 0.7 + 0.5 = 1.9 seconds; an empty queue ends it without a wait.
  const std::vector<WaitBuff> displays = Distinct(HitBuffList, &WaitBuff::Text);
  for (std::size_t i = 0; i < displays.size(); ++i) ShowBuffOnField(displays[i], i * kSecondsPerName);
  if (!displays.empty()) co_await Seconds(displays.size() * kSecondsPerName + 0.5f);
  HitBuffList.clear();
  isOver = true;
  isShowWait = false;
}

}  // namespace velkars
