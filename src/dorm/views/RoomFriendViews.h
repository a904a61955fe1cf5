#pragma once

#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace velkars {

class Button;
class Image;
class RoomFloorGroup;
class Text;
struct LikeInfo;
struct UserFriend;

enum class RoomFriendViewState { FriendList = 0, LikeRank = 1, Init = 2 };

// One room owner: a friend, or a place in the like ranking.
class RoomFriendCard : public Component {
 public:
  void SetData(const UserFriend& entry);
  void SetData(const LikeInfo& info);
  static std::string AvatarIcon(const std::string& headId, int headIcon);

  void Bind(Binder& bind) override;

  Ref<Image> ImgAvatar;
  Ref<Text> TxtName, TxtAutograph, TxtDressUpValue, TxtLikeCount;
  Ref<Button> BtnCard;
  std::string Uid;

 private:
  void OnBtnCard();
};

// Friends' rooms and the like ranking, each a card that leads into that room.
class RoomFriendView : public UIPanel {
 public:
  static constexpr char kName[] = "FriendView";

  void LoadPanel();
  void ChangeState(RoomFriendViewState state);
  void LoadFriendList();
  void GenerateLikeRankCard(const std::vector<LikeInfo>& ranking);
  void HideList();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  RoomFriendViewState ViewState = RoomFriendViewState::Init;

 private:
  void LoadLikeRankList();
  void OnBtnList();
  void OnBtnRank();
  void OnBtnRandomVisit();
  RoomFriendCard& AddCard();
  void ShowEmptyWhenBare();

  Ref<Node> Root, ContentRoot, EmptyObj;
  Template FriendCardObj;
  Ref<Image> ImgBtnList, ImgBtnRank;
  std::vector<std::shared_ptr<Sprite>> BtnSprites;
};

// Another player's room: like it, ask for friendship, change floors, go back.
class RoomVisitView : public UIPanel {
 public:
  static constexpr char kName[] = "VisitView";

  void LoadPanel();
  void LoadFriendRoom();
  void SetLikeInfo();
  void CheckFriend();
  void OnPanelClose() override;

  void Bind(Binder& bind) override;

  std::string Uid;

 private:
  void OnBtnLike();
  void OnBtnFriend();
  void OnBtnBack();

  Ref<Node> Root;
  Ref<Button> BtnLike, BtnFriend, BtnBack;
  Ref<Text> TxtLikeCount, TxtDecValue;
  Ref<RoomFloorGroup> FloorGroup;
};

}  // namespace velkars
