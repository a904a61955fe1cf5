#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class BossRushWordCard;
class CanvasGroup;
class Image;
class Text;
struct BossRushNode;
struct Sprite;

// A preview of a node not yet entered: its kind, floor, picture and event, and what its word would become.
class BossRushInfoWindow : public Component {
 public:
  void OpenWin(BossRushNode& node, bool available);
  void OnBtnGo();
  void OnBtnDetail(int i);
  void OnBtnWord();
  void OnBtnItem();
  void CloseLvUp();
  void CloseWin();
  // A panel loaded over the open window, as the enemies', answers the key until the map's comes back.
  void OnPanelLoaded(const std::string& panel);
  void Bind(Binder& bind) override;

  Ref<Node> Root, BtnGO, MaskRoot, WordUpRoot;
  Ref<CanvasGroup> RootCG;
  Ref<Image> ImgBG, ImgFloor, ImgEventBG, ImgWordIcon, ImgEnemyIcon, ImgEnemy;
  std::vector<std::shared_ptr<Sprite>> BGSprites, FloorSprites;
  std::vector<Ref<Node>> EventRoot;
  Ref<Text> TxtName, TxtDesc, TxtOrg, TxtAfter, ContentOrg, ContentAfter;
  Ref<BossRushWordCard> WcPreview, WcOrg, WcAfter;
  int NodeFloor = 0, NodePos = 0;

 private:
  BossRushNode* nodedata() const;
  // The word's rise, open over the window, closes first.
  void OnBackKey();

  BackKeyHold backKey_{this};
};

}  // namespace velkars
