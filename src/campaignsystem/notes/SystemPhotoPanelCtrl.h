#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "ui/locks/LockedCover.h"
#include "ui/story/StoryReplayEntry.h"

namespace velkars {

class CanvasGroup;
class Image;
class Text;
struct CampaignSystemNoteData;
struct CampaignSystemPhotoData;
struct Sprite;

// A note of the list: its title once its item is held, and a mark until it has been read.
class SystemNoteItemCtrl : public Component {
 public:
  void SetData(const CampaignSystemNoteData& note);
  void SetSelected(bool selected);
  void OnBtnClick();
  void Bind(Binder& bind) override;

  const CampaignSystemNoteData* data = nullptr;

 private:
  Ref<Text> TextTitle;
  Ref<Image> ImageState;
  Ref<Node> TrfNew;
};

// A story of the system to play again, once it has been seen.
class SystemPlayBackItem : public StoryReplayEntry {};

// A photo, open once its event is cleared.
class SystemPhotoItem : public LockedCover {
 public:
  void SetUI(const CampaignSystemPhotoData& photo);
  void OnBtnClick();
  void Bind(Binder& bind) override;

 private:
  const CampaignSystemPhotoData* Data = nullptr;
};

// The records tab: notes, stories and photos of the system, a page each.
class SystemPhotoPanelCtrl : public Component {
 public:
  void OpenPanel();
  void ClosePanel() { SetVisible(false); }
  void OnBtnNoteClick();
  void OnBtnAVGClick();
  void OnBtnPhotoClick();
  void OnItemClick(SystemNoteItemCtrl& entry);
  void OpenImageAlbum(const CampaignSystemPhotoData& photo);
  void CloseImageAlbum();
  const std::shared_ptr<Sprite>& EntryLook(bool selected) const { return SpriteArray.at(selected ? 7 : 6); }
  void Bind(Binder& bind) override;

 private:
  void ClearNotes();
  void BuildNotes();
  void ShowTabs(int notes, int stories, int photos);
  void ShowPage(const Ref<Node>& page);

  Ref<Image> ImageBg, ImageNodeState, ImageAVGState, ImagePhotoState, ImageIcon, ImageAlbum;
  Ref<Node> RectNote, RectAVG, RectPhoto, TrfNote, TrfAVG, TrfPhoto, TrfNoteItemGroup, TrfRightValue;
  Ref<Node> TrfPlayBackItemGroup, TrfPhotoItemGroup;
  Ref<CanvasGroup> CGNote, CGAvg, CGPhoto;
  Ref<Text> TextTitle, TextValue;
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  std::vector<Ref<SystemNoteItemCtrl>> SystemNoteItemCtrlList;
  std::vector<Ref<SystemPlayBackItem>> SystemPlayBackItemList;
  std::vector<Ref<SystemPhotoItem>> SystemPhotoItemList;
  Ref<SystemNoteItemCtrl> LastCtrl;
  Tween tween_, fade_;
  BackKeyHold albumKey_{this};
};

}  // namespace velkars
