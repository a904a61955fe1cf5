/*
 * Lets the player choose a search, see its cost, start or speed it up, and read what it found. The
 * map holds the shared choice: a card writes OrderID, and the info panel and the fast search popup
 * read it while no search is running. IsFastSearch, set by the button that was tapped, tells the
 * popup whether to start a search or finish the running one. The commands themselves are sent as
 * notifications, so nothing here changes the search data.
 */
#include "campaign/search/SearchDetailPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaign/CampaignLookup.h"
#include "campaign/map/MapSceneController.h"
#include "campaign/search/SearchOptions.h"
#include "engine/render/RenderAttributes.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr int kBlurLayers = 3;

MapSceneController* DetailMap() { return GameMediator::Shown<MapSceneController>(); }
// A running search takes precedence over the choice on the map, so the panels describe what is
// under way even if another card was tapped before.
const SearchOrder& ShownOption(const MapSceneController& map) {
  return SearchOption(IsSearching() ? Searches().SearchID : map.OrderID);
}
// Starts what was chosen on the map, not what ShownOption returns, so it is meant for when no
// search is running.
void StartChosenSearch(const MapSceneController& map) {
  NotificationHandler::Send("StartSearch", {ActiveStage().ActiveCampaignID, map.OrderID, 0});
}

}  // namespace

REGISTER_COMPONENT(SearchSelectCard);

void SearchSelectCard::Bind(Binder& bind) { BIND(bind, ImgChar, TxtName, TxtTime, CharSprites, OnBtnCard); }

void SearchSelectCard::SetData(int option) {
  orderid = option;
  // Options count from 1 and sprites from 0, so option 1 takes the first sprite.
  ImgChar->SetSprite(CharSprites.at(option - 1));
  TxtName->SetText(CodeText(fmt::format("search.name{}", option)));
  TxtTime->SetText(FormatDuration(SearchOption(option).timeCost));
}

void SearchSelectCard::OnBtnCard() {
  MapSceneController* map = DetailMap();
  if (!map) return;
  // Stored before the notification goes out, because the info panel reads the option from the map.
  map->OrderID = orderid;
  NotificationHandler::Send("OpenSearchInfo");
}

REGISTER_COMPONENT(SearchInfoPanel);

void SearchInfoPanel::Bind(Binder& bind) {
  BIND(bind, Card, MaskRoot, BtnGroupRoot, ImgFreeBG, ImgTicketBG, TxtDesc, TxtFreeCount, TxtTicketCount, BtnSearch);
  BIND(bind, BtnFastSearch, BtnRetreat, ActiveColor, DisableColor, OnBtnSearch, OnBtnFastSearch, OnBtnRetreat);
}

void SearchInfoPanel::SetData() {
  const MapSceneController* map = DetailMap();
  if (!map) return;
  // While a search runs, the mask and the retreat button take the place of the search buttons.
  MaskRoot->SetActive(IsSearching());
  BtnRetreat->SetVisible(IsSearching());
  BtnGroupRoot->SetActive(!IsSearching());
  const SearchOrder& option = ShownOption(*map);
  Card->SetData(option.searchid);
  TxtDesc->SetText(CodeText(fmt::format("search.description{}", option.searchid), option.ticketCount));

  const ItemsDataProxy& items = *Model().ItemData();
  // FreeSearchesLeft can fall below 0, which is shown as 0.
  const int freeLeft = std::max(0, FreeSearchesLeft(option)), tickets = items.Count(option.ticketItemId);
  const auto showCount = [this](const Ref<Image>& mark, const Ref<Text>& text, int count, bool isUsed) {
    mark->SetColor(isUsed ? ActiveColor : DisableColor);
    text->SetColor(isUsed ? ActiveColor : DisableColor);
    text->SetNumber(count);
  };
  // Tickets count only once the free searches are gone. With none free and a ticketCount of 2,
  // three tickets light the ticket mark, while one ticket leaves both marks dim and both buttons
  // off.
  const bool usesTickets = freeLeft == 0 && tickets >= option.ticketCount;
  showCount(ImgFreeBG, TxtFreeCount, freeLeft, freeLeft > 0);
  showCount(ImgTicketBG, TxtTicketCount, tickets, usesTickets);
  const bool canSearch = freeLeft > 0 || usesTickets;
  BtnSearch->SetInteractable(canSearch);
  // A fast search needs what a normal one needs, and the fast item on top.
  BtnFastSearch->SetInteractable(canSearch && items.Count(option.fastItemId) >= option.fastCount);
}

void SearchInfoPanel::OnBtnSearch() {
  MapSceneController* map = DetailMap();
  if (!map) return;
  // Clears what an earlier fast search may have left on the map.
  map->IsFastSearch = false;
  StartChosenSearch(*map);
}

void SearchInfoPanel::OnBtnFastSearch() {
  MapSceneController* map = DetailMap();
  if (!map) return;
  // Nothing is sent yet. The popup reads this flag on confirmation and then sends StartSearch
  // instead of SearchFast.
  map->IsFastSearch = true;
  FastSearchPanel::Open();
}

void SearchInfoPanel::OnBtnRetreat() { NotificationHandler::Send("SearchCancel"); }

REGISTER_COMPONENT(SearchDetailPanel);

void SearchDetailPanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, SelectPanel, InfoPanel, SearchSelectCards);
}

void SearchDetailPanel::OnWake() {
  // Without a map among its parents the panel connects to nothing, and a tapped card then cannot
  // open the info panel.
  if (auto* map = GetNode()->GetInParents<MapSceneController>()) {
    map->SearchInfoRequested.Connect(this, &SearchDetailPanel::OpenInfoPanel);
  }
}

void SearchDetailPanel::LoadPanel() {
  if (MapSceneController* map = DetailMap()) {
    map->SetBlur(kBlurLayers);
    map->Panel<MapPanel>("SearchPanel")->HidePanel();
  }
  FadeIn(this);
  // Both parts are hidden first, so that only the one chosen below fades in, whatever was open
  // last time.
  InfoPanel->SetVisible(false);
  SelectPanel->SetActive(false);
  // A running search leaves nothing to choose, so its details open at once.
  if (IsSearching()) {
    OpenInfoPanel();
  } else {
    // The cards are numbered in their order in the list: the first gets option 1, the second
    // option 2.
    for (int option = 1; const Ref<SearchSelectCard>& card : SearchSelectCards) card->SetData(option++);
    FadeIn(SelectPanel);
  }
  ReportLoaded();
}

void SearchDetailPanel::OpenInfoPanel() {
  FadeOut(SelectPanel);
  // Filled before the fade, so that old values do not show during it.
  InfoPanel->SetData();
  FadeIn(InfoPanel);
}

void SearchDetailPanel::OnPanelClose() {
  // Ends the blur that LoadPanel put on the map.
  if (MapSceneController* map = DetailMap()) map->EndBlur();
  FadeOut(this);
}

REGISTER_COMPONENT(FastSearchPanel);

void FastSearchPanel::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ItemBox, TxtItemName, TxtItemCount, BtnFastSearch, OnBtnFastSearch, PanelClose);
}

void FastSearchPanel::Open() { GameManager::SharedPopup<FastSearchPanel>("FastSearchPanel")->LoadPanel(); }

void FastSearchPanel::LoadPanel() {
  const MapSceneController* map = DetailMap();
  // Leaves before the top bar is hidden, since no window would then be there to bring it back.
  if (!map) return;
  const std::string& itemId = ShownOption(*map).fastItemId;
  const Item* item = Model().ItemData()->GetItem(itemId);
  const int held = Model().ItemData()->Count(itemId);
  TopBarManager::Instance().HideTopBar();
  Present({this, &FastSearchPanel::PanelClose});
  ItemBox->SetItemData(itemId);
  ItemBox->SetCount(0);
  // The item may be missing from the player's items, and the name is then empty.
  TxtItemName->SetText(item ? item->Name : "");
  TxtItemCount->SetText(CodeText("K034") + AmountText(held));
  BtnFastSearch->SetInteractable(held >= 1);
}

void FastSearchPanel::OnBtnFastSearch() {
  const MapSceneController* map = DetailMap();
  // The popup can still be tapped while it closes, and a second tap must not send the request
  // again.
  if (IsClosing() || !map) return;
  if (map->IsFastSearch) {
    StartChosenSearch(*map);
  } else {
    NotificationHandler::Send("SearchFast");
  }
  // Closes at once, without waiting for the reply.
  PanelClose();
}

void FastSearchPanel::PanelClose() {
  // Shows the top bar only when Dismiss reports success, to match the hiding in LoadPanel.
  if (Dismiss()) TopBarManager::Instance().ShowTopBar();
}

REGISTER_COMPONENT(SearchResultPanel);

void SearchResultPanel::Bind(Binder& bind) {
  MapPanel::Bind(bind);
  BIND(bind, Content, CardObject, OnBtn);
}

void SearchResultPanel::LoadPanel() {
  // Clears the cards of the search shown before.
  Content->DestroyChildren();
  if (const MapSceneController* map = DetailMap()) {
    for (const CampaignEvent* event : map->SearchResultList) {
      Node* card = CardObject->Clone(Content);
      // The clone is switched on here, so the template itself can stay hidden.
      card->SetActive(true);
      card->Require("TxtEventName")->Require<Text>()->SetText(event->EventName);
      card->Require("TxtEventType")->Require<Text>()->SetText(event->EventTypeCN);
    }
  }
  // Without a map the panel still opens, only empty, and reports that it has loaded.
  SetVisible(true);
  ReportLoaded();
}

void SearchResultPanel::OnBtn() { PanelManager::Instance().PanelBack(); }

}  // namespace velkars
