/*
 * Fills the strip at the top of a scene and answers its buttons. GetConfig applies one
 * configuration: it hands each slot to a counter and hides the home module; SetMainScene then
 * swaps the page title and home button for that module, so it must come second. After a state
 * change UpdateData reads the proxies again for the parts that are visible. The counters and the
 * home module keep no amounts of their own, and the add buttons and menu buttons only pass a
 * request on.
 */
#include "app/topbar/TopBarController.h"

#include "app/Currency.h"
#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/StateChanged.h"
#include "app/topbar/PopQuickPurchaseController.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Input.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace {

// The largest amount written out in full: 99999999 still goes through AmountText, while 100000000
// shows as "99999999+".
constexpr int kLargestCount = 99999999;

// The bar's counters: a price's first six places, then each kind of token on its own.
constexpr Currency kCounters[] = {Currency::Oil,       Currency::Iron,  Currency::Diamond,   Currency::IntenCoin,
                                  Currency::BuildCoin, Currency::Token, Currency::FreeToken, Currency::TokenMoney};

// Turns a slot's index into its currency. The range check matters because the index comes from the
// configuration table: 7 gives TokenMoney, while 8 or a negative index gives nothing.
std::optional<Currency> CounterOf(int index) {
  return index >= 0 && index < std::ssize(kCounters) ? std::optional(kCounters[index]) : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(TopBarRes);
REGISTER_COMPONENT(TopBarHome);
REGISTER_COMPONENT(TopBarController);

void TopBarRes::Bind(Binder& bind) { BIND(bind, ImgIcon, TxtCount, BtnRoot, OnBtnAdd); }

// A key that starts with "IM" is an item id and anything else is read as a resource index.
// Clearing itemId_ for a resource lets the same counter be reused after it has shown an item.
void TopBarRes::SetData(const std::string& key, bool hasAddButton) {
  itemId_ = key.starts_with("IM") ? key : "";
  if (itemId_.empty()) {
    resourceIndex_ = ParseInt(key);
    const auto currency = CounterOf(resourceIndex_);
    // An index outside kCounters still gets a picture by number, so index 9 asks for
    // "Icon_Res_10".
    ImgIcon->SetSprite(
        ResMgr::GetIcon(currency ? CurrencyCounterIcon(*currency) : fmt::format("Icon_Res_{}", resourceIndex_ + 1)));
  } else {
    const Item* item = Model().ItemData()->GetItem(itemId_);
    ImgIcon->SetSprite(ResMgr::GetIcon(item ? "Icon_Item_" + item->Icon : ""));
  }
  BtnRoot->SetActive(hasAddButton);
  UpdateData();
}

void TopBarRes::UpdateData() { TxtCount->SetText(CountText()); }

std::string TopBarRes::CountText() const {
  const auto currency = CounterOf(resourceIndex_);
  int count = currency ? CurrencyHeld(*currency) : -1;
  // An item overrides the count found above, because resourceIndex_ may still hold the index of an
  // earlier resource key. An item that the proxy does not know counts as 0.
  if (!itemId_.empty()) {
    const Item* item = Model().ItemData()->GetItem(itemId_);
    count = item ? item->NowNum : 0;
  }
  return count > kLargestCount ? "99999999+" : AmountText(count);
}

std::string TopBarRes::ShownText() const { return TxtCount->GetText(); }

void TopBarRes::OnBtnAdd() {
  const auto currency = CounterOf(resourceIndex_);
  // The item test comes first for the same reason: the old index of a counter that now shows an
  // item must not open a shop. Of the currencies, only the ones tested below react to a press.
  if (!itemId_.empty() || !currency) return;
  if (*currency == Currency::Oil) NotificationHandler::Send("GetSingleShop", {"1"});
  if (*currency == Currency::Diamond) NotificationHandler::Send("GetSingleShop", {"3"});
  if (*currency == Currency::Token) PopQuickPurchaseController::Shared()->OpenPopBuyToken();
}

// SetData and StaleText both build the name here, so they agree on what the avatar should be.
// Without an appearance entry for HeadId the middle part stays blank.
std::string TopBarHome::HeadIconName() {
  const PlayerDataProxy& player = *Model().PlayerData();
  const auto* appearance = Model().ItemData()->UserAppearance.Find(player.HeadId);
  return fmt::format("Icon_{}_{}", appearance ? (*appearance)->SpriteId : "", player.Icon);
}

void TopBarHome::Bind(Binder& bind) {
  BIND(bind, HeadIcon, Progress, TxtName, TxtLv, TrfRedIcon, MailIcon, DecoLayers, OnBtnFullScreen, OnBtnSwitch,
       OnBtnSettings, OnBtnAnnounce, OnBtnMail, OnBtnBG);
}

void TopBarHome::SetData() {
  HeadIcon->SetSprite(ResMgr::GetIcon(HeadIconName()));
  TxtName->SetText(Model().PlayerData()->Nick);
  UpdateData();
  // SetData runs again on each return to the main scene and after a change of name, but the
  // exchange lets the decoration load once. Loading it again would stack a second copy on the
  // layers.
  if (std::exchange(loadDeco_, false)) LoadDeco();
}

void TopBarHome::UpdateData() {
  const PlayerDataProxy& player = *Model().PlayerData();
  TxtLv->SetText(CodeText("common.level", player.Lv));
  // The cast comes before the division, so 30 of 120 fills 0.25 and not 0. When UpExp is 0 the bar
  // is empty and nothing is divided.
  Progress->SetFillAmount(player.UpExp > 0 ? static_cast<float>(player.Exp) / player.UpExp : 0);
}

std::string TopBarHome::StaleText() const {
  const PlayerDataProxy& player = *Model().PlayerData();
  std::vector<std::string> stale;
  // This compares sprite pointers, so it relies on GetIcon giving the same sprite for the same
  // name. The experience bar is not compared.
  if (HeadIcon->GetSprite() != ResMgr::GetIcon(HeadIconName()))
    stale.push_back("an avatar other than " + HeadIconName());
  if (TxtName->GetText() != player.Nick)
    stale.push_back(fmt::format("the name {} for {}", TxtName->GetText(), player.Nick));
  if (TxtLv->GetText() != CodeText("common.level", player.Lv))
    stale.push_back(fmt::format("the level {} for {}", TxtLv->GetText(), player.Lv));
  return Join(stale, ", ");
}

void TopBarHome::LoadDeco() {
  const std::string& theme = GameManager::Instance->Themepack;
  for (size_t layer = 0; theme != "Normal" && layer < DecoLayers.size(); ++layer) {
    // A layer without a template is skipped and the loop goes on, so a theme may decorate only
    // some of the layers.
    if (const Template decoration = ResMgr::GetTemplate(fmt::format("TB_{}_L{}", theme, layer), "res_home")) {
      decoration.Instantiate(DecoLayers[layer]);
    }
  }
}

void TopBarHome::OnBtnFullScreen() { Hooks().HomeMenuTapped(HomeMenu::FullScreen); }
void TopBarHome::OnBtnSwitch() { Hooks().HomeMenuTapped(HomeMenu::Switch); }
void TopBarHome::OnBtnSettings() { Hooks().HomeMenuTapped(HomeMenu::Settings); }
void TopBarHome::OnBtnAnnounce() { Hooks().HomeMenuTapped(HomeMenu::Announce); }
void TopBarHome::OnBtnMail() { Hooks().HomeMenuTapped(HomeMenu::Mail); }

void TopBarHome::OnBtnBG() {
  const auto* stage = Model().CampaignData()->GetEvent("EVE0102110");
  // The background menu opens once this event's state is above 1. An unknown event counts as not
  // reached and gives the toast.
  if (stage && stage->State > 1) return Hooks().HomeMenuTapped(HomeMenu::Background);
  Toast(ResMgr::GetStringTable("BG", "1"));
}

void TopBarController::Bind(Binder& bind) {
  BIND(bind, Root, ResModules, HomeModule, InfoRoot, BtnHomeRoot, BtnHelpRoot, TxtDisplayName, OnBtnBack, OnBtnHome,
       OnBtnInfo, OnBtnHelp);
}

// The counters show the proxies' amounts after every reply, on whichever screen made it.
void TopBarController::OnWake() { StateChanged.Connect(this, &TopBarController::UpdateData); }

void TopBarController::GetConfig(const TopBarConfig& config) {
  // The copy is kept because OnBtnHelp reads HelpStr from it later.
  config_ = config;
  Root->SetActive(config.ShowTopBar);
  // A hidden bar keeps its old counters and title; the next configuration that shows the bar sets
  // them again.
  if (!config.ShowTopBar) return;
  for (size_t index = 0; index < ResModules.size(); ++index) {
    // Counters beyond the configured slots are hidden and slots beyond the counters are ignored:
    // two slots on three counters hide the third.
    const bool isUsed = index < config.ResSlots.size();
    if (isUsed) ResModules[index]->SetData(config.ResSlots[index].key, config.ResSlots[index].hasAddButton);
    ResModules[index]->ShowModule(isUsed);
  }
  TxtDisplayName->SetText(config.DisplayName);
  BtnHelpRoot->SetActive(config.ShowHelp);
  // These three lines undo SetMainScene, so that a page entered from the main scene gets its title
  // and home button back.
  InfoRoot->SetActive(true);
  BtnHomeRoot->SetActive(true);
  HomeModule->ShowModule(false);
}

void TopBarController::SetMainScene() {
  InfoRoot->SetActive(false);
  BtnHomeRoot->SetActive(false);
  HomeModule->SetData();
  HomeModule->ShowModule(true);
}

void TopBarController::UpdateData() {
  for (const Ref<TopBarRes>& counter : ResModules) {
    // A hidden counter can be skipped because GetConfig gives it fresh data before it shows it
    // again. The same holds for the home module and SetMainScene.
    if (counter->IsVisible()) counter->UpdateData();
  }
  if (HomeModule->IsVisible()) HomeModule->UpdateData();
}

void TopBarController::OnBtnBack() {
  // The replacement is taken out before it runs, so it works for one press and may install a new
  // one itself without losing it.
  if (const Callback<> custom = SetCoustomBack(nullptr)) return custom();
  // A list or side panel open over the page closes first, as the back key closes it; a popup covers the bar.
  if (BackKey::Top() == BackKey::Answer::Action && BackKey::Run()) return Input::RefuseSecondTap();
  PanelManager::Instance().PanelBack();
}

void TopBarController::OnBtnHome() {
  // A replaced back action belongs to the page that is being left and must not answer a press on
  // the next one.
  customBack_ = nullptr;
  GameManager& game = *GameManager::Instance;
  game.EndBlurEffect();
  game.IsBtweenScene = false;
  NotificationHandler::Send("ChangeMainScene");
}

void TopBarController::OnBtnInfo() { GameManager::Instance->OpenPlayerInfo(); }
void TopBarController::OnBtnHelp() { Hooks().ShowHelp(config_.HelpStr); }

}  // namespace velkars
