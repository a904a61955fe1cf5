#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "app/scene/SceneRoot.h"
#include "engine/scene/Tween.h"

namespace velkars {

class ArchiveBinder;
class ChangeAutographWin;
class FriendAppView;
class FriendCardView;
struct FriendInfo;
class FriendListView;
class FriendRecommandView;
class Image;
class MovieView;
struct Sprite;
class Text;

// Stands for the scene's fixed content on the panel stack.
class FriendScenePanel : public UIPanel {
 public:
  void LoadPanel() { ReportLoaded(); }
};

// The four tab buttons: the chosen one stands out to the right.
class FriendToggleGroup : public Component {
 public:
  void Show(int tab, bool isSelected);

  void Bind(Binder& bind) override;

 private:
  std::vector<Ref<Node>> BtnTransforms;
  std::vector<Ref<Image>> ImgBtn;
  std::vector<float> XPos;                          // Idle, selected.
  std::vector<std::shared_ptr<Sprite>> BtnSprites;  // Per tab: selected, idle.
};

// The looping background, which the first tab waits for.
class FriendSceneBGController : public Component {
 public:
  void LoadResource(std::function<void()> callback);

  void Bind(Binder& bind) override;

 private:
  void OnBound(ArchiveBinder* binder);
  void OnFrame() override;

  Ref<MovieView> BGPlayer;
  std::function<void()> CB;
  bool isWatching_ = false;
};

// Spaces out the requests for recommendations.
class FriendSceneCounter : public Component {
 public:
  static inline Ref<FriendSceneCounter> Instance;

  void StartRec();
  void ResetRec();

  void Bind(Binder& bind) override;

  bool RecLock = false;
  float recResetSeconds = 30;
  bool recenable = false;
  float recCount = 0;

 private:
  void OnWake() override { Instance = this; }
  void OnFixedStep() override;
};

// The friend scene: own card, friends, recommendations and applications in one area, switched by tabs.
class FriendSceneRoot : public SceneRoot {
 public:
  void LoadPanel(const std::string& name, const Body& values = {}) override;

  void OnEnterScene();
  void ChangeState(int state);
  void ChangeToggleState();
  void InitRes();
  void AddRes(int added);
  void CheckRedIcon();
  void OnGetInfo(const std::shared_ptr<FriendInfo>& card);
  void OnRefreshData();
  void OnGetFriendInfo();
  // What the friend replies change, each shown by the tab that shows it.
  void OnFriendAdded();
  void OnFriendRemoved();
  void OnFriendMade();
  // The friend list and the red dot, read again after points were given or collected.
  void RefreshFriendList();
  void OnRecommended();
  void OnSearched(const std::shared_ptr<FriendInfo>& card);
  // No card of a recommendation or a search to show.
  void ClearFoundCard();
  void OnAutographChanged();
  void OpenAutographWin();
  void ShowEmpty(bool isEmpty);

  void Bind(Binder& bind) override;

  Ref<FriendAppView> AppView;
  Ref<FriendRecommandView> RecommandView;
  Ref<FriendListView> ListView;
  Ref<FriendCardView> CardView;
  Ref<ChangeAutographWin> AutographWin;
  int CurrentState = -1, PreviousState = -1;

 private:
  void CloseTab(int tab);

  Ref<FriendSceneBGController> BGPlayer;
  Ref<FriendToggleGroup> BtnGroup;
  Ref<Image> ImgItem;
  Ref<Text> TxtCount, TxtAdd;
  Ref<Node> ImgEmpty, RedDot;
  Tween sq;
};

}  // namespace velkars
