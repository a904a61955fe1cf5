/*
 * Plays a timed banner of glass panes, portrait and skill name, then reports that it is over.
 * ShowCutIn begins from the state set by ResetCutIn, runs one tween sequence and restores that
 * state before it calls done.
 */
#include "battle/stage/CutIn.h"

#include "app/audio/CVManager.h"
#include "battle/stage/UnitPicture.h"
#include "engine/ui/Ui.h"
#include "model/battle/BattleCharInfo.h"
#include "model/doll/CVSoundType.h"
#include "resources/audio/AudioManager.h"

namespace velkars {

REGISTER_COMPONENT(CutIn);

void CutIn::Bind(Binder& bind) {
  BIND(bind, BG, Glass_A, Glass_B, EffectImage, PlayerImage, SkillName_Group, SkillName);
}

void CutIn::ResetCutIn() {
  // The clear colour also sets the alpha to zero, from which the sequence later fades BG in.
  BG->SetColor(Color::Clear());
  for (const auto& image : {Glass_A, Glass_B, EffectImage, PlayerImage}) image->SetAlpha(0);
  for (const auto& glass : {Glass_A, Glass_B}) glass->GetNode()->SetAnchoredPosition({0, 0});
  PlayerImage->GetNode()->Parent()->SetAnchoredPosition({249, 65});
  SkillName_Group->SetAlpha(0);
  Node& name = *SkillName_Group->GetNode();
  name.SetAnchoredPosition(name.AnchoredPosition() + Vec2(80, 0));
  SetVisible(false);
}

void CutIn::ShowCutIn(const BattleCharInfo& unit, const std::string& skillName, Callback<> done) {
  ResetCutIn();
  SetVisible(true);
  ShowBattlePicture(*PlayerImage, unit);
  AudioManager::PlayerSoundEffects("Battle_CutIn");
  // Enemies get the sound effect but no voice.
  if (!unit.IsEnemy()) CVManager::Instance->PlayCVSound(unit.ArmsId, CVSoundType::SPSKILL);
  Node* portrait = PlayerImage->GetNode()->Parent();
  // Overrides the resting place from ResetCutIn with the point where the portrait's entry starts.
  portrait->SetAnchoredPosition({130, 426});
  SkillName->SetText(skillName);
  Glass_A->SetAlpha(1);

  // The panes shake one after the other until 0.24 s, a flash follows, and portrait and name enter
  // at 0.25 s. The portrait's three moves join end to end at 0.45 and 1.65 s, so they do not
  // compete for its position. The name slides to a fixed x of 0, wherever it started. The last
  // fade begins at 1.85 s and takes 0.5, so the banner lasts 2.35 s.
  Tween::Sequence(this)
      .Insert(0, Tween::AnchorPos(Glass_A, {10, 10}, 0.08f))
      .InsertCallback(0.08f, this, [this] { Glass_B->SetAlpha(1); })
      .Insert(0.08f, Tween::AnchorPos(Glass_A, {0, 0}, 0.08f))
      .Insert(0.08f, Tween::AnchorPos(Glass_B, {10, 10}, 0.08f))
      .Insert(0.16f, Tween::AnchorPos(Glass_B, {0, 0}, 0.08f))
      .Insert(0.24f, Tween::Fade(EffectImage, 0.8f, 0.01f))
      .Insert(0.25f, Tween::Fade(EffectImage, 0.3f, 0.2f))
      .Insert(0.25f, Tween::Fade(BG, 0.3f, 0.2f))
      .Insert(0.25f, Tween::Fade(PlayerImage, 1, 0.2f))
      .Insert(0.25f, Tween::AnchorPos(portrait, {342, 527.4f}, 0.2f))
      .Insert(0.25f, Tween::Fade(SkillName_Group, 1, 0.1f))
      .Insert(0.25f, Tween::AnchorPosX(SkillName_Group, 0, 0.1f))
      .Insert(0.45f, Tween::AnchorPos(portrait, {371, 530}, 1.2f))
      .Insert(1.65f, Tween::AnchorPos(portrait, {1001, 560}, 0.5f).Ease(Ease::Linear))
      .Insert(1.65f, Tween::Fade(PlayerImage, 0, 0.4f))
      .Insert(1.65f, Tween::Fade(SkillName_Group, 0, 0.5f))
      .Insert(1.7f, Tween::Fade(EffectImage, 0, 0.5f))
      .Insert(1.75f, Tween::Fade(Glass_B, 0, 0.5f))
      .Insert(1.8f, Tween::Fade(Glass_A, 0, 0.5f))
      .Insert(1.85f, Tween::Fade(BG, 0, 0.5f))
      .OnComplete(this, [this, done] {
        // Reset comes before done, since a callback that starts another cut-in would otherwise
        // have it hidden at once.
        ResetCutIn();
        done();
      });
}

}  // namespace velkars
