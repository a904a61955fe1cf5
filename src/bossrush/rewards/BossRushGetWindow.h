#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class BossRushWordCard;
class CanvasGroup;
class Image;
class Text;
struct BossRushNode;

// What a word node or an accepted random event brought.
class BossRushGetWindow : public Component {
 public:
  // Type 0 follows a word node, type 1 a random event.
  void OpenWin(int type, const BossRushNode& node);
  void OnBtnGet();
  void OnBtnWord();
  void OnBtnItem();
  void CloseWin();
  void Bind(Binder& bind) override;

  Ref<Node> Root, ItemRoot;
  Ref<CanvasGroup> RootCG;
  Ref<BossRushWordCard> WordCard;
  Ref<Image> ImgItem;
  Ref<Text> TxtItem, TxtDesc;
  std::string wordid;
  int itemid = -1;
};

// The score and the run items that a battle or a surprise attack won.
class BossRushBattleGetWindow : public Component {
 public:
  void OpenWin();
  void OnBtnGet();
  void OnBtnItem(int index);
  void CloseWin();
  void Bind(Binder& bind) override;

  // The items won, as "name×count" joined by ",".
  static std::string RewardList();

  Ref<Node> Root, ItemRoot;
  Ref<CanvasGroup> RootCG;
  std::vector<Ref<Node>> ItemObj;
  Ref<Text> TxtDesc;
  bool isInit = false;
};

}  // namespace velkars
