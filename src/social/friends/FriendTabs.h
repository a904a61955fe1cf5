#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"

namespace velkars {

class Button;
class CanvasGroup;
struct FriendInfo;
class Image;
class InputField;
class RecyclingList;
class Text;
struct UserFriend;

// A view of one tab: it grows in and shrinks out.
class FriendTabView : public Component {
 public:
  // The content stays as it was.
  void ShowView();
  virtual void CloseView();

  void Bind(Binder& bind) override;

 protected:
  // Transparent, shown and a little large, until PlayOpen.
  void BeginOpen();
  void PlayOpen();
  virtual void OnClosed() {}

  Ref<CanvasGroup> RootCG;
  Ref<RecyclingList> CardRoot;
  Tween sq;
};

class FriendListCard : public Component {
 public:
  void SetData(const UserFriend& relation);
  void UpdateData();
  const std::string& Uid() const { return uid; }

  void Bind(Binder& bind) override;

 private:
  void OnBtnGet();
  void OnBtnGive();
  void OnBtnCard();
  void OnBtnRemove();

  Ref<Image> ImgAvatar, DollCollectionFill;
  Ref<Text> TxtDollCollection, TxtLv, TxtNickName, TxtAutograph, TxtUID, TxtLastLogin;
  Ref<Button> BtnGet, BtnGive;
  std::string uid;
};

class FriendListView : public FriendTabView {
 public:
  void OpenView();
  void GenerateFriendCards();
  void ReloadData();
  void RefreshPlayerList();
  void UpdateNum();
  bool CheckGetAllStatus() const;

  void Bind(Binder& bind) override;

  // The ids to collect from and to give to, in list order, within the day's cap.
  struct Exchange {
    std::vector<std::string> collect, give;
  };
  static Exchange GiveAndCollectAll();

 private:
  void OnBtnGetAll();
  void ShowAllButton();

  Ref<Button> BtnGiveGetAll;
  Ref<Text> TodayCount, FriendCount;
  std::vector<std::string> cardlist;
};

class FriendApplicationCard : public Component {
 public:
  void SetData(const UserFriend& relation);

  void Bind(Binder& bind) override;

 private:
  void OnBtnAccept();
  void OnBtnDecline();
  void OnBtnCard();

  Ref<Image> ImgAvatar;
  Ref<Text> TxtLv, TxtNickName, TxtUID, TxtLastLogin, TxtAutograph;
  std::string uid;
};

class FriendAppView : public FriendTabView {
 public:
  void OpenView();
  void GenerateFriendCards();
  void ReloadData() { GenerateFriendCards(); }
  void RefreshPlayerList();

 private:
  std::vector<std::string> cardlist;
};

class RecFriendCard : public Component {
 public:
  void SetData(std::shared_ptr<FriendInfo> card);
  void UpdateState();

  void Bind(Binder& bind) override;

 private:
  void OnBtnAction();
  void OnBtnAdd();
  void OnBtnCard();

  Ref<Image> ImgAvatar;
  Ref<Text> TxtNickName, TxtUID, TxtAutograph, TxtLastLogin, TxtLv, TxtState;
  Ref<Node> StateRoot;
  Ref<Button> ImgState, BtnAdd, BtnCard;
  int state = -1;  // 0 friend, 1 applied, 2 applied to the player, 3 none.
  std::string uid;
  bool selfsearch = false;
};

class FriendRecommandView : public FriendTabView {
 public:
  void OpenView();
  void GenerateRecommandCards();
  void OnGetRecommandCards();
  void OnSearch(const std::shared_ptr<FriendInfo>& card);
  void ClearCard();
  void UpdateAllCardStates();
  // Cuts a typed text back until it is a user id or empty.
  static std::string AcceptedId(std::string text);

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void OnFrame() override;
  void ShowCards(std::vector<std::shared_ptr<FriendInfo>> cards);
  void OnBtnSearch();
  void OnBtnCancel();
  void OnBtnRefresh();
  void OnValueChange(const std::string& text);
  void OnEndCounter();

  Ref<InputField> SearchField;
  Ref<Button> BtnSearch, BtnCancel, BtnRefresh;
  Ref<Text> TxtCounter, TxtTitle;
  int state = 0;  // 0 recommendations, 1 a search result.
  bool enablecounter = false;
};

}  // namespace velkars
