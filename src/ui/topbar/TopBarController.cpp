/*
 * Runs the bar at the top of the screen, which has two faces: a titled one for panels, set up by
 * GetConfig, and the home one, set up by SetMainScene. Each counter shows either a resource of the
 * player or an item, as its key says, and reads the model anew on every UpdateData. GetConfig also
 * decides whether the bar is shown at all, which SetMainScene leaves alone. Button presses go on
 * to hooks, notifications or the panel manager.
 */
#include "ui/topbar/TopBarController.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CampaignEvent.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/items/PopQuickPurchaseController.h"

namespace velkars {

namespace {

// The order is shared with the array in ResourceCount and with the icon numbers, and the keys of
// the slots are these numbers too, so a new entry has to fit all of them.
enum ResourceIndex { kOil, kIron, kGold, kIntenCoin, kBuildCoin, kAllTokens, kFreeTokens, kPaidTokens };
constexpr int kLargestCount = 99999999;

int ResourceCount(int index) {
  const PlayerDataProxy& player = *Model().PlayerData();
  const std::array counts = {player.OilCount,  player.IronCount,  player.GoldCount, player.IntenCoin,
                             player.BulidCoin, player.TokenAll(), player.Token,     player.TokenMoney};
  // An index outside the list gives -1, which is then shown as the count.
  return index >= 0 && index < std::ssize(counts) ? counts[index] : -1;
}

// Icons count from 1, so oil at index 0 has "Icon_Res_1" and all tokens have "Icon_Res_6"; the
// free and paid tokens have variants of the latter.
std::string ResourceIcon(int index) {
  if (index == kFreeTokens) return "Icon_Res_6_6";
  return index == kPaidTokens ? "Icon_Res_6_7" : fmt::format("Icon_Res_{}", index + 1);
}

}  // namespace

REGISTER_COMPONENT(TopBarRes);
REGISTER_COMPONENT(TopBarHome);
REGISTER_COMPONENT(TopBarController);

void TopBarRes::Bind(Binder& bind) { BIND(bind, ImgIcon, TxtCount, BtnRoot, OnBtnAdd); }

void TopBarRes::SetData(const std::string& key, bool hasAddButton) {
  // An empty item id marks a resource counter. For an item, `resourceIndex_` keeps its earlier
  // value, so the other methods have to check the item id before they act on the index.
  itemId_ = key.starts_with("IM") ? key : "";
  if (itemId_.empty()) {
    resourceIndex_ = ParseInt(key);
    ImgIcon->SetSprite(ResMgr::GetIcon(ResourceIcon(resourceIndex_)));
  } else {
    const Item* item = Model().ItemData()->GetItem(itemId_);
    ImgIcon->SetSprite(ResMgr::GetIcon(item ? "Icon_Item_" + item->Icon : ""));
  }
  BtnRoot->SetActive(hasAddButton);
  UpdateData();
}

void TopBarRes::UpdateData() {
  int count = ResourceCount(resourceIndex_);
  if (!itemId_.empty()) {
    const Item* item = Model().ItemData()->GetItem(itemId_);
    count = item ? item->NowNum : 0;
  }
  // 99999999 itself is still written out; the short form begins one above it.
  TxtCount->SetText(count > kLargestCount ? "99999999+" : FormatNumber(count, "N0"));
}

void TopBarRes::OnBtnAdd() {
  // Items have no shop action, and of the resources only oil, gold and all tokens do.
  if (!itemId_.empty()) return;
  if (resourceIndex_ == kOil) NotificationHandler::Send("GetSingleShop", {"1"});
  if (resourceIndex_ == kGold) NotificationHandler::Send("GetSingleShop", {"3"});
  if (resourceIndex_ == kAllTokens) PopQuickPurchaseController::Shared()->OpenPopBuyToken();
}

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
  // The flag is cleared as it is read, so a later SetData doesn't put a second set of decorations
  // onto the layers.
  if (std::exchange(loadDeco_, false)) LoadDeco();
}

void TopBarHome::UpdateData() {
  const PlayerDataProxy& player = *Model().PlayerData();
  TxtLv->SetText(CodeText("common.level", player.Lv));
  // The cast keeps the fraction: 30 of 120 points fill 0.25. Where no further points are needed,
  // the bar is empty instead of divided by zero.
  Progress->SetFillAmount(player.UpExp > 0 ? static_cast<float>(player.Exp) / player.UpExp : 0);
}

void TopBarHome::LoadDeco() {
  const std::string& theme = GameManager::Instance->Themepack;
  for (size_t layer = 0; theme != "Normal" && layer < DecoLayers.size(); ++layer) {
    // A theme may lack some layers; those without a template stay bare.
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
  if (stage && stage->State > 1) return Hooks().HomeMenuTapped(HomeMenu::Background);
  Toast(ResMgr::GetStringTable("BG", "1"));
}

void TopBarController::Bind(Binder& bind) {
  BIND(bind, Root, ResModules, HomeModule, InfoRoot, BtnHomeRoot, BtnHelpRoot, TxtDisplayName, OnBtnBack, OnBtnHome,
       OnBtnInfo, OnBtnHelp);
}

void TopBarController::GetConfig(const TopBarConfig& config) {
  // Kept even for a hidden bar, because OnBtnHelp reads the help text from here later.
  config_ = config;
  Root->SetActive(config.ShowTopBar);
  if (!config.ShowTopBar) return;
  for (size_t index = 0; index < ResModules.size(); ++index) {
    const bool isUsed = index < config.ResSlots.size();
    // Filled before it is shown. Slots beyond the last counter are dropped, and counters beyond
    // the last slot are hidden.
    if (isUsed) ResModules[index]->SetData(config.ResSlots[index].key, config.ResSlots[index].hasAddButton);
    ResModules[index]->ShowModule(isUsed);
  }
  TxtDisplayName->SetText(config.DisplayName);
  BtnHelpRoot->SetActive(config.ShowHelp);
  // These three lines undo what SetMainScene did to the bar.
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
  for (TopBarRes* counter : ResModules) {
    // Hidden parts can be skipped, since GetConfig and SetMainScene fill them again before showing
    // them.
    if (counter->IsVisible()) counter->UpdateData();
  }
  if (HomeModule->IsVisible()) HomeModule->UpdateData();
}

void TopBarController::OnBtnBack() {
  // The custom action is taken out before it runs, so it serves for one press and may set a
  // successor.
  if (const Callback<> custom = SetCoustomBack(nullptr)) return custom();
  PanelManager::Instance().PanelBack();
}

void TopBarController::OnBtnHome() {
  // Otherwise the next press of Back would still run the action of the panel being left.
  customBack_ = nullptr;
  GameManager& game = *GameManager::Instance;
  game.DelePopActionCB();
  game.EndBlurEffect();
  game.IsBtweenScene = false;
  NotificationHandler::Send("ChangeMainScene");
}

void TopBarController::OnBtnInfo() { GameManager::Instance->OpenPlayerInfo(); }
void TopBarController::OnBtnHelp() { Hooks().ShowHelp(config_.HelpStr); }

}  // namespace velkars
