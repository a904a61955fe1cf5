#pragma once

#include <string>
#include <vector>

#include "app/topbar/TopBarManager.h"
#include "engine/scene/Component.h"

namespace velkars {

class Image;
class Text;

// One counter of the bar: a resource or an item.
class TopBarRes : public Component {
 public:
  void SetData(const std::string& key, bool hasAddButton);
  void UpdateData();
  void OnBtnAdd();
  void ShowModule(bool show) { SetVisible(show); }
  // What the counter should show for the amount that the proxy holds now, and what it shows.
  std::string CountText() const;
  std::string ShownText() const;

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImgIcon;
  Ref<Text> TxtCount;
  Ref<Node> BtnRoot;
  int resourceIndex_ = 0;
  std::string itemId_;  // Empty for a resource.
};

// What the bar shows on the home scene: the player, and the home menu.
class TopBarHome : public Component {
 public:
  // The icon name of the player's avatar.
  static std::string HeadIconName();

  void SetData();
  void UpdateData();
  void ShowModule(bool show) { SetVisible(show); }
  // What the module shows that the player's profile no longer holds; empty when it shows the profile.
  std::string StaleText() const;

  void Bind(Binder& bind) override;

  Ref<Text> TxtName;
  Ref<Node> TrfRedIcon;
  Ref<Node> MailIcon;

 private:
  void LoadDeco();
  void OnBtnFullScreen();
  void OnBtnSwitch();
  void OnBtnSettings();
  void OnBtnAnnounce();
  void OnBtnMail();
  void OnBtnBG();

  Ref<Image> HeadIcon;
  Ref<Image> Progress;
  Ref<Text> TxtLv;
  std::vector<Ref<Node>> DecoLayers;
  bool loadDeco_ = true;
};

// The strip across the top of every scene but the login.
class TopBarController : public Component {
 public:
  void GetConfig(const TopBarConfig& config);
  void SetMainScene();
  void UpdateMainScene() { HomeModule->SetData(); }
  void UpdateData();
  void Show() { Root->SetActive(true); }
  void Hide() { Root->SetActive(false); }

  void OnBtnBack();
  void OnBtnHome();
  void OnBtnInfo();
  void OnBtnHelp();
  // Replaces the back button's action once. Answers the previous replacement.
  Callback<> SetCoustomBack(Callback<> action) { return std::exchange(customBack_, std::move(action)); }

  void Bind(Binder& bind) override;
  void OnWake() override;

  Ref<Node> Root;
  Ref<TopBarHome> HomeModule;
  Ref<Text> TxtDisplayName;

 private:
  std::vector<Ref<TopBarRes>> ResModules;
  Ref<Node> InfoRoot;
  Ref<Node> BtnHomeRoot;
  Ref<Node> BtnHelpRoot;
  TopBarConfig config_;
  Callback<> customBack_;
};

}  // namespace velkars
