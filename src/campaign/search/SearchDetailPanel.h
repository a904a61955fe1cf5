#pragma once

#include <vector>

#include "app/popup/PopupWindow.h"
#include "campaign/map/MapPanel.h"

namespace velkars {

class Button;
class Image;
class ItemSmallBox;
struct Sprite;
class Text;

// The picture, name and duration of one search option.
class SearchSelectCard : public Component {
 public:
  void SetData(int option);
  void Bind(Binder& bind) override;

 private:
  void OnBtnCard();

  Ref<Image> ImgChar;
  Ref<Text> TxtName, TxtTime;
  std::vector<std::shared_ptr<Sprite>> CharSprites;
  int orderid = 0;
};

// What the chosen or running option costs, and its buttons.
class SearchInfoPanel : public Component {
 public:
  void SetData();
  void Bind(Binder& bind) override;

 private:
  void OnBtnSearch();
  void OnBtnFastSearch();
  void OnBtnRetreat();

  Ref<SearchSelectCard> Card;
  Ref<Node> MaskRoot, BtnGroupRoot;
  Ref<Image> ImgFreeBG, ImgTicketBG;
  Ref<Text> TxtDesc, TxtFreeCount, TxtTicketCount;
  Ref<Button> BtnSearch, BtnFastSearch, BtnRetreat;
  Color ActiveColor, DisableColor;
};

// The choice of a search option, and then its information.
class SearchDetailPanel : public MapPanel {
 public:
  void LoadPanel() override;
  void OpenInfoPanel();
  void OnPanelClose() override;
  void Bind(Binder& bind) override;

 private:
  void OnWake() override;

  Ref<Node> SelectPanel;
  Ref<SearchInfoPanel> InfoPanel;
  std::vector<Ref<SearchSelectCard>> SearchSelectCards;
};

// Asks before an item is spent on finishing a search at once. It lies outside the panel stack.
class FastSearchPanel : public PopupWindow {
 public:
  static void Open();
  void Bind(Binder& bind) override;

 private:
  void LoadPanel();
  void OnBtnFastSearch();
  void PanelClose();

  Ref<ItemSmallBox> ItemBox;
  Ref<Text> TxtItemName, TxtItemCount;
  Ref<Button> BtnFastSearch;
};

// Lists what the search has found.
class SearchResultPanel : public MapPanel {
 public:
  void LoadPanel() override;
  void OnPanelClose() override { HidePanel(); }
  void Bind(Binder& bind) override;

 private:
  void OnBtn();

  Ref<Node> Content, CardObject;
};

}  // namespace velkars
