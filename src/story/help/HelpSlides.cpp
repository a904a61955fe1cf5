/*
 * Shows help pages in a popup and keeps account of which first-visit tips a player has had. The
 * tip checks read a bit mask from the player data, and CheckFirstInScene maps a due tip to slides,
 * a story or a hint before setting its bit. ShowPPT finds the template and Open moves its pages
 * into one wide row. Tabs, buttons and swipes all end in SelectTip, which clamps the page, marks
 * it and slides the row there.
 */
#include "story/help/HelpSlides.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "character/CharacterSceneController.h"
#include "character/remodel/CharacterRemodelController.h"
#include "engine/scene/Theme.h"
#include "model/player/PlayerDataProxy.h"
#include "story/tutorial/TutorialManager.h"

namespace velkars {

namespace {

constexpr char kShownTips[] = "i_FT_M";
constexpr int kLastTip = 25, kLastUnlockTip = 20, kRoomTip = 1, kRemodelTip = 13;
constexpr float kTabColumnWidth = 216;
// Of a page's width.
constexpr float kTurningShare = 1.f / 9;

struct Tip {
  int index;
  const char* slides;
  int page = 0;
};
// Tips missing here can still be due: kRoomTip plays a story and kRemodelTip loads a hint instead.
// The others are just recorded as shown.
constexpr Tip kTips[] = {{0, "Help_CharacterScene_CharacterSelectView"},
                         {4, "Help_MapViewScene_DailySelectPanel"},
                         {9, "Help_TrainScene_Default"},
                         {10, "Help_Roguelike"},
                         {11, "Help_Roguelike", 1},
                         {18, "Help_Battle", 19},
                         {19, "Help_Roguelike", 2},
                         {20, "Help_Roguelike", 3},
                         {21, "BossrushHelp1"},
                         {22, "BossrushHelp2"},
                         {23, "Help_CollecteStory"},
                         {24, "Help_CampaignSystemScene"}};

// One bit for each tip, kept as decimal text. Missing or unreadable text counts as 0, so no tip
// has been shown.
int ShownTips() { return TryParseInt(Model().PlayerData()->getPlayerData(kShownTips)).value_or(0); }
// The second card decides, by its visible unlock button. Without the scene, the panel or a second
// card the answer is false, and the tip is not held back.
bool IsFirstRemodelLocked() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  auto* remodel = root ? root->FindPanel<CharacterRemodelController>(CharacterRemodelController::kName) : nullptr;
  const auto& cards = remodel ? remodel->ListRemodelCard() : std::vector<Ref<CharacterRemodelCard>>();
  return cards.size() > 1 && cards[1]->BtnUnlock->IsVisible();
}

// Before the first login of a finished account the tutorial has no mask to keep tips in.
bool IsTutorialActive() { return TutorialManager::Instance && TutorialManager::Instance->isActive; }

// The range check comes first and keeps the shift valid. With a mask of 5 (bits 0 and 2), index 2
// gives 5 >> 2 & 1 = 1 and is not due, while index 1 gives 0 and is.
bool IsDue(int index, int last) {
  return index >= 0 && index <= last && IsTutorialActive() && !(ShownTips() >> index & 1);
}

void Show(const std::string& name) { HelpSlides::ShowPPT(name); }

// The comma expression fills three slots of Story() and takes its value from the last call, which
// adds the help hook.
[[maybe_unused]] const bool kHooked =
    (Story().ShowPPT = Show, Story().CheckFirstInScene = HelpSlides::CheckFirstInScene,
     Story().CheckFirstUnLock = HelpSlides::CheckFirstUnLock, Hooks().ShowHelp.Add(Show));

}  // namespace

REGISTER_COMPONENT(HelpSlides);

void HelpSlides::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, View, Box, ButtonRoot, IndexTipList, Dot, Paging, TabPattern, BtnPrevious, BtnNext, ClosePPT, Turn);
}

void HelpSlides::ShowPPT(const std::string& name, int select) {
  // A build without tutorials never signs the tutorial in, and keeps its help.
  if (TutorialManager::Instance && TutorialManager::Instance->UseTutorial && !IsTutorialActive()) return;
  if (const Template slides = Template::Find("Tutorial/Prefabs/" + name)) {
    GameManager::SharedPopup<HelpSlides>("HelpSlides")->Open(slides, select);
  }
}

// Asks without recording, so the answer stays true until CheckFirstInScene sets the bit.
bool HelpSlides::CheckFirstUnLock(int index) { return IsDue(index, kLastUnlockTip); }

bool HelpSlides::CheckFirstInScene(int index) {
  if (!IsDue(index, kLastTip)) return false;
  if (index == kRemodelTip) {
    // Until the first remodel is unlocked there is nothing to switch to yet, and the tip waits.
    if (!TutorialManager::Instance || IsFirstRemodelLocked()) return true;
    TutorialManager::Instance->LoadHint("GaiXing", 1.5f);
  }
  if (index == kRoomTip) Story().PlayStory("Scenario_00_Room", nullptr);
  if (const Tip* tip = std::ranges::find(kTips, index, &Tip::index); tip != std::end(kTips))
    ShowPPT(tip->slides, tip->page);
  // The shift binds tighter than the or: a mask of 5 with index 1 becomes 5 | 2 = 7. The same text
  // is stored and sent, so both carry one value.
  const std::string shown = std::to_string(ShownTips() | 1 << index);
  Model().PlayerData()->putPlayerData(kShownTips, shown);
  NotificationHandler::Send("UpdatePlayerData", {kShownTips, shown});
  return true;
}

void HelpSlides::Open(const Template& slides, int select) {
  Present({this, &HelpSlides::ClosePPT});
  // MarkPage uses one page number for all three lists, so they must start empty and grow together.
  for (const Ref<Node>& list : {Box, ButtonRoot, IndexTipList}) list->DestroyChildren();
  Node* source = slides.Instantiate(GetNode());
  isTabbed_ = source->Tag() == "Tabbed";
  // Tabbed slides start at 28 + 216 = 244 to leave room for the tab column. Swiped ones start at
  // 28 and keep 88 free below for the paging row.
  View->SetOffsets(Vec2(28 + (isTabbed_ ? kTabColumnWidth : 0), isTabbed_ ? 28 : 88), Vec2(-28, -88));
  // Moving a page to Box takes it out of the source, so the front child is the next page each time
  // and the loop ends when none is left.
  for (int index = 0; source->ChildCount() > 0; ++index) {
    Node* page = source->Children().front();
    page->SetParent(Box);
    // Page 2 spans the anchors 2 to 3, so the pages lie side by side, each as wide as Box.
    page->SetAnchors(Vec2(index, 0), Vec2(index + 1, 1));
    page->SetOffsets(Vec2(0), Vec2(0));
    Dot->Clone(IndexTipList)->SetActive(true);
    Toggle* tab = Clone(TabPattern.Get(), ButtonRoot);
    tab->SetVisible(true);
    tab->SetText(page->FindDeep("Caption")->Require<Text>()->GetText());
    tab->Changed.Connect(this, [this, index](bool) { SelectTip(index); });
  }
  source->DestroyNow();
  ButtonRoot->SetActive(isTabbed_);
  Paging->SetActive(!isTabbed_ && Box->ChildCount() > 1);
  SelectTip(isTabbed_ ? select : 0);
  // Ends the slide that SelectTip may have begun, so the window opens on its page instead of
  // moving to it.
  Tween::CompleteAll(Box.Get());
}

void HelpSlides::MarkPage() {
  const int last = Box->ChildCount() - 1;
  for (int page = 0; page <= last; ++page) {
    // Setting the toggle with notification would call SelectTip, which calls back into this
    // method.
    ButtonRoot->Children()[page]->Require<Toggle>()->SetOnWithoutNotify(page == CurIndex);
    IndexTipList->Children()[page]->Require<Image>()->SetColor(Theme::GetColor(page == CurIndex ? "accent" : "line"));
  }
  BtnPrevious->SetInteractable(CurIndex > 0);
  BtnNext->SetInteractable(CurIndex < last);
}

float HelpSlides::PageWidth() const { return View->Size().x; }

void HelpSlides::SelectTip(int index) {
  CurIndex = std::clamp(index, 0, Box->ChildCount() - 1);
  MarkPage();
  // A slide still under way would pull the row against the new one.
  Tween::KillAll(Box.Get());
  // The row moves left by whole pages: at a width of 1000, page 2 rests at -2000.
  Tween::AnchorPosX(Box, -PageWidth() * CurIndex, isTabbed_ ? 0 : 0.5f).Unscaled();
}

float HelpSlides::Dragged(const PointerEvent& event) const {
  // A position that can't be converted falls back to the start of the drag and counts as no
  // movement.
  return (Canvas::ScreenToLocal(*View, event.position).value_or(dragStart_) - dragStart_).x;
}

void HelpSlides::OnBeginDrag(PointerEvent& event) {
  // Stops a running slide first, so boxStart_ is a position that the row really holds.
  Tween::KillAll(Box.Get());
  dragStart_ = Canvas::ScreenToLocal(*View, event.position).value_or(Vec2(0));
  boxStart_ = Box->AnchoredPosition().x;
}

void HelpSlides::OnDrag(PointerEvent& event) {
  if (!Paging->IsActive()) return;
  Box->SetAnchoredPosition(Vec2(boxStart_ + Dragged(event), 0));
  // The row moves left as pages advance, so both positions are negated. With a width of 1000, a
  // row at -1200 stands at page 1.2.
  CurIndex =
      PageWhileSwiped(-boxStart_ / PageWidth(), -Box->AnchoredPosition().x / PageWidth(), CurIndex, Box->ChildCount());
  MarkPage();
}

void HelpSlides::OnEndDrag(PointerEvent&) {
  // SelectTip slides the row from where the finger left it to the page that OnDrag chose.
  if (Paging->IsActive()) SelectTip(CurIndex);
}

// From page 1, 1.2 is past 1 + 1/9 and turns to page 2; 0.8 is below 1 - 1/9 and turns to page 0.
// At 1.05 neither test holds and the current page stays. The last clamp stops a swipe past the
// final page from choosing one beyond it.
int HelpSlides::PageWhileSwiped(float start, float at, int current, int pages) {
  const int under = std::clamp(static_cast<int>(at), 0, pages - 1);
  if (at > start && at > under + kTurningShare) current = under + 1;
  if (at < start && at < under + 1 - kTurningShare) current = under;
  return std::clamp(current, 0, pages - 1);
}

}  // namespace velkars
