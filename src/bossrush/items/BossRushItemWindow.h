/*
 * Declares the panel in which an item is picked and, where needed, a doll or a word as its target.
 * The current choice lives in three plain fields, state, selectedid and itemid, which start at
 * item selection, an empty target and item 0. Target cards are kept by string id, the same type
 * that the character and word handlers receive.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/scene/Template.h"

namespace velkars {

// Forward declarations are enough here because the members hold these types through Ref and
// shared_ptr; code that uses their members must include the full headers.
class BossRushCharItem;
class BossRushResourceCard;
class BossRushWordCard;
class Button;
class CanvasGroup;
class Image;
class ScrollView;
struct Sprite;
class Text;

// "ItemPanel": the run's five items; an item is chosen, then its target when it needs one, and used.
class BossRushItemWindow : public UIPanel {
 public:
  enum States { kSelect = 0, kDoll = 1, kWord = 2 };

  void LoadPanel();
  void OnSelectItem(int index);
  void OnBtnSelect();
  void OnSelectChar(const std::string& id);
  void OnSelectWord(const std::string& id);
  void OnBtnConfirm();
  void CloseUseView();
  // After a use was granted.
  void OnUseItem();

  void OnPanelClose() override;
  void Bind(Binder& bind) override;

  Ref<Node> Root, SelectRoot, UseRoot, ItemDetailRoot, SRCharRoot, CharContent, WordCardContent, WordDescRoot;
  Ref<CanvasGroup> RootCG;
  std::vector<Ref<Node>> DetailPos;
  std::vector<Ref<BossRushResourceCard>> ItCard;
  Ref<Image> ImgItem, UseBG;
  Ref<Text> TxtItemName, TxtDesc, TxtBefore, TxtAfter;
  Ref<Button> BtnUse, BtnConfirm;
  std::vector<std::shared_ptr<Sprite>> UseBGSprites;
  Template CharCard, WordCard;
  std::map<std::string, Ref<BossRushCharItem>> CharDic;
  std::map<std::string, Ref<BossRushWordCard>> WordDic;
  // Held as a plain int, so the compiler does not check that an assigned value is one of States.
  int state = kSelect;
  std::string selectedid;
  int itemid = 0;

 private:
  void OnBtnBack();
  void OpenSelectView();
  void SetUseButton();
  void FillCards();
  void OpenTargetView(int target);
  void FillCharList();
  void FillWordList();
  void SetConfirm();
  Ref<ScrollView> CharScroll() const;
};

}  // namespace velkars
