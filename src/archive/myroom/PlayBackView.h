#pragma once

#include <vector>

#include "app/panel/UIPanel.h"
#include "engine/render/Sprite.h"
#include "engine/ui/BackKey.h"
#include "ui/story/StoryReplayEntry.h"

namespace velkars {

class Button;
class CanvasGroup;
class Graphic;
class Image;
class MusicController;
class Text;

// A group on the left of the list page: a campaign, or a chapter.
class CampPlayBackItem : public Component {
 public:
  void SetLock(bool lock);
  void SetSelected(bool selected);
  void OnBtnClick();

  Ref<Text> TextName;
  bool IsLock = false, IsSelected = false;
  int Index = 0;

  void Bind(Binder& bind) override;

 private:
  std::vector<SpritePtr> SpriteArray;
  Ref<Image> ImageState;
};

// A story on the right of the list page; it plays again once the player has reached it.
class PlayBackItem : public StoryReplayEntry {};

// Replays what the player has seen: the plot and talk scenes by campaign, a page of pictures and its movie, the
// stories by chapter, and the music player.
class PlayBackView : public UIPanel {
 public:
  static constexpr char kName[] = "PlayBackView";
  enum Tab { kNone = -1, kPolt, kTalk, kCG, kChapter, kMusic };

  void OpenView(bool openMusic);
  void OnBtnPoltClick() { ChangeTab(kPolt); }
  void OnBtnTalkClick() { ChangeTab(kTalk); }
  void OnBtnCGClick() { ChangeTab(kCG); }
  void OnBtnChapterClick() { ChangeTab(kChapter); }
  void OnBtnMusicClick() { ChangeTab(kMusic); }
  void OnBtnLeftItemClick(CampPlayBackItem& item);
  void OpenRightItemList();
  void PlayPV();
  void PlayPVCallBack(const std::string& movieId);
  void OnPanelClose() override;

  MusicController& Music() { return *MusicPage; }
  int CurrTopIndex = kNone;
  Ref<CampPlayBackItem> CurrCampPlayBackItem;
  std::vector<Ref<CampPlayBackItem>> CampPlayBackItemList;
  std::vector<Ref<PlayBackItem>> PlayBackItemList;

  void Bind(Binder& bind) override;

 private:
  void InitState();
  void ChangeTab(int tab);
  void ShowPage(int tab);
  void BuildLeftList();
  void RefillRight();
  void ClearLeft();
  bool ListShown() const;
  bool FullShown() const;
  bool MusicShown() const;

  std::vector<Ref<Node>> RectBtns;
  std::vector<Ref<Image>> ImageBtns;
  std::vector<Ref<Graphic>> ImageTxts;
  Ref<CanvasGroup> CGRoot, CGRootNormal, CGRootFullNormal, CGRootRightScrollRect;
  std::vector<SpritePtr> SpriteArray;
  Ref<MusicController> MusicPage;
  Ref<CampPlayBackItem> CampPlayBackItemPre;
  Ref<PlayBackItem> PlayBackItemPre;
  Ref<Node> TrfLeftItemRoot, TrfRightItemRoot;
  BackKeyHold movieKey_{this};
};

}  // namespace velkars
