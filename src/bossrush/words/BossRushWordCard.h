#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class ButtonWithHoldEvent;
class Image;
class Text;
struct BossRushEventWord;
struct Sprite;

// One word at one level. Good words ("P") and bad words ("N") take their own arrow and background.
class BossRushWordCard : public Component {
 public:
  // The records of a word by level, or none; the id is trimmed first.
  static const BossRushEventWord* FindWord(std::string_view id, int level);

  void SetWordData(const std::string& id, int lv);
  void SetWordDataNoName(const std::string& id, int lv);
  void SetWordDataSmall(const std::string& id, int lv);
  void SetLv(int lv);
  void OnSelect();
  void SetSelect(bool b);
  // The bar's selection: the icon rises and the frame fades in.
  void SetSelect2(bool b);
  // Appearance, level change and leaving; the caller destroys the card after the last.
  Tween InitSequence();
  Tween LvUpSeq();
  Tween RemoveSeq();

  void Bind(Binder& bind) override;

  Ref<Image> ImgWord, ImgArrow, ImgBG, ImgDot;
  Ref<Text> TxtWordName, TxtLv;
  Ref<Button> BtnCard;
  Ref<ButtonWithHoldEvent> BtnHold;
  Ref<Node> SelectRoot, BreatheEff;
  std::vector<std::shared_ptr<Sprite>> ArrowSprites, BGSprites;
  const BossRushEventWord* WordData = nullptr;
  bool Selected = false;
  Tween seq;

 private:
  bool Fill(const std::string& id, int lv);
  Image* SelectImage() const;
  void SetBreathing(bool on);
  Image* StartFlash();
  void AddFlash(const Tween& sequence, Image* frame);
};

}  // namespace velkars
