#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class Text;
struct Sprite;

// Accepts or refuses the random event of the node just reached.
class BossRushEventWin : public Component {
 public:
  void OpenWin(int k);
  void OnBtnConfirm();
  void OnBtnCancel();
  void CloseWin();
  void Bind(Binder& bind) override;

  Ref<Node> Root;
  Ref<Text> TxtTitle, TxtDesc;
  Ref<Image> ImgEvent, ImgBG;
  std::vector<std::shared_ptr<Sprite>> ImgSprites, BGSprites;
  int type = 0;
};

// A question of the run with two answers; its root hides the top bar while it shows.
class BossRushChoiceWin : public Component {
 public:
  virtual void OpenView() = 0;
  virtual void OnBtnConfirm() = 0;
  virtual void OnBtnCancel() = 0;
  void CloseView();
  void Bind(Binder& bind) override;

  Ref<Node> Root;
  Ref<Text> TxtContent;
  Ref<Button> BtnConfirm, BtnCancel;

 protected:
  void Show(const std::string& content);
};

// After a battle left unresolved: go on with the recovery item, or end the run.
class BossRushCheckWin : public BossRushChoiceWin {
 public:
  void OpenView() override;
  void OnBtnConfirm() override;
  void OnBtnCancel() override;
};

// Entering the mode with a run under way: go on with it, or end it.
class BossRushContinueWin : public BossRushChoiceWin {
 public:
  void OpenView() override;
  void OnBtnConfirm() override;
  void OnBtnCancel() override;
};

// The result of a run that has ended.
class BossRushSummaryWindow : public Component {
 public:
  void OpenView(int r);
  void CloseView();
  void Bind(Binder& bind) override;

  Ref<Node> Root, SummaryRoot;
  Ref<CanvasGroup> RootCG, SummaryCG;
  Ref<Image> ImgResult, ImgTitle, ImgTitleBG, ImgBG;
  Ref<Button> BtnBack;
  std::vector<Ref<Text>> TxtSummary, TxtSummaryTitle, TxtSummaryValue;
  Ref<Text> TxtTotalScore;
  std::vector<std::shared_ptr<Sprite>> ResultSprites, TitleSprites, TitleBGSprites, BGSprites;

 private:
  Tween seq_;
};

}  // namespace velkars
