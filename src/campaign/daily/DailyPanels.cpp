/*
 * Leads from the choice of a daily stage type to the battle setup for one of today's stages. The
 * select panel makes a card for each type; clicking one stores the type and the server time in the
 * shared GameDataCache and opens the detail panel, which lists that type's stages. A stage card
 * checks the remaining sorties and the day before it sets the active ids and asks for the next
 * scene. Since the panels hand over through the cache, DailyType must be set before the detail
 * panel loads.
 */
#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/scene/SceneRoot.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/MapPanel.h"
#include "campaign/rewards/RewardPager.h"
#include "model/GameDataCache.h"
#include "ui/items/ItemBox.h"
#include "ui/locks/ModuleLock.h"

// The training ground. Its two panels serve both the map scene and the scene "DailyNew".
namespace velkars {
namespace {

constexpr char kZone[] = "ZONDAY", kCampaign[] = "CAMDAY";
constexpr int kDailyCategory = 3, kMarkedTypes = 4;
constexpr size_t kDropsInView = 3;
constexpr int kUndescribedResource = 6;

GameDataCache& Cache() { return GameDataCache::Instance(); }
// A missing counter counts as no sorties left; freeCount 3 with count 1 leaves 2.
int Remaining(const CampaignCombateventCount* counter) { return counter ? counter->freeCount - counter->count : 0; }

// Counters are kept by category, type, label and weekday: type 2 with label "A" on day 5 is looked
// up as "3_2_A_5". Without a counter both numbers show 0, and the remainder turns red below 1.
void ShowSorties(const DailyEventType& type, const Ref<Text>& total, const Ref<Text>& remain) {
  const auto* counter = Campaigns().CampaignCombateventCountDic.Find(
      fmt::format("{}_{}_{}_{}", kDailyCategory, type.type, type.EventLable, Cache().GetDayofWeek()));
  total->SetNumber(counter ? counter->maxCount : 0);
  remain->SetNumber(Remaining(counter));
  remain->SetColor(Remaining(counter) >= 1 ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
}

std::vector<CampaignCombatEvent*> TodaysStages(int type) {
  Cache().LoadDailyEventList();
  // Filters and sorts a copy, so the cached list stays whole for the other types. The stages
  // themselves are still the cache's records.
  std::vector<CampaignCombatEvent*> stages = Cache().DailyEventCache;
  std::erase_if(stages, [type](const CampaignCombatEvent* stage) { return stage->DailyEventType != type; });
  std::ranges::stable_sort(stages, {}, &CampaignEvent::EventID);
  return stages;
}

void EnterTrainingGround() {
  ActiveStage().ActiveZoneID = kZone;
  ActiveStage().ActiveCampaignID = kCampaign;
}

// One type of daily stage, with its days and today's sorties.
class DailyTypeCard : public Component {
 public:
  void SetData(const DailyEventType& type) {
    // The address is kept and later handed to the cache as DailyType, so the record must outlive
    // this card and must not be a temporary.
    type_ = &type;
    GetNode()->SetName(fmt::format("DailyType{}", type.type));
    ImgBG->SetSprite(ResMgr::GetIcon(fmt::format("DailyBG_{}", type.type)));
    TxtName->SetText(type.Describe);
    TxtDays->SetText(OpenDays());
    // Entry 0 opens the type on every day; otherwise the entry of today's weekday decides.
    const bool isOpen = type.UnlockDays[0] || type.UnlockDays.at(Cache().GetDayofWeek());
    // The first four types are marked new until first opened.
    if (type.type >= 1 && type.type <= kMarkedTypes) TypeLock->ModuleID = fmt::format("Daily_{}", type.type);
    // Must follow the change of ModuleID, or the state would be worked out for the previous
    // module.
    TypeLock->UpdateState();
    LockRoot->SetActive(!isOpen);
    DetailRoot->SetActive(isOpen);
    BtnCard->SetInteractable(isOpen);
    if (isOpen) ShowSorties(type, TxtTotal, TxtRemain);
  }

  void Bind(Binder& bind) override {
    BIND(bind, ImgBG, TxtName, TxtDays, TxtTotal, TxtRemain, LockRoot, DetailRoot, BtnCard, TypeLock, OnBtnClicked);
  }

 private:
  // Name 0 is the text for a type open every day, and weekdays start at 1. With eight names, days
  // 1, 3 and 5 give those three names joined by spaces; with all seven open, 7 + 1 equals 8 and
  // name 0 is used.
  std::string OpenDays() const {
    const std::vector<std::string> names = Split(CodeText("daily.days"), ',');
    std::vector<std::string> open;
    for (size_t day = 1; day < names.size(); ++day) {
      if (type_->UnlockDays.at(day)) open.push_back(names[day]);
    }
    return type_->UnlockDays[0] || open.size() + 1 == names.size() ? names[0] : Join(open, " ");
  }

  void OnBtnClicked() {
    EnterTrainingGround();
    Cache().DailyType = type_;
    // Remembers when the list was opened, so that DailyEventCard can tell whether the day has
    // changed since.
    Cache().timestampdaily = ServerTime();
    // Goes through whichever SceneRoot is above the card, so the same card works in the map scene
    // and in "DailyNew".
    GetNode()->GetInParents<SceneRoot>()->LoadPanel("DailyDetailPanel");
  }

  Ref<Image> ImgBG;
  Ref<Text> TxtName, TxtDays, TxtTotal, TxtRemain;
  Ref<Node> LockRoot, DetailRoot;
  Ref<Button> BtnCard;
  Ref<ModuleLock> TypeLock;
  const DailyEventType* type_ = nullptr;
};
REGISTER_COMPONENT(DailyTypeCard);

// One stage of the day, with its drops.
class DailyEventCard : public Component {
 public:
  void SetData(const CampaignCombatEvent& stage) {
    stage_ = &stage;
    GetNode()->SetName(stage.EventID);
    TxtName->SetText(stage.EventName);
    TxtLevel->SetText(CodeText("daily.level", stage.LvRec));
    ImgLeader->SetSprite(ResMgr::GetIcon(LeaderIconName(stage)));
    for (size_t index = 0; index < stage.EventDrop.size(); ++index) {
      auto* card = Instantiate<ItemSmallBox>("Prefabs/General/ItemSmallBox", DropRoot);
      // The training ground describes no paid tokens.
      if (const auto drop = RewardEntry::OfDrop(stage.EventDrop[index]))
        drop->ShowOn(*card, drop->kind != RewardEntry::Kind::Resource || drop->resource != kUndescribedResource);
      // DropAmount may be shorter than EventDrop; drops beyond its end get no count text.
      if (index < stage.DropAmount.size()) card->SetCountString(stage.DropAmount[index]);
    }
    DropScroll->SetEnabled(stage.EventDrop.size() > kDropsInView);
    Arrows->SetActive(stage.EventDrop.size() > kDropsInView);
    // An unknown EventPoint leaves the name in the lock text empty, where RequireEvent would
    // throw.
    const CampaignEvent* key = Campaigns().GetEvent(stage.EventPoint);
    LockRoot->SetActive(stage.State == CampaignEvent::kLocked);
    TxtLock->SetText(CodeText("n_daily", key ? key->EventName : ""));
  }

  void Bind(Binder& bind) override {
    BIND(bind, TxtName, TxtLevel, TxtLock, ImgLeader, DropRoot, DropScroll, Arrows, LockRoot, OnBtnCard);
  }

 private:
  void OnBtnCard() {
    const int today = Cache().GetDayofWeek();
    if (Remaining(Campaigns().getCampaignCombateventCount(*stage_, today)) < 1) return Toast(CodeText("K019"));
    // The listed stages belong to the day on which the type was opened. If that was day 2 and the
    // click comes on day 3, the player gets a message and is sent home instead of entering an
    // outdated stage.
    if (Cache().GetDayofWeek(Cache().timestampdaily) != today) {
      Toast(CodeText("K037"));
      return TopBarManager::Instance().RetrunHome();
    }
    EnterTrainingGround();
    Cache().LastEnteredDayEvent = ActiveStage().ActiveEventID = stage_->EventID;
    NotificationHandler::Send("ChangeSetBattleScene");
  }

  Ref<Text> TxtName, TxtLevel, TxtLock;
  Ref<Image> ImgLeader;
  Ref<Node> DropRoot, Arrows, LockRoot;
  Ref<ScrollView> DropScroll;
  const CampaignCombatEvent* stage_ = nullptr;
};
REGISTER_COMPONENT(DailyEventCard);

// The choice of a type.
class DailySelectPanel : public MapPanel {
 public:
  void LoadPanel() override {
    Cache().DailyType = nullptr;
    // Only the zone is set here; the campaign follows in EnterTrainingGround once a type or stage
    // is chosen.
    ActiveStage().ActiveZoneID = kZone;
    TypeCards->DestroyChildren();
    for (const auto& [id, type] : Cache().DailyTypeDic) {
      Instantiate<DailyTypeCard>("Prefabs/CampaignView/DailyTypeCard", TypeCards)->SetData(type);
    }
    // Loading is reported from the fade's callback, so whoever waits for it finds the panel fully
    // shown.
    FadeIn(this, {this, [this] { ReportLoaded(); }});
  }

  void OnPanelClose() override {
    ActiveStage().ActiveZoneID.clear();
    FadeOut(this);
  }

  void Bind(Binder& bind) override {
    MapPanel::Bind(bind);
    BIND(bind, TypeCards);
  }

 private:
  Ref<Node> TypeCards;
};
REGISTER_COMPONENT(DailySelectPanel);

// Today's stages of the chosen type.
class DailyDetailPanel : public MapPanel {
 public:
  void LoadPanel() override {
    // Dereferenced without a test: a type card sets DailyType before it opens this panel, and
    // loading DailySelectPanel clears it again.
    const DailyEventType& type = *Cache().DailyType;
    MarkOpened(type.type);
    Content->DestroyChildren();
    for (const CampaignCombatEvent* stage : TodaysStages(type.type)) {
      Instantiate<DailyEventCard>("Prefabs/CampaignView/DailyEventCard", Content)->SetData(*stage);
    }
    SRect->ScrollToStart();
    ImgType->SetSprite(ResMgr::GetIcon(fmt::format("DailyType_{}", type.type)));
    TxtName->SetText(type.Describe);
    ShowSorties(type, TxtTotal, TxtRemain);
    GetNode()->SetAsLastSibling();
    FadeIn(this, {this, [this] { ReportLoaded(); }});
  }

  void OnPanelClose() override { FadeOut(this); }

  void Bind(Binder& bind) override {
    MapPanel::Bind(bind);
    BIND(bind, Content, SRect, ImgType, TxtName, TxtTotal, TxtRemain);
  }

 private:
  static void MarkOpened(int type) {
    if (type < 1 || type > kMarkedTypes) return;
    // The flags of the marked types follow one another from BtnDaily1, so type 3 uses the flag two
    // places after it. The order of those enum values must therefore stay as it is.
    const auto flag = static_cast<FirstClick>(static_cast<int>(FirstClick::BtnDaily1) + type - 1);
    if (GameManager::Instance->GetFirstClickStatus(flag)) GameManager::Instance->SetFirstClickStatus(flag);
  }

  Ref<Node> Content;
  Ref<ScrollView> SRect;
  Ref<Image> ImgType;
  Ref<Text> TxtName, TxtTotal, TxtRemain;
};
REGISTER_COMPONENT(DailyDetailPanel);

// The root of the scene "DailyNew".
class DailyRoot : public SceneRoot {
 public:
  // After a battle the stack is not empty, and the frame reopens its top panel.
  void InitScene() {
    if (PanelManager::Instance().isStackEmpty(SceneName)) LoadPanel("DailySelectPanel");
  }

  void LoadPanel(const std::string& name, const Body& values = {}) override {
    // The base call comes first, because the panel must be open before it can be fetched by name
    // and filled.
    SceneRoot::LoadPanel(name, values);
    Panel<MapPanel>(name)->LoadPanel();
  }

  void OnExitScene() override { Panel<MapPanel>("DailyDetailPanel")->HidePanel(); }
};
REGISTER_COMPONENT(DailyRoot);

class DailyNewMed : public GameMediator {
 public:
  DailyNewMed() : GameMediator("DailyNewMed") {
    // InitScene runs when the scene's notification arrives, on the DailyRoot found through that
    // notification.
    OnReply("InDailyNewScene", [](const Notification& note) { RootOf<DailyRoot>(note)->InitScene(); });
  }
};
REGISTER_MEDIATOR(DailyNewMed);

}  // namespace
}  // namespace velkars
