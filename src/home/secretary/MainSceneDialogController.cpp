/*
 * Gives the secretary her voice, speech bubble and favor heart. Touches speak at once and
 * greetings wait in VoiceQueue, but both end in SetDialogText, which raises NoInterrupt until the
 * bubble has faded; while it is up, touches are ignored and the queue stands still. Favor is asked
 * for by a request, and its reply comes back through OnTouchBack.
 */
#include "home/secretary/MainSceneDialogController.h"

#include "app/Game.h"
#include "app/audio/CVManager.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/Favorite.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "model/player/PlayerDataProxy.h"
#include "model/text/StringsCache.h"

namespace velkars {

namespace {

constexpr float kSecondsWithoutVoice = 2;

// Favor goes by this id, while voice and text go by ArmsID and SkinID.
const std::string& DollId() { return Model().PlayerData()->RamdomDollId; }

std::string VoiceType(TouchArea area, const std::string& armsId) {
  const StringsCache& strings = StringsCache::Instance();
  if (area == TouchArea::Head) return strings.GetHeadTapCVType(armsId);
  if (area == TouchArea::Breast) return strings.GetBreastTapCVType(armsId);
  return area == TouchArea::Leg ? strings.GetLegTapCVType(armsId) : strings.GetBodyTapCVType();
}

// A doll with no favor record yet can still gain; one missing from the table cannot.
bool CanGainFavor(const std::string& dollId) {
  const Favorite* table = Model().FavoriteData()->FindFavorite(dollId);
  const auto state = Model().FavoriteData()->FindUserFavorite(dollId);
  return table && (!state || state->FavoriteLevel < table->TopLevel());
}

}  // namespace

REGISTER_COMPONENT(MainSceneDialogController);

void MainSceneDialogController::Bind(Binder& bind) {
  BIND(bind, CG, CGHeart, TxtDialog, TxtDialogReal, TxtHeart, HeartFrom, HeartTo);
}

void MainSceneDialogController::OnTouch(TouchArea area) {
  if (NoInterrupt || ArmsID.empty()) return;
  const std::string type = VoiceType(area, ArmsID);
  const std::string text = StringsCache::Instance().GetCVContentTextSkin(ArmsID, type, SkinID);
  SetDialogText(
      text, text.empty() ? kSecondsWithoutVoice : CVManager::Instance->PlayCVSoundAndGetLength(ArmsID, type, SkinID));
  if (CanGainFavor(DollId())) NotificationHandler::Send("FavoriteTouthName", {DollId()});
}

void MainSceneDialogController::FirstLogin() {
  if (const Doll* doll = Model().DollData()->GetDollData(DollId())) Enqueue(doll->IsMarried ? "Ready2" : "Ready1");
}

void MainSceneDialogController::Enqueue(const char* type) {
  if (Prefs::GetInt("isInTutorial") != 0 || ArmsID.empty()) return;
  // Lowered so that the next frame plays the greeting even over a bubble still showing.
  NoInterrupt = false;
  VoiceQueue.push_back(type);
}

void MainSceneDialogController::OnFrame() {
  if (NoInterrupt || VoiceQueue.empty()) return;
  const std::string type = std::move(VoiceQueue.front());
  VoiceQueue.pop_front();
  SetDialogText(StringsCache::Instance().GetCVContentTextSkin(ArmsID, type, SkinID),
                CVManager::Instance->PlayCVSoundAndGetLength(ArmsID, type, SkinID));
}

void MainSceneDialogController::SetDialogText(const std::string& text, float waitTime) {
  NoInterrupt = true;
  sq.Kill();
  TxtDialogReal->SetText("");
  // Unseen, it gives the bubble its final size from the start.
  TxtDialog->SetText(text);
  sq = Tween::Sequence(this)
           .Insert(0, Tween::Fade(CG, 1, 0.3f))
           .Insert(0.3f, Tween::Type(TxtDialogReal, text, 1))
           .Insert(waitTime + 0.3f, Tween::Fade(CG, 0, 0.3f))
           .OnComplete(this, [this] {
             TxtDialog->SetText("");
             TxtDialogReal->SetText("");
             NoInterrupt = false;
           });
}

void MainSceneDialogController::ClearDialogText() {
  sq.Kill();
  CG->SetAlpha(0);
  TxtDialog->SetText("");
  TxtDialogReal->SetText("");
}

// ClearDialogText leaves NoInterrupt as it is, so it is lowered here; left up, it would block
// later touches.
void MainSceneDialogController::Reset() {
  ClearDialogText();
  VoiceQueue.clear();
  NoInterrupt = false;
}

// Stopping the earlier heart lets quick touches start over from HeartFrom at full alpha. The heart
// moves for 1.5 seconds and fades over 2.5, so it hangs still for the last one.
void MainSceneDialogController::OnTouchBack(int favor) {
  heart_.Kill();
  TxtHeart->SetText(fmt::format("+{}", favor));
  CGHeart->SetAlpha(1);
  Node* heart = CGHeart->GetNode();
  heart->SetAnchoredPosition(Vec2(heart->AnchoredPosition().x, HeartFrom));
  heart_ = Tween::Sequence(this).Append(Tween::Fade(CGHeart, 0, 2.5f)).Join(Tween::AnchorPosY(heart, HeartTo, 1.5f));
}

}  // namespace velkars
