/*
 * Reacts to server replies that can arrive in whichever scene is open. A refresh notes the
 * finished mop-ups, updates the top bar and, if the player state asks for it, starts a chain in
 * which each reply sends the next request: event counts, campaign search, then the refresh time.
 * The reply to the last one ends in OnDayChanged. The flag isHandlingRefresh spans the chain, so
 * that refreshes arriving meanwhile do not start a second one.
 */
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/audio/CVManager.h"
#include "app/topbar/TopBarController.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "model/player/PlayerDataProxy.h"
#include "social/profile/AppearancePop.h"
#include "social/profile/PlayerInfoController.h"
#include "social/profile/SupportEditorWin.h"
#include "social/profile/SupportSelectWin.h"

namespace velkars {

namespace {

// Kept outside the class so that the cancel hook below can clear it without a mediator at hand.
bool isHandlingRefresh = false;

// A cancelled queue takes the rest of the chain with it.
const bool kHooked = Hooks().QueueCancelled.Add([] { isHandlingRefresh = false; });

// Answers the replies that belong to no one scene: the periodic refresh, the day change and the profile.
class CommonMed : public GameMediator {
 public:
  CommonMed() : GameMediator("CommonMed") {
    OnReply("RefreshPlayerDataCallBack", &CommonMed::OnRefreshed);
    // The links do not check who asked first: event counts requested elsewhere, as by the team
    // set-up on code 104, run on to OnDayChanged too.
    Chain("GetHDCampaignEventsBack", "GetCampaignEventCounts");
    Chain("GetCampaignEventCountsBack", "GetCampaignSearch");
    Chain("GetCampaignSearchBack", "PlyaerRefreshTime");
    OnReply("PlyaerRefreshTimeCallBack", &CommonMed::OnDayChanged);
    OnReply("UpdateSupportDollCallBack", [](const Notification& note) {
      if (note.Succeeded()) ShowSecretary();
    });
    OnSuccess("UpdateSecretaryGroupCallBack", &CommonMed::OnGroupSaved, ShowSecretaryGroup);
    OnSuccess("UpdateAppearanceCallBack", &CommonMed::OnAppearanceSaved, [] { Profile().AppearancePop->ClosePop(); });
    OnReplyHeld("UpdateGenderDollCallBack", [](const Notification&, QueueHold& hold) {
      Profile().UpdateGender(hold.For("the avatars swap"));
      // The home bar's avatar is drawn for the gender too.
      TopBarManager::Instance().TopBar->UpdateMainScene();
    });
    OnReply("RandomSkinCallBack");
  }

 private:
  void Chain(std::string_view reply, std::string_view next) {
    // The handler keeps only a view of the name, so callers must pass text that outlives it, such
    // as a literal.
    OnReply(reply, [next](const Notification&) { NotificationHandler::Send(next); });
  }

  static PlayerInfoController& Profile() { return *PlayerInfoController::Shared(); }

  static void ShowSecretary() {
    Profile().SelectWin->CloseView();
    Profile().UpdateSupportDoll();
    PlayerInfoController::SecretaryChanged()();
  }

  static void ShowSecretaryGroup() {
    ShowSecretary();
    // ShowSecretary has just closed the selection window; it is opened again only if the profile
    // is showing.
    if (PlayerInfoController::IsShowing()) Profile().OpenSelectView();
  }

  void OnGroupSaved(const Notification&) {
    ShowSecretaryGroup();
    // The editor still holds the leader from before the save, so a save that keeps the same leader
    // plays nothing.
    const bool hasNewLeader = Profile().SupportEditorWin->PrevLeaderId != Model().PlayerData()->SupportDollId;
    if (hasNewLeader) CVPlayer::Instance->PlayLdSkill();
  }

  void OnAppearanceSaved(const Notification&) {
    Profile().AppearancePop->ClosePop();
    Profile().OpenView();
    TopBarManager::Instance().TopBar->UpdateMainScene();
  }

  static std::vector<std::string> FinishedMopUps() {
    std::vector<std::string> eventIds;
    if (!Model().PlayerData()->PlayerState.IsCopMP) return eventIds;
    for (const auto& [eventId, mopUp] : Model().CampaignData()->CampaignMopupDic) {
      // Zero seconds left counts as finished: state 0 with 0 seconds is listed, with 5 seconds it
      // is not, and state 1 is left out whatever its time.
      if (mopUp->State != 1 && mopUp->GetSecondLeft() <= 0) eventIds.push_back(eventId);
    }
    return eventIds;
  }

  void OnRefreshed(const Notification&) {
    mopEventCache_ = FinishedMopUps();
    // Every refresh that finds a finished mop-up still waiting calls for the sound, until the player collects it.
    noticeSound_ |= !mopEventCache_.empty();
    // The scene is tested first, so a sound that falls due elsewhere stays pending until a refresh
    // in the main scene plays it.
    if (OrvSceneManager::NowScene() == "MainScene" && std::exchange(noticeSound_, false)) {
      AudioManager::PlayerSoundEffects(SoundType::Button_popup);
    }
    Hooks().PlayerDataRefreshed(mopEventCache_);
    TopBarManager::Instance().UpdateTopBar();
    // The flag is set only when IsRefresh is 1. A second refresh that still reads 1 finds it set
    // and sends nothing.
    if (Model().PlayerData()->PlayerState.IsRefresh == 1 && !std::exchange(isHandlingRefresh, true)) {
      Model().CampaignData()->ClearMaineventCounts();
      NotificationHandler::Send("GetCampaignEventCounts");
    }
  }

  void OnDayChanged(const Notification& note) {
    // Cleared after a failure too, or no later refresh could start the chain. IsRefresh then keeps
    // its value, so the next refresh may try again.
    isHandlingRefresh = false;
    // A refresh that asks no server must not start the chain again.
    if (note.Succeeded()) Model().PlayerData()->PlayerState.IsRefresh = 0;
    Toast(CodeText("K033"));
    if (const auto counts = Model().FavoriteData()->UserFavoriteCounts) counts->SetCountZero();
    if (Prefs::GetInt("isInTutorial") == 0 && OrvSceneManager::NowScene() == "MapViewScene") {
      TopBarManager::Instance().RetrunHome();
    }
    NotificationHandler::Send("GetActiveHomeBanners");
    Hooks().DayTurned();
  }

  bool noticeSound_ = false;
  // The finished mop-ups that the last refresh found.
  std::vector<std::string> mopEventCache_;
};

}  // namespace

REGISTER_MEDIATOR(CommonMed);

}  // namespace velkars
