#pragma once

#include <map>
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
class ScrollView;
class Text;

// The owned bad words on the act panel. Each fill is played as a difference against the cards shown.
class BossRushWordCardBar : public Component {
 public:
  void InitWordCard();
  void UpdateWordCard();
  void OnBtnWordCard(const std::string& id);

  void Bind(Binder& bind) override;

  Ref<Node> BadWordRoot, RemoveRoot, DescRoot;
  Ref<Text> TxtWordDesc;
  Template BadWordObj;
  std::map<std::string, Ref<BossRushWordCard>> WordCardDic;
  std::vector<std::string> addlist, removelist, lvuplist;

 private:
  void OnWake() override;
  void AddCard(const std::string& id, int level);
  void PlayChanges();
};

// One word of the word list: its icon and description.
class BossRushBuffListItem : public Component {
 public:
  void SetData(const std::string& id, int lv);
  void Bind(Binder& bind) override;

  Ref<Image> ImgIcon;
  Ref<Text> TxtDesc;
};

// While a bad word waits: one owned level-1 bad word may be given up for it.
class BossRushWordReplaceWindow : public Component {
 public:
  void OpenWin(const std::string& wordid);
  void OnSelectCard(const std::string& id);
  void OnBtnCard();
  void OnBtnConfirm();
  void OnBtnCancel();
  void CloseWin();

  void Bind(Binder& bind) override;

  Ref<Node> Root, ContentRoot;
  Ref<CanvasGroup> RootCG;
  Template CardObj;
  Ref<BossRushWordCard> Card;
  Ref<Button> BtnConfirm, BtnCancel;
  Ref<ScrollView> SRect;
  std::map<std::string, Ref<BossRushWordCard>> carddic;
  std::string selectedid, wordid;

 private:
  void OnWake() override;
};

// The run's good and bad words.
class BossRushWordWindow : public Component {
 public:
  void OpenView();
  void CloseWin();

  void Bind(Binder& bind) override;

  Ref<Node> Root, GoodWordRoot, BadWordRoot;
  Ref<CanvasGroup> RootCG;
  Ref<ScrollView> SR;
  Template ItemObj;

 private:
  void OnWake() override;
  BackKeyHold key_{this};
};

}  // namespace velkars
