/*
 * Shows the replay panel: five tabs over a list page, a full page and the music page. A tab press
 * goes through ChangeTab, which restyles the tabs and clears the old selection, to ShowPage, which
 * fades the current page out before bringing in the next. On the list page BuildLeftList fills the
 * groups, and choosing one refills the stories on the right. CurrTopIndex and CurrCampPlayBackItem
 * are the shared state that the delayed steps read when they run, so both must be set before a
 * fade is started.
 */
#include "archive/myroom/PlayBackView.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/VideoPlayerManager.h"
#include "archive/myroom/MusicController.h"
#include "archive/myroom/MyRoomSceneController.h"
#include "engine/render/RenderAttributes.h"
#include "model/campaign/Campaign.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/story/StoryLibrary.h"

namespace velkars {

namespace {

constexpr float kPlayBackFade = 0.2f;
// The resting height must match the y in kTabPlaces, or a tab left by ChangeTab would settle out
// of line with the rest. The chosen tab sits 9.4 lower.
constexpr float kTabY = 237, kChosenTabY = 227.6f;
// In the order of the Tab enum. InitState indexes this by button, so RectBtns may hold at most
// five.
constexpr Vec3 kTabPlaces[] = {{-502, 237, 0}, {-261.9f, 237, 0}, {-22, 237, 0}, {218.3f, 237, 0}, {458.6f, 237, 0}};
// Indices into the item's own SpriteArray. The panel's SpriteArray is a different one, with 0 for
// a resting tab and 1 for the chosen one.
enum LeftSprites { kLocked, kNormal, kChosen };
const Color kPlayBackLockedName(186 / 255.0f, 186 / 255.0f, 186 / 255.0f, 1);
constexpr char kMovieArchive[] = "AVG", kMovie[] = "VideoCG_00_01";

PlayBackView* Panel() {
  auto* root = GameMediator::Shown<MyRoomSceneController>();
  return root ? root->GetPlayBackView() : nullptr;
}

// The campaigns of the main map, in the order that the story file numbers its plot and talk scenes by.
std::vector<std::string> MainCampaigns() {
  std::vector<std::string> ids;
  // Locked campaigns are kept, since leaving one out would shift the number of each one after it.
  for (const auto& [zoneId, zone] : Model().CampaignData()->ZoneDic) {
    if (zoneId == "ZONDAY" || zoneId == "ZONTU") continue;
    ids.insert(ids.end(), zone.CampaignIDList.begin(), zone.CampaignIDList.end());
  }
  std::ranges::stable_sort(ids);
  return ids;
}

}  // namespace

REGISTER_COMPONENT(CampPlayBackItem);
REGISTER_COMPONENT(PlayBackItem);
REGISTER_COMPONENT(PlayBackView);

void CampPlayBackItem::Bind(Binder& bind) { BIND(bind, SpriteArray, ImageState, TextName, OnBtnClick); }

void CampPlayBackItem::SetLock(bool lock) {
  IsLock = lock;
  ImageState->SetSprite(SpriteArray.at(lock ? kLocked : kNormal));
  TextName->SetColor(lock ? kPlayBackLockedName : Color(0, 0, 0, 1));
}

void CampPlayBackItem::SetSelected(bool selected) {
  IsSelected = selected;
  // Deselecting gives the normal sprite, not the locked one, so this is meant for unlocked items.
  // OnBtnClick and BuildLeftList both check the lock before an item gets here.
  ImageState->SetSprite(SpriteArray.at(selected ? kChosen : kNormal));
}

void CampPlayBackItem::OnBtnClick() {
  if (auto* panel = Panel(); panel && !IsLock && !IsSelected) panel->OnBtnLeftItemClick(*this);
}

void PlayBackView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RectBtns, ImageBtns, ImageTxts, CGRoot, CGRootNormal, CGRootFullNormal, CGRootRightScrollRect, SpriteArray,
       MusicPage, CampPlayBackItemPre, PlayBackItemPre, TrfLeftItemRoot, TrfRightItemRoot);
  BIND(bind, OnBtnPoltClick, OnBtnTalkClick, OnBtnCGClick, OnBtnChapterClick, OnBtnMusicClick, PlayPV);
}

void PlayBackView::InitState() {
  for (size_t tab = 0; tab < RectBtns.size(); ++tab) {
    ImageTxts.at(tab)->SetColor(Color(1, 1, 1, 1));
    ImageBtns.at(tab)->SetSprite(SpriteArray.at(0));
    // A tab still sliding from the last time would otherwise move off the place set on the next
    // line.
    Tween::KillAll(RectBtns[tab].Get());
    RectBtns[tab]->SetLocalPosition(kTabPlaces[tab]);
  }
  for (const Ref<CanvasGroup>& group : {CGRoot, CGRootNormal, CGRootFullNormal, CGRootRightScrollRect}) {
    Tween::KillAll(group.Get());
    group->SetAlpha(0);
    group->GetNode()->SetActive(false);
  }
}

void PlayBackView::OpenView(bool openMusic) {
  if (!openMusic) GameManager::Instance->StartBlurEffect();
  InitState();
  // Makes the first tab press count: ChangeTab ignores a press on the tab that is already current.
  CurrTopIndex = kNone;
  CGRoot->SetAlpha(0);
  GetNode()->SetActive(true);
  if (!openMusic) ReportLoaded();
  Tween::Fade(CGRoot, 1, 0.3f).OnComplete(this, [this, openMusic] {
    // The plain opening is reported as loaded at once and shows the plot tab after the fade. The
    // music opening starts the blur and reports only here. It passes through the plot tab first,
    // so the list page is set up and then faded out before the music page opens.
    if (!openMusic) return OnBtnPoltClick();
    GameManager::Instance->StartBlurEffect();
    OnBtnPoltClick();
    OnBtnMusicClick();
    ReportLoaded();
  });
}

bool PlayBackView::ListShown() const { return CGRootNormal->GetNode()->IsActive(); }
bool PlayBackView::FullShown() const { return CGRootFullNormal->GetNode()->IsActive(); }
bool PlayBackView::MusicShown() const { return MusicPage->IsOpen(); }

void PlayBackView::ClearLeft() {
  // The list is emptied before its items are destroyed, so it holds no dead items meanwhile. With
  // no current item, RefillRight leaves the right side empty.
  for (const Ref<CampPlayBackItem>& item : std::exchange(CampPlayBackItemList, {})) item->GetNode()->DestroyNow();
  CurrCampPlayBackItem = nullptr;
}

void PlayBackView::ChangeTab(int tab) {
  if (CurrTopIndex == tab) return;
  // Right after opening the index is -1 and there is no earlier tab to put back.
  if (CurrTopIndex >= 0) {
    ImageTxts.at(CurrTopIndex)->SetColor(Color(1, 1, 1, 1));
    ImageBtns.at(CurrTopIndex)->SetSprite(SpriteArray.at(0));
    Tween::LocalMoveY(RectBtns.at(CurrTopIndex), kTabY, kPlayBackFade);
  }
  ImageTxts.at(tab)->SetColor(Color(0, 0, 0, 1));
  ImageBtns.at(tab)->SetSprite(SpriteArray.at(1));
  Tween::LocalMoveY(RectBtns.at(tab), kChosenTabY, kPlayBackFade);
  ClearLeft();
  // Stops a pending fade of the old tab's stories before they are hidden.
  Tween::KillAll(CGRootRightScrollRect.Get());
  CGRootRightScrollRect->GetNode()->SetActive(false);
  CGRootRightScrollRect->SetAlpha(0);
  // Set before ShowPage, because BuildLeftList and RefillRight choose their source by it.
  CurrTopIndex = tab;
  ShowPage(tab);
}

void PlayBackView::ShowPage(int tab) {
  // Three tabs share the list page and differ only in what fills it; the pictures tab uses the
  // full page and music has a page of its own.
  const bool toList = tab == kPolt || tab == kTalk || tab == kChapter;
  const auto bringIn = [this, tab, toList] {
    if (tab == kMusic) return MusicPage->OpenView();
    const Ref<CanvasGroup>& page = toList ? CGRootNormal : CGRootFullNormal;
    page->SetAlpha(0);
    page->GetNode()->SetActive(true);
    // Filled while the page is still at alpha 0, so the player sees the finished list fade in.
    if (toList) BuildLeftList();
    Tween::Fade(page, 1, kPlayBackFade);
  };
  // A page goes out by fading, and what follows waits for it.
  const auto fadeOut = [this, bringIn](const Ref<CanvasGroup>& page, Callback<> leave) {
    Tween::KillAll(page.Get());
    Tween::Fade(page, 0, kPlayBackFade).OnComplete(this, [leave, bringIn] {
      // The old page is left before the new one comes in. ShowPage tells the current page by which
      // node is active, so a page that is not reused must be inactive by then.
      leave();
      bringIn();
    });
  };
  if (ListShown()) {
    return fadeOut(CGRootNormal, {this, [this, toList] {
                                    // From one list tab to another the page stays active and is
                                    // only refilled; it is hidden when the next tab uses a
                                    // different page.
                                    if (!toList) CGRootNormal->GetNode()->SetActive(false);
                                  }});
  }
  if (FullShown()) return fadeOut(CGRootFullNormal, {this, [this] { CGRootFullNormal->GetNode()->SetActive(false); }});
  if (MusicShown()) {
    if (tab == kMusic) return;
    return MusicPage->FadeOut({this, [this, bringIn] {
                                 // The fade leaves the music page open, so it has to be closed
                                 // here before the next page is shown.
                                 MusicPage->CloseView();
                                 bringIn();
                               }});
  }
  bringIn();
}

void PlayBackView::BuildLeftList() {
  ClearLeft();
  const auto add = [this](const std::string& name, bool locked, int index) {
    CampPlayBackItem* item = Clone(CampPlayBackItemPre.Get(), TrfLeftItemRoot);
    item->TextName->SetText(name);
    item->SetLock(locked);
    item->Index = index;
    item->SetVisible(true);
    CampPlayBackItemList.emplace_back(item);
  };
  if (CurrTopIndex == kChapter) {
    int index = 0;
    // The chapter's name must go in unchanged, since RefillRight looks its stories up by the
    // item's text.
    for (const auto& [chapter, stories] : StoryLibrary::Instance().ChapterDic) add(chapter, false, index++);
  } else {
    int index = 0;
    for (const std::string& id : MainCampaigns()) {
      const Campaign* campaign = Model().CampaignData()->GetCampaign(id);
      // A campaign the model does not know is listed by its id and locked. The index counts locked
      // ones too: the third id gets 2 even if the first two are locked, which is the number its
      // stories are found by.
      add(campaign ? campaign->CampaignName : id, !campaign || !campaign->IsUnlock, index++);
    }
  }
  // Straight to this view: the list may be built by an opening fade that ends as the scene is left.
  if (!CampPlayBackItemList.empty() && !CampPlayBackItemList.front()->IsLock)
    OnBtnLeftItemClick(*CampPlayBackItemList.front());
}

void PlayBackView::OnBtnLeftItemClick(CampPlayBackItem& item) {
  // Deselecting comes first, so that choosing the current item again still ends with it selected.
  if (CurrCampPlayBackItem) CurrCampPlayBackItem->SetSelected(false);
  item.SetSelected(true);
  CurrCampPlayBackItem = &item;
  OpenRightItemList();
}

void PlayBackView::OpenRightItemList() {
  if (!CurrCampPlayBackItem) return;
  Tween::KillAll(CGRootRightScrollRect.Get());
  if (CGRootRightScrollRect->GetNode()->IsActive()) {
    // The old stories fade out before they are replaced. RefillRight reads the current item when
    // the fade ends, so after quick clicks it shows the latest choice.
    Tween::Fade(CGRootRightScrollRect, 0, kPlayBackFade).OnComplete(this, [this] {
      RefillRight();
      Tween::Fade(CGRootRightScrollRect, 1, kPlayBackFade);
    });
    return;
  }
  CGRootRightScrollRect->SetAlpha(0);
  CGRootRightScrollRect->GetNode()->SetActive(true);
  RefillRight();
  Tween::Fade(CGRootRightScrollRect, 1, kPlayBackFade);
}

void PlayBackView::RefillRight() {
  // The old rows go even if nothing replaces them, so a group without stories shows an empty list
  // rather than the previous one's.
  for (const Ref<PlayBackItem>& item : std::exchange(PlayBackItemList, {})) item->GetNode()->DestroyNow();
  if (!CurrCampPlayBackItem) return;
  StoryLibrary& library = StoryLibrary::Instance();
  const StoryLibrary::PlayBackList* stories = nullptr;
  if (CurrTopIndex == kPolt) stories = library.PoltPlayBackDic.Find(CurrCampPlayBackItem->Index);
  if (CurrTopIndex == kTalk) stories = library.TalkPlayBackDic.Find(CurrCampPlayBackItem->Index);
  if (CurrTopIndex == kChapter) stories = library.ChapterDic.Find(CurrCampPlayBackItem->TextName->GetText());
  if (!stories) return;
  for (const PlayBackData& story : *stories) {
    PlayBackItem* item = Clone(PlayBackItemPre.Get(), TrfRightItemRoot);
    item->SetUI(story);
    item->SetVisible(true);
    PlayBackItemList.emplace_back(item);
  }
}

void PlayBackView::PlayPV() {
  // The back key is taken before the movie starts, so that pressing it ends the movie;
  // PlayPVCallBack gives it back.
  movieKey_.Take({VideoPlayerManager::Instance.Get(), [] { VideoPlayerManager::Instance->KillVideoAndCallBack(); }});
  VideoPlayerManager::Instance->PlayerVideo(kMovieArchive, kMovie,
                                            Owned([this](const std::string& id) { PlayPVCallBack(id); }));
}

void PlayBackView::PlayPVCallBack(const std::string&) { movieKey_.GiveBack(); }

void PlayBackView::OnPanelClose() {
  UIPanel::OnPanelClose();
  GameManager::Instance->EndBlurEffect();
  // Closing the music page also brings the background music back.
  if (MusicShown()) MusicPage->CloseView();
  // The panel stays active while it fades, and isClosing is cleared only once it is hidden.
  Tween::Fade(CGRoot, 0, 0.3f).OnComplete(this, [this] {
    GetNode()->SetActive(false);
    isClosing = false;
  });
}

}  // namespace velkars
