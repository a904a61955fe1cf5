#pragma once

#include <string>

#include "app/panel/UIPanel.h"
#include "app/popup/PopupWindow.h"
#include "app/scene/SceneRoot.h"
#include "engine/core/OrderedMap.h"

namespace velkars {

class Button;
class CanvasGroup;
class CollectionDetailWin;
class CollectionMainPanel;
class Image;
class Text;
struct ItemCollection;

// One item of the board: opened, owned and waiting to be opened, or not owned.
class CollectionItem : public Component {
 public:
  enum State { kNotOwned = -1, kOwned = 0, kOpened = 1 };

  void SetData(const std::string& itemid, int state);
  void ChangeState(int state);
  void LightUp();
  void OnBtn();
  void UnlockCollection();
  // On a friend's board nothing can be pressed.
  void SetPressable(bool pressable);

  int state = kNotOwned;
  const ItemCollection* it = nullptr;

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImgIcon;
  Ref<Node> ImgLock, ImgUnlock;
  Ref<Button> BtnItem;
  std::string itemId_;
};

// The board: its pages, built once from the bundle, with every item's state set again on each load.
class CollectionMainPanel : public UIPanel {
 public:
  static constexpr char kName[] = "CollectionMainPanel";

  void LoadPanel();
  void OnLightUp(const std::string& itemid);
  CollectionItem* Find(const std::string& itemid) const;

  OrderedMap<std::string, Ref<CollectionItem>> ItemDic;

  void Bind(Binder& bind) override;

 private:
  void BuildPages();

  Ref<Node> ContentRoot;
  Ref<CollectionItem> ItemObj;
  Ref<Node> BlankObj;
  std::vector<Ref<Node>> ContentObj;
};

// What an opened item is and where it comes from.
class CollectionDetailWin : public PopupWindow {
 public:
  void OpenView(const std::string& itemid);
  void CloseView();

  void Bind(Binder& bind) override;

 private:
  Ref<Text> TxtDesc, TxtDropFrom, TxtName;
  Ref<Image> ImgIcon;
};

// The root of the collection board, the player's own or a friend's.
class CollectionSceneRoot : public SceneRoot {
 public:
  void OnEnterScene();
  void LoadPanel(const std::string& name, const Body& values = {}) override;

  Ref<CollectionMainPanel> MainPanel;
  Ref<CollectionDetailWin> DetailWin;

  void Bind(Binder& bind) override;
};

}  // namespace velkars
