#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class BossRushWordCard;
class Button;
class CanvasGroup;
class Image;
class Text;

// One offered good word's description beside the choice.
class BossRushWordDescCard : public Component {
 public:
  void SetData(const std::string& id, int lv);
  void Bind(Binder& bind) override;

  Ref<Node> Root, BG;
  Ref<Image> ImgIcon;
  Ref<Text> TxtDesc;
};

// The choice of the three good words that a run starts with, out of six offered.
class BossRushBuffSelectWindow : public Component {
 public:
  static constexpr int kOffered = 6, kChosen = 3;

  void OpenWindow();
  void OnBtnConfirm();
  void CloseWindow();
  void Bind(Binder& bind) override;

  Ref<Node> Root, WordDescContent;
  Ref<CanvasGroup> RootCG;
  std::vector<Ref<Node>> WordCardSlots;
  Template WordCardObj, WordDescObj;
  Ref<Text> TxtWordCount, TxtBtnConfirm, TxtBtnWordCount;
  Ref<Button> BtnConfirm;
  std::vector<Ref<BossRushWordCard>> wordcardlist;
  std::vector<Ref<BossRushWordDescCard>> worddesclist;
  int count = 0;

 private:
  void UpdateCount();

  // The back key lets the window go, so that an offer that cannot be taken never traps the player; the main panel
  // offers the words again.
  BackKeyHold key_{this};
};

}  // namespace velkars
