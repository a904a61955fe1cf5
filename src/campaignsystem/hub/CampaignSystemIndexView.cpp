/*
 * Runs the hub from which the player enters the game's modes: it fills the covers, marks the
 * locked entries, plays the entrance and answers each button. Every entry follows the same path:
 * check the lock and, where there is one, the opening period, leave any hint the next screen needs
 * in shared data, then hide the hub and send the notification that opens that screen. A refused
 * entry only shows a tip and the hub stays. The lock marks are set at opening, while the clicks
 * check the state afresh.
 */
#include "campaignsystem/hub/CampaignSystemIndexView.h"

#include "app/FixedTimes.h"
#include "app/Game.h"
#include "app/popup/GeneralPopups.h"
#include "model/GameDataCache.h"
#include "model/campaign/ActiveStageDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "ui/locks/UnlockEvent.h"

namespace velkars {

namespace {

constexpr const char* kUnlockModes = UnlockEvent::UnlockCampaignSystem;
constexpr char kUnlockScout[] = "EVE0103108";
constexpr float kSlideDistance = 30, kHubFadeSeconds = 0.33f;

const CampaignSystemConfig& Config() { return Model().CampaignSystemDataProxy()->CampaignSystemConfig; }

// The hub counts any state from cleared on; the scout's event is a battle.
bool IsClearedForHub(const std::string& eventId) {
  CampaignDataProxy& campaign = *Model().CampaignData();
  // Battles are looked up through a separate call, so the scout's ID is told apart here. An event
  // that is not found counts as not cleared.
  const CampaignEvent* event = eventId == kUnlockScout ? campaign.GetBatEvent(eventId) : campaign.GetEvent(eventId);
  return event && event->State >= CampaignEvent::kCleared;
}

// Both show the tip when they answer false.
bool PassesLock(const std::string& eventId, std::string_view tip = "196") {
  if (IsClearedForHub(eventId)) return true;
  const CampaignEvent* event = Model().CampaignData()->GetEvent(eventId);
  Toast(CodeText(tip, event ? event->EventName : ""));
  return false;
}

bool PassesPeriod(bool isOpen) {
  // Like PassesLock it explains a refusal itself, so callers only return.
  if (!isOpen) Toast(CodeText("PASS_LOCK"));
  return isOpen;
}

void ShowCover(const Ref<Image>& image, const std::string& name) {
  // A cover that cannot be found leaves the present picture in place.
  if (auto cover = ResMgr::GetResFormType(name, "campaignsystem")) image->SetSprite(std::move(cover));
}

}  // namespace

REGISTER_COMPONENT(CampaignSystemIndexView);

void CampaignSystemIndexView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, ImageMainCampaignIcon, ImageStoryIcon, ImageCampaignSystemIcon, ImageCollecteStoryIcon, ImageBannerIcon);
  BIND(bind, ImageBg, ImageTitle, CGDownRoot, TextLastZoneName, TextBannerName, TrfLockTraining, TrfLockRoguelike);
  BIND(bind, TrfLockScout, TrfLockBossRush, TrfLockCS, TrfLockStory, TrfLockCollecteStory, OnBtnBannerClick);
  BIND(bind, OnBtnMainCampaignClick, OnBtnStoryClick, OnBtnCampaignSystemClick, OnBtnCollecteStoryClick);
  BIND(bind, OnBtnChallengeClick, OnBtnTrainingClick, OnBtnRoguelikeClick, OnBtnScoutClick, OnBtnBossRushClick);
}

void CampaignSystemIndexView::OpenView() {
  SendNotification("OpenZhanYiScene");
  // Brings every entry to its resting place before PlayEntrance reads it. Cut off halfway, a slide
  // would pass its midway position off as the resting one, and the entries would drift left with
  // each opening.
  entrance_.Complete();
  SetVisible(true);
  ShowCovers();
  ShowLocks();
  // Back in the hub no campaign system is chosen, and lookups by this ID elsewhere must expect
  // that.
  Model().CampaignSystemDataProxy()->CampaignSystemID.clear();
  PlayEntrance();
}

void CampaignSystemIndexView::OnPanelClose() {
  Hide();
  isClosing = false;
}

void CampaignSystemIndexView::ShowCovers() {
  // The zone comes from the active stage, else from the cached last zone, else from the default,
  // so a player without a history still gets a cover.
  std::string zoneId = Model().ActiveStageData()->ActiveZoneID;
  if (zoneId.empty()) zoneId = GameDataCache::Instance().LastZoneID;
  if (zoneId.empty()) zoneId = CampaignDataProxy::defaultzoneid;
  const Zone* zone = Model().CampaignData()->GetZone(zoneId);
  TextLastZoneName->SetText(zone ? zone->ZoneName : "");

  const auto& covers = Config().mainStoryChapterCover;
  // A zone without a cover of its own takes the default zone's. If that is missing too, the
  // picture stays.
  const std::string* cover = covers.Find(covers.contains(zoneId) ? zoneId : CampaignDataProxy::defaultzoneid);
  if (cover) ShowCover(ImageMainCampaignIcon, *cover);
  ShowCover(ImageStoryIcon, Config().reengravedEventCover);
  ShowCover(ImageCampaignSystemIcon, Config().latestCampaignCover);
  ShowCover(ImageCollecteStoryIcon, Config().latestStoryCollectionCover);

  std::vector<std::string> banner = Split(Config().BannerIcon, ',');
  // The setting holds the name, the picture and the target, split by commas. Padding to three
  // keeps the reads below in range: "Summer,BannerA" gives an empty target, and a fourth part
  // would be dropped.
  banner.resize(3);
  TextBannerName->SetText(banner[0]);
  ShowCover(ImageBannerIcon, banner[1]);
  Pos = banner[2];
}

void CampaignSystemIndexView::ShowLocks() {
  const bool areModesLocked = !IsClearedForHub(kUnlockModes);
  for (const Ref<Node>& mark : {TrfLockCS, TrfLockStory, TrfLockCollecteStory, TrfLockBossRush})
    mark->SetActive(areModesLocked);
  TrfLockScout->SetActive(!IsClearedForHub(kUnlockScout));
  TrfLockTraining->SetActive(!IsClearedForHub(UnlockEvent::UnlockDaily));
  // Roguelike needs the common unlock and also its own opening, so its mark can show while the
  // other modes are open.
  TrfLockRoguelike->SetActive(areModesLocked || !CheckRogueLikeOpen());
}

void CampaignSystemIndexView::PlayEntrance() {
  entrance_ = Tween::Sequence(this);
  // Sets the group to transparent at once and adds its fade, so a part that starts late does not
  // show before its turn.
  const auto fade = [this](float start, const Ref<CanvasGroup>& group, float seconds) {
    group->SetAlpha(0);
    entrance_.Insert(start, Tween::Fade(group, 1, seconds));
  };
  const auto slide = [&](float start, const Ref<Image>& cover, float slideSeconds, float fadeSeconds) {
    // The cover's parent is the whole entry, so its frame and texts move along with the picture.
    // An entry resting at x 200 starts at 170 and slides back to 200.
    Node* entry = cover->GetNode()->Parent();
    const Vec2 rest = entry->AnchoredPosition();
    entry->SetAnchoredPosition({rest.x - kSlideDistance, rest.y});
    entrance_.Insert(start, Tween::AnchorPosX(entry, rest.x, slideSeconds));
    fade(start, entry->Require<CanvasGroup>(), fadeSeconds);
  };
  fade(0, ImageBg, kHubFadeSeconds);
  fade(0.06f, ImageTitle, kHubFadeSeconds);
  fade(0.1f, CGDownRoot, kHubFadeSeconds);
  slide(0.13f, ImageCampaignSystemIcon, 0.3f, 0.43f);
  slide(0.2f, ImageMainCampaignIcon, 0.23f, 0.4f);
  slide(0.2f, ImageStoryIcon, 0.23f, 0.43f);
  slide(0.23f, ImageCollecteStoryIcon, 0.2f, 0.4f);
  slide(0.26f, ImageBannerIcon, 0.2f, 0.36f);
  // Loading is reported only when the last fade ends, 0.63 seconds after the start.
  entrance_.OnComplete(this, [this] { ReportLoaded(); });
}

// The locks' tips speak of the hub's entries: they go with it rather than stay over the screen that opens next.
void CampaignSystemIndexView::Hide() {
  SetVisible(false);
  GameManager::Instance->GeneralTipPopWin->CloseAll();
}

// Hides the hub before sending, so that its tips are closed by the time the next screen reacts.
void CampaignSystemIndexView::Leave(const std::string& notification) {
  Hide();
  NotificationHandler::Send(notification);
}

void CampaignSystemIndexView::LeaveForMap(const std::string& panel) {
  // The target must be set before the notification, which starts the change to the map.
  GameDataCache::Instance().AimMap(panel);
  Leave("ChangeMapViewScene");
}

void CampaignSystemIndexView::OnBtnMainCampaignClick() { LeaveForMap({}); }
void CampaignSystemIndexView::OnBtnChallengeClick() { LeaveForMap("ChallengePanel"); }

void CampaignSystemIndexView::OnBtnStoryClick() {
  // The same lock as the other modes, with a tip of its own.
  if (!PassesLock(kUnlockModes, "STORY03")) return;
  // The jump chooses the chapter. The queue drops the second request for the scene.
  GameManager::Instance->Jump(Config().storyPos);
  Leave("ChangeStoryScene");
}

void CampaignSystemIndexView::OnBtnCampaignSystemClick() {
  if (PassesLock(kUnlockModes)) Leave("GetCampaignSystemInfo");
}

void CampaignSystemIndexView::OnBtnCollecteStoryClick() {
  if (!PassesLock(kUnlockModes)) return;
  // Checked after the lock, so a player who fails both sees only the lock's tip.
  if (!PassesPeriod(ServerTime() >= Model().CollecteStoryDataProxy()->CollecteStoryConfig.OpenTime)) return;
  // Set only once both checks have passed; a refused click leaves the flag as it was.
  GameDataCache::Instance().JumpToCS = true;
  Leave("FavorableScene");
}

void CampaignSystemIndexView::OnBtnTrainingClick() {
  if (PassesLock(UnlockEvent::UnlockDaily)) LeaveForMap("DailySelectPanel");
}

void CampaignSystemIndexView::OnBtnRoguelikeClick() {
  // The lock comes first and ends the test, so one click never shows two tips.
  if (!PassesLock(kUnlockModes) || !PassesPeriod(CheckRogueLikeOpen())) return;
  // With the data already loaded the scene opens directly; otherwise the data is requested first.
  Leave(Model().RoguelikeData()->GetDataLoad() ? "ChangeRoguelikeScene" : "GetRoguelikeInfo");
}

void CampaignSystemIndexView::OnBtnScoutClick() {
  if (PassesLock(kUnlockScout)) Leave("ScoutCurrentInfo");
}

void CampaignSystemIndexView::OnBtnBossRushClick() {
  if (PassesLock(kUnlockModes)) Leave("ChangeBossRushDetailScene");
}

void CampaignSystemIndexView::OnBtnBannerClick() {
  // This target stands for the hub's own campaign-system entry, so the banner goes through the
  // same lock and tip as that button.
  if (Pos == "SYS*") return OnBtnCampaignSystemClick();
  // The router also reports success for a code that leads nowhere, and then nothing has been sent.
  if (GameManager::Instance->Jump(Pos) && !NotificationHandler::IsIdle()) Hide();
}

}  // namespace velkars
