/*
 * Offers voice lines in two ways: CVManager starts one immediately, while CVPlayer holds lines
 * back until the voice before them has ended. Both are reached through their Instance, and
 * CVPlayer plays through CVManager, so CVManager::Init has to run before the first queued line is
 * due. The Play methods of CVPlayer differ in how they treat lines already waiting: some join the
 * queue, some clear it and stop the current voice, and two give way when it is busy.
 */
#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class CueSheet;

// The dolls' voice banks, loaded on demand. A line that cannot be found is silent.
class CVManager : public Component {
 public:
  static constexpr size_t MaxCount = 3;
  // The length reported for a line without a cue, so that a caller timing itself by the result
  // still gets a usable pause.
  static constexpr float kSilentLineSeconds = 2.5f;
  static inline Ref<CVManager> Instance;

  static std::string ChangeDollID(const std::string& armsId);

  void Init() { Instance = this; }
  // Scans the folder once; later calls return early unless rebuild is set, as it must be to notice
  // files added since.
  void CheckCVData(bool rebuild);
  bool LoadAcb(const std::string& armsId) { return Bank(armsId) != nullptr; }
  // The file list stays, so banks load again on demand.
  void ReleaseClipCache() { banks_.clear(); }

  // The cue's name, or "".
  std::string GetCVAudioClip(const std::string& armsId, const std::string& type);
  std::string GetCVAudioClipBySkinID(const std::string& armsId, std::string skinId, const std::string& type);

  void PlayCVSound(const std::string& armsId, const std::string& type) { PlayCVSoundAndGetLength(armsId, type); }
  void PlayCVSoundBySkinID(const std::string& armsId, const std::string& skinId, const std::string& type) {
    PlayCVSoundAndGetLength(armsId, type, skinId);
  }
  // Without a skin, the one that the arms wears.
  float PlayCVSoundAndGetLength(const std::string& armsId, const std::string& type, const std::string& skinId = {});
  void PlayAttackCV(const std::string& armsId) { PlayOneOf(armsId, {"Attack1", "Attack2"}); }
  void PlaySkillCV(const std::string& armsId) { PlayOneOf(armsId, {"Skill1", "Skill2"}); }
  void PlayDamageCV(const std::string& armsId) { PlayOneOf(armsId, {"Dmg1", "Dmg2"}); }
  void PlayUpgradeCV(const std::string& armsId) { PlayOneOf(armsId, {"PowerUp1", "PowerUp2", "PowerUp3"}); }
  void PlaySelectCV(const std::string& armsId) { PlayOneOf(armsId, {"Emotion1", "Emotion3", "Emotion4"}); }
  float PlayHeadTapCV(const std::string& armsId) { return PlayCVSoundAndGetLength(armsId, "TapHead1"); }
  void PlayTitleCV();
  void StopCVSound();

 private:
  // The cache owns the result, which may dangle once other banks are loaded or the cache is
  // released, so do not keep it.
  const CueSheet* Bank(const std::string& armsId);
  void PlayOneOf(const std::string& armsId, std::initializer_list<const char*> types);

  // No value means that the folder was not scanned yet, an empty list that it held no voice files.
  std::optional<std::vector<std::string>> haveCVList_;
  std::vector<std::pair<std::string, std::shared_ptr<CueSheet>>> banks_;  // Least recently used first.
};

// Plays voice lines one after another. It lives with the persistent root, since home and battle both queue lines.
class CVPlayer : public Component {
 public:
  static inline Ref<CVPlayer> Instance;

  void PlayDispatch(const std::string& armsId);
  void PlayGoGo(const std::string& armsId);
  void PlayRecovery(const std::string& armsId) { Queue(armsId, "Recovery"); }
  void PlayLvlUp(const std::string& armsId) { Queue(armsId, "LvUP"); }
  void PlayWin();
  void PlayLose();
  void PlayLaunch();
  void PlayLdSkill();
  void PlayModOn(const std::string& armsId) { Interrupt(armsId, "ModificationRockOn"); }
  void PlayModChange(const std::string& armsId) { Interrupt(armsId, "ModificationChange"); }
  void PlayEndBattleSequence(const std::vector<std::string>& levelledDollIds, bool won);
  void ClearVoiceQueue();

 private:
  void OnWake() override { Instance = this; }
  void OnFrame() override;
  void Queue(const std::string& armsId, const char* type);
  void Interrupt(const std::string& armsId, const char* type);

  // The type is kept as a bare pointer, so it must outlive the queue, as string literals do.
  std::deque<std::pair<std::string, const char*>> voiceQueue_;
  // True while lines wait. It drops as the last one starts, so a dispatch line asked for during
  // that one is accepted and follows it.
  bool busy_ = false;
};

}  // namespace velkars
