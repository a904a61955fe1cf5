/*
 * Finds voice lines in the dolls' sound banks and plays them, at once or in turn. A request names
 * an arms and a line type; CVManager turns them into a cue name, loads the bank from the
 * persistent folder and hands both to AudioManager. CheckCVData has to run first, because a bank
 * missing from its list is not loaded. CVPlayer keeps a queue on top of this and passes its next
 * entry to CVManager::Instance once no voice is playing.
 */
#include "app/audio/CVManager.h"

#include "app/Shortcuts.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Storage.h"
#include "engine/media/Sound.h"
#include "engine/scene/Binder.h"
#include "model/GameMainModel.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/text/StringsCache.h"
#include "resources/audio/AudioManager.h"

namespace velkars {

namespace {

constexpr std::string_view kBankPrefix = "cv_dolls";
constexpr size_t kShortestBankName = 14;

std::string ArmsWornBy(const std::string& dollId) {
  const Doll* doll = Model().DollData()->GetDollData(dollId);
  return doll ? doll->NowArmsID : "";
}

std::string SecretaryArms() { return ArmsWornBy(Model().PlayerData()->SupportDollId); }

}  // namespace

REGISTER_COMPONENT(CVManager);
REGISTER_COMPONENT(CVPlayer);

// "ARM1007" gives "1007", the part that bank names and the cache use. The length check is needed
// because substr throws when it starts past the end.
std::string CVManager::ChangeDollID(const std::string& armsId) { return armsId.size() < 3 ? "" : armsId.substr(3, 4); }

void CVManager::CheckCVData(bool rebuild) {
  if (haveCVList_ && !rebuild) return;
  haveCVList_.emplace();
  for (const std::string& name : Files::List(Storage::PersistentFolder())) {
    if (!name.starts_with("cv_doll")) continue;
    // The short names are an older kind of voice file.
    if (name.size() < kShortestBankName) {
      Files::Remove(Storage::PersistentPath(name));
    } else {
      haveCVList_->push_back(name);
    }
  }
}

const CueSheet* CVManager::Bank(const std::string& armsId) {
  const std::string key = ChangeDollID(armsId);
  const auto loaded = std::ranges::find_if(banks_, [&](const auto& bank) { return bank.first == key; });
  if (loaded != banks_.end()) {
    // A hit moves to the back, so the front is the next to go: with A, B, C loaded, asking for A
    // leaves B, C, A, and loading D then drops B.
    std::rotate(loaded, loaded + 1, banks_.end());
    return banks_.back().second.get();
  }
  const std::string file = fmt::format("{}{}.acb", kBankPrefix, key);
  if (!haveCVList_ || !std::ranges::count(*haveCVList_, file)) return nullptr;
  const CueSheetPtr sheet = CueSheet::Load(Storage::PersistentPath(file));
  // A failed load is not stored, so the next request tries the file again.
  if (!sheet->IsLoaded()) return nullptr;
  banks_.emplace_back(key, sheet);
  if (banks_.size() > MaxCount) banks_.erase(banks_.begin());
  return sheet.get();
}

std::string CVManager::GetCVAudioClip(const std::string& armsId, const std::string& type) {
  return GetCVAudioClipBySkinID(armsId, "", type);
}

// The table names, for each type, the source arms whose skin ids the cue is built from, but the
// cue is looked up in the bank of armsId itself.
std::string CVManager::GetCVAudioClipBySkinID(const std::string& armsId, std::string skinId, const std::string& type) {
  const auto* sources = StringsCache::Instance().CVNavigationCache.Find(armsId);
  const Arms* arms = Model().DollData()->GetArmsData(armsId);
  const Arms* source = sources ? Model().DollData()->GetArmsData(sources->ValueOr(type)) : nullptr;
  const CueSheet* bank = arms && source ? Bank(armsId) : nullptr;
  if (!bank) return "";
  if (skinId.empty()) skinId = arms->Skinid();
  // The initial skin of the arms has to become that of the source, or the cue would carry the
  // wrong skin id.
  if (skinId == arms->InitialSkinid) skinId = source->InitialSkinid;
  // For "Win" this tries skinId + "_CV_Win" first, then the same with the source's initial skin.
  for (const std::string& skin : {skinId, source->InitialSkinid}) {
    if (std::string cue = skin + "_CV_" + type; bank->Has(cue)) return cue;
  }
  return "";
}

float CVManager::PlayCVSoundAndGetLength(const std::string& armsId, const std::string& type,
                                         const std::string& skinId) {
  const std::string cue = GetCVAudioClipBySkinID(armsId, skinId, type);
  if (cue.empty()) return kSilentLineSeconds;
  Log::Info("voice line {}", cue);
  // A cue was found, so this bank is still cached and the pointer is not null.
  return AudioManager::PlayCVSound(Bank(armsId), cue);
}

void CVManager::PlayOneOf(const std::string& armsId, std::initializer_list<const char*> types) {
  PlayCVSound(armsId, types.begin()[Random::Shared().Range(0, static_cast<int>(types.size()))]);
}

void CVManager::PlayTitleCV() {
  if (!haveCVList_ || haveCVList_->empty()) return;
  const std::string& file = haveCVList_->at(Random::Shared().Range(0, static_cast<int>(haveCVList_->size())));
  // "cv_dolls1007.acb" gives "ARM1007" and the cue "ARM10070101_CV_Title".
  const std::string armsId = "ARM" + file.substr(kBankPrefix.size(), 4);
  AudioManager::PlayCVSound(Bank(armsId), armsId + "0101_CV_Title");
}

void CVManager::StopCVSound() { AudioManager::StopCVSound(); }

void CVPlayer::PlayDispatch(const std::string& armsId) {
  if (!busy_) Queue(armsId, "Dispatch");
}

void CVPlayer::PlayGoGo(const std::string& armsId) {
  if (!busy_) Queue(armsId, "GoGo");
}

void CVPlayer::PlayWin() { Queue(SecretaryArms(), "Win"); }
void CVPlayer::PlayLose() { Queue(SecretaryArms(), "Lose"); }
void CVPlayer::PlayLaunch() { Interrupt(SecretaryArms(), "Launch"); }
void CVPlayer::PlayLdSkill() { Interrupt(SecretaryArms(), "LdSkill"); }

void CVPlayer::PlayEndBattleSequence(const std::vector<std::string>& levelledDollIds, bool won) {
  ClearVoiceQueue();
  // Only the first doll in the list speaks, and the support doll's line follows.
  if (!levelledDollIds.empty()) PlayLvlUp(ArmsWornBy(levelledDollIds.front()));
  won ? PlayWin() : PlayLose();
}

void CVPlayer::ClearVoiceQueue() {
  voiceQueue_.clear();
  AudioManager::StopCVSound();
}

void CVPlayer::Queue(const std::string& armsId, const char* type) {
  busy_ = true;
  voiceQueue_.emplace_back(armsId, type);
}

void CVPlayer::Interrupt(const std::string& armsId, const char* type) {
  ClearVoiceQueue();
  Queue(armsId, type);
}

void CVPlayer::OnFrame() {
  if (!busy_ || AudioManager::GetCVStatus() == SoundStatus::Playing) return;
  // The queue can be empty here when it was cleared while busy_ was set; the last line of this
  // method then resets the flag.
  if (!voiceQueue_.empty()) {
    // The entry is copied, since a reference would dangle after pop_front.
    const auto [armsId, type] = voiceQueue_.front();
    voiceQueue_.pop_front();
    CVManager::Instance->PlayCVSound(armsId, type);
  }
  busy_ = !voiceQueue_.empty();
}

}  // namespace velkars
