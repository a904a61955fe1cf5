/*
 * Fills the record pages of the system named by CampaignSystemID, one page at a time. OpenPanel
 * starts on the notes; a click on a tab destroys that page's old entries, swaps the tab sprites,
 * builds one prefab per record and fades the page in. Entries hold plain pointers into the proxy's
 * records and reach the panel again through Panel(). A note click fills the detail area, and a
 * click on an open photo shows the large picture until it is closed.
 */
#include "campaignsystem/notes/SystemPhotoPanelCtrl.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "campaignsystem/CampaignSystemSceneController.h"
#include "campaignsystem/info/CampaignSystemInfoView.h"
#include "engine/render/RenderAttributes.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"

namespace velkars {

namespace {

constexpr char kSystemPhotoPanelBundle[] = "campaignsystem";
constexpr char kUnknownNote[] = "???????";
constexpr float kTabRestX = -512, kTabX = -475.1f, kSystemPhotoPanelSeconds = 0.33f;

CampaignSystemDataProxy& SystemPhotoPanelCtrlSystems() { return *Model().CampaignSystemDataProxy(); }
// Entries keep no reference to their panel and look it up at each use. The result is empty while
// the scene controller is not shown, so callers test it first.
Ref<SystemPhotoPanelCtrl> Panel() {
  auto* root = GameMediator::Shown<CampaignSystemSceneController>();
  return root ? root->SystemInfo()->PhotoPanel() : Ref<SystemPhotoPanelCtrl>();
}

}  // namespace

REGISTER_COMPONENT(SystemNoteItemCtrl);
REGISTER_COMPONENT(SystemPlayBackItem);
REGISTER_COMPONENT(SystemPhotoItem);
REGISTER_COMPONENT(SystemPhotoPanelCtrl);

void SystemNoteItemCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, TextTitle, ImageState, TrfNew, OnBtnClick);
}

// The entry stores the note's address, so the record has to outlive it. A note whose item is
// unknown or not held returns early with the mark off, so it never shows as new.
void SystemNoteItemCtrl::SetData(const CampaignSystemNoteData& note) {
  data = &note;
  TrfNew->SetActive(false);
  const Item* item = Model().ItemData()->GetItem(note.ItemId);
  if (!item || item->NowNum < 1) {
    TextTitle->SetText(kUnknownNote);
    return;
  }
  TextTitle->SetText(note.Title);
  // A system with no read list counts as having nothing read, so each held note gets the mark.
  const auto* read = SystemPhotoPanelCtrlSystems().UserFileDic.Find(SystemPhotoPanelCtrlSystems().CampaignSystemID);
  TrfNew->SetActive(!read || std::ranges::find(*read, note.Id) == read->end());
}

void SystemNoteItemCtrl::SetSelected(bool selected) {
  if (auto panel = Panel()) ImageState->SetSprite(panel->EntryLook(selected));
}

void SystemNoteItemCtrl::OnBtnClick() {
  // The title doubles as the lock flag: SetData writes kUnknownNote for a note that is not held,
  // and this test keeps it from opening.
  if (TextTitle->GetText() == kUnknownNote) return;
  // The mark goes off here without waiting for a reply, so a second click on the same entry sends
  // nothing.
  if (TrfNew->IsActive()) {
    TrfNew->SetActive(false);
    NotificationHandler::Send("SetCampaignSystemPhoto", {SystemPhotoPanelCtrlSystems().CampaignSystemID, data->Id});
  }
  if (auto panel = Panel()) panel->OnItemClick(*this);
}

void SystemPhotoItem::Bind(Binder& bind) {
  LockedCover::Bind(bind);
  BIND(bind, OnBtnClick);
}

// An unknown event counts as not cleared. The card uses the icon name with "mini" added, while
// OpenImageAlbum loads the plain name. Data stays null for a closed photo, which makes its click
// do nothing.
void SystemPhotoItem::SetUI(const CampaignSystemPhotoData& photo) {
  const CampaignEvent* event = Model().CampaignData()->GetEvent(photo.EventId);
  const bool open = event && event->State == 2;
  ShowCover(open, photo.AlbumName, photo.AlbumIcon + "mini");
  Data = open ? &photo : nullptr;
}

void SystemPhotoItem::OnBtnClick() {
  if (auto panel = Panel(); panel && Data) panel->OpenImageAlbum(*Data);
}

void SystemPhotoPanelCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, ImageBg, ImageNodeState, ImageAVGState, ImagePhotoState, ImageIcon, ImageAlbum, RectNote, RectAVG);
  BIND(bind, RectPhoto, TrfNote, TrfAVG, TrfPhoto, TrfNoteItemGroup, TrfRightValue, TrfPlayBackItemGroup);
  BIND(bind, TrfPhotoItemGroup, CGNote, CGAvg, CGPhoto, TextTitle, TextValue, SpriteArray, OnBtnNoteClick);
  BIND(bind, OnBtnAVGClick, OnBtnPhotoClick, CloseImageAlbum);
}

// LastCtrl refers to one of the destroyed entries, so it is dropped with them; the next note click
// then has no earlier entry to deselect.
void SystemPhotoPanelCtrl::ClearNotes() {
  DestroyNodes(SystemNoteItemCtrlList);
  LastCtrl = nullptr;
  TextValue->SetText("");
  TextTitle->SetText("");
  ImageIcon->SetVisible(false);
  TrfRightValue->SetActive(false);
}

void SystemPhotoPanelCtrl::BuildNotes() {
  auto* notes =
      SystemPhotoPanelCtrlSystems().CampaignSystemNoteDataDic.Find(SystemPhotoPanelCtrlSystems().CampaignSystemID);
  if (!notes) return;
  // This reorders the proxy's own list. It has to happen before the loop, because each entry keeps
  // the address of its element and a later move would put another note under it.
  std::ranges::stable_sort(*notes, {}, &CampaignSystemNoteData::Id);
  for (const CampaignSystemNoteData& note : *notes) {
    auto* entry = Instantiate<SystemNoteItemCtrl>("Prefabs/CampaignSystemScene/SystemNoteItem", TrfNoteItemGroup);
    entry->GetNode()->SetName(note.Id);
    entry->SetData(note);
    entry->SetSelected(false);
    SystemNoteItemCtrlList.emplace_back(entry);
  }
}

// The arguments are indices into SpriteArray, a pair per tab: 0 and 1 for notes, 2 and 3 for
// stories, 4 and 5 for photos, the odd one being the selected look. So 0, 3, 4 marks the stories
// tab. EntryLook uses 6 and 7.
void SystemPhotoPanelCtrl::ShowTabs(int notes, int stories, int photos) {
  ImageNodeState->SetSprite(SpriteArray.at(notes));
  ImageAVGState->SetSprite(SpriteArray.at(stories));
  ImagePhotoState->SetSprite(SpriteArray.at(photos));
}

void SystemPhotoPanelCtrl::ShowPage(const Ref<Node>& page) {
  for (const Ref<Node>& each : {TrfNote, TrfAVG, TrfPhoto}) each->SetActive(each == page);
}

void SystemPhotoPanelCtrl::OpenPanel() {
  // The last entrance is ended first, so that it can't go on writing to the colours and positions
  // reset below.
  tween_.Complete();
  tween_.Kill();
  const CampaignSystem& system =
      *SystemPhotoPanelCtrlSystems().CampaignSystemDic.at(SystemPhotoPanelCtrlSystems().CampaignSystemID);
  // Without a picture for this system the background keeps the sprite it had.
  if (auto picture = ResMgr::GetResFormType(system.BattlefieldBg + "Note", kSystemPhotoPanelBundle))
    ImageBg->SetSprite(std::move(picture));
  for (const Ref<Image>& image : {ImageBg, ImageNodeState, ImageAVGState, ImagePhotoState})
    image->SetColor(Color::White().WithAlpha(0));
  // Each tab starts 36.9 units left of its final place, -512 against -475.1. The tween moves x
  // alone, so the row heights set here stay.
  RectNote->SetAnchoredPosition({kTabRestX, 170.6f});
  RectAVG->SetAnchoredPosition({kTabRestX, 82.7f});
  RectPhoto->SetAnchoredPosition({kTabRestX, -10.2f});
  CGNote->SetAlpha(0);
  ClearNotes();
  ShowTabs(1, 2, 4);
  ShowPage(TrfNote);
  BuildNotes();
  SetVisible(true);
  tween_ = Tween::Sequence(this);
  tween_.Insert(0, Tween::Tint(ImageBg, Color::White(), kSystemPhotoPanelSeconds));
  // The tabs follow one another at 0.2, 0.3 and 0.4 seconds; the last one settles at about 0.73,
  // while the note list is already fading in from 0.5.
  float at = 0.2f;
  for (const auto& [image, tab] :
       {std::pair{ImageNodeState, RectNote}, {ImageAVGState, RectAVG}, {ImagePhotoState, RectPhoto}}) {
    tween_.Insert(at, Tween::Tint(image, Color::White(), kSystemPhotoPanelSeconds));
    tween_.Insert(at, Tween::AnchorPosX(tab, kTabX, kSystemPhotoPanelSeconds));
    at += 0.1f;
  }
  tween_.Insert(0.5f, Tween::Fade(CGNote, 1, kSystemPhotoPanelSeconds));
}

// Rebuilds the list even when the notes are already shown, which also closes the open note and
// renews the marks.
void SystemPhotoPanelCtrl::OnBtnNoteClick() {
  ClearNotes();
  ShowTabs(1, 2, 4);
  ShowPage(TrfNote);
  BuildNotes();
  CGNote->SetAlpha(0);
  fade_ = Tween::Fade(CGNote, 1, 0.3f);
}

void SystemPhotoPanelCtrl::OnBtnAVGClick() {
  DestroyNodes(SystemPlayBackItemList);
  ShowTabs(0, 3, 4);
  ShowPage(TrfAVG);
  StoryLibrary::Instance().InitCampaignSystemDic();
  // A system without stories gets an empty page.
  if (const auto* stories =
          StoryLibrary::Instance().GetCampaignSystem(SystemPhotoPanelCtrlSystems().CampaignSystemID)) {
    for (const PlayBackData& story : *stories) {
      auto* entry =
          Instantiate<SystemPlayBackItem>("Prefabs/CampaignSystemScene/SystemPlayBackItem", TrfPlayBackItemGroup);
      entry->GetNode()->SetName(story.EventId);
      entry->SetUI(story);
      SystemPlayBackItemList.emplace_back(entry);
    }
  }
  CGAvg->SetAlpha(0);
  fade_ = Tween::Fade(CGAvg, 1, 0.3f);
}

void SystemPhotoPanelCtrl::OnBtnPhotoClick() {
  DestroyNodes(SystemPhotoItemList);
  ShowTabs(0, 2, 5);
  ShowPage(TrfPhoto);
  if (const auto* photos = SystemPhotoPanelCtrlSystems().CampaignSystemPhotoDataDic.Find(
          SystemPhotoPanelCtrlSystems().CampaignSystemID)) {
    // Closed photos get an entry too, shown under their cover.
    for (const CampaignSystemPhotoData& photo : *photos) {
      auto* entry = Instantiate<SystemPhotoItem>("Prefabs/CampaignSystemScene/SystemPhotoItem", TrfPhotoItemGroup);
      entry->GetNode()->SetName(photo.EventId);
      entry->SetUI(photo);
      SystemPhotoItemList.emplace_back(entry);
    }
  }
  CGPhoto->SetAlpha(0);
  fade_ = Tween::Fade(CGPhoto, 1, 0.3f);
}

void SystemPhotoPanelCtrl::OnItemClick(SystemNoteItemCtrl& entry) {
  // The old entry is deselected first and the new one selected last, so clicking the same note
  // twice leaves it selected.
  if (LastCtrl) LastCtrl->SetSelected(false);
  LastCtrl = &entry;
  const CampaignSystemNoteData& note = *entry.data;
  TextTitle->SetText(note.Title);
  // The text carries its line breaks as a backslash followed by an n, which are turned into real
  // ones here.
  TextValue->SetText(Replace(note.Value, "\\n", "\n"));
  if (auto picture = ResMgr::GetResFormType(note.Icon, kSystemPhotoPanelBundle)) {
    ImageIcon->SetSprite(std::move(picture));
    // The size is taken after the sprite is set, so that it follows the new picture.
    ImageIcon->SetNativeSize();
  }
  ImageIcon->SetVisible(true);
  TrfRightValue->SetActive(true);
  entry.SetSelected(true);
}

// While the picture is open the back key closes it. CloseImageAlbum gives the key back, so the
// picture has to be closed through it.
void SystemPhotoPanelCtrl::OpenImageAlbum(const CampaignSystemPhotoData& photo) {
  albumKey_.Take({this, &SystemPhotoPanelCtrl::CloseImageAlbum});
  ImageAlbum->SetSprite(ResMgr::GetRes_AVG(photo.AlbumIcon));
  ImageAlbum->GetNode()->SetActive(true);
}

void SystemPhotoPanelCtrl::CloseImageAlbum() {
  albumKey_.GiveBack();
  ImageAlbum->GetNode()->SetActive(false);
}

}  // namespace velkars
