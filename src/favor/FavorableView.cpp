/*
 * Runs the favor main view as a set of modes: main, details, voices, stories and gifts, with kBusy
 * during a transition. The Open methods choose a transition from CurrType, put the parts at their
 * starting places and run a tween sequence whose end sets the new mode and reports the panel
 * loaded. OnPanelClose moves a sub-view out but leaves CurrType naming it, and OpenMainView reads
 * that to decide what still has to come back. The doll belongs to the scene controller, so a
 * change of doll writes her there first and then refreshes the parts shown.
 */
#include "favor/FavorableView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/VideoPlayerManager.h"
#include "engine/render/Window.h"
#include "engine/scene/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "favor/FavorableGiftCtrl.h"
#include "favor/FavorableInfoCtrl.h"
#include "favor/FavorableNormalInfoCtrl.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableSelectPop.h"
#include "favor/FavorableSideButtons.h"
#include "favor/FavorableVoicesAndStories.h"
#include "favor/MarryPops.h"
#include "model/BaseDataLibrary.h"
#include "model/config/GameConfig.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/story/StoryLibrary.h"
#include "model/text/StringsCache.h"
#include "resources/BundleInfo.h"
#include "story/player/AVGManager.h"
#include "ui/RedIconCtrl.h"
#include "ui/items/PopGetItemController.h"

namespace velkars {

namespace {

constexpr char kFavorableTag[] = "FavorableView";
constexpr char kUpTag[] = "FavorableViewUp";
constexpr char kFavorableScene[] = "FavorableScene";
constexpr int kRewardSettlement = 12;
constexpr float kStep = 0.2f, kChangeSeconds = 0.3f, kChangeShift = 150;
// The picture's x position by mode: 90 for the main view and the gifts, 202 beside the details, 40
// beside the voices.
constexpr float kPictureMain = 90, kPictureDetails = 202, kPictureVoices = 40;
constexpr float kOverviewShown = -362, kOverviewHidden = -400, kOverviewY = 233;
constexpr float kLeftShown = 230, kLeftHidden = 0, kLeftY = 252;
constexpr float kDetailsShown = -377, kDetailsHidden = -506;
constexpr float kVoicesShown = 431, kVoicesHidden = 572;
// The picture's canvases take order 4 for stories and gifts and go back to 1 when those are left.
constexpr int kPictureOrder = 1, kPictureOverOrder = 4;
const Vec2 kUpStart(387, 154);
constexpr float kUpTop = 250, kUpSeconds = 1.0f;

Tween MoveX(NodeArg node, float x) { return Tween::AnchorPosX(node, x, kStep); }

}  // namespace

REGISTER_COMPONENT(FavorableView);

void FavorableView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, NormalInfoCtrl, InfoCtrl, LeftButtonCtrl, RightButtonCtrl, CVCtrl, AVGCtrl, GiftCtrl, CGRoot,
       CGRootFavorableUp, ImageChar, ImageCharTemp, ImageBg, ShadowChar, RectFavorableUp, RectBody, RectChest, RectHead,
       RectLeg, canvasChar, canvasCharTemp, BtnLeft, BtnRight, BtnBack, TextFavorableUp);
}

// Null while the scene is not shown, so callers have to check it before they reach for the doll or
// a pop-up.
FavorableSceneController* FavorableView::Root() const { return GameMediator::Shown<FavorableSceneController>(); }

std::shared_ptr<TempDollWithArms> FavorableView::Doll() const {
  const FavorableSceneController* root = Root();
  return root ? root->tempDollWithArms : nullptr;
}

// Tells whether the list has been built, not whether it holds a doll: filters can leave a built
// list empty.
bool FavorableView::HasDollList() const {
  const FavorableSceneController* root = Root();
  const FavorableSelectPop* pop = root ? root->FindSelectPop() : nullptr;
  return pop && pop->HasList();
}

void FavorableView::Init() {
  InfoCtrl->Init();
  NormalInfoCtrl->Init();
  LeftButtonCtrl->Init();
  RightButtonCtrl->Init();
  CVCtrl->Init();
  AVGCtrl->Init();
  GiftCtrl->Init();
  BtnLeft->Clicked.Connect(this, &FavorableView::OnBtnLeftClick);
  BtnRight->Clicked.Connect(this, &FavorableView::OnBtnRightClick);
  BtnBack->Clicked.Connect(this, &FavorableView::OnBtnBackClick);
  StoryLibrary::Instance().InitFavorableDic();
  // Wide screens get their own arrow positions: 2400 by 1080 is about 2.22 and moves them, 1920 by
  // 1080 is about 1.78 and does not.
  if (static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) >= 2.0f) {
    BtnLeft->GetNode()->SetAnchoredPosition(Vec2(640, 40.55f));
    BtnRight->GetNode()->SetAnchoredPosition(Vec2(-640, 40.55f));
  }
}

// -- Opening and the main mode --

void FavorableView::OpenView(bool first) {
  SetVisible(true);
  // With no doll chosen yet the choice opens over an empty main view. The mode is set to main
  // beforehand because ReFreshDoll, which runs when that window closes, opens the main view only
  // in this mode.
  if (first && !Doll()) {
    CurrType = kMain;
    ReportLoaded();
    if (FavorableSceneController* root = Root()) root->SelectPop()->OpenView();
    return;
  }
  OpenMainView();
}

// Puts the main view on screen without a transition, and leaves CurrType alone and reports
// nothing. A view that is already visible is not touched.
void FavorableView::ShowUnder() {
  if (IsVisible()) return;
  SetVisible(true);
  SetCharImg();
  RightButtonCtrl->SetBtnMarry();
  NormalInfoCtrl->SetUI(true);
  HideSubViews();
  ShowRightButtons();
}

void FavorableView::OpenMainView() {
  SetCharImg();
  RightButtonCtrl->SetBtnMarry();
  // CurrType still names the sub-view that was just left, and each case restores what that one had
  // moved or hidden.
  switch (CurrType) {
    case kMain:
      NormalInfoCtrl->SetUI(true);
      HideSubViews();
      ShowRightButtons();
      return ReportLoaded();
    case kVoices:
      CurrType = kBusy;
      // The overview and the left buttons stayed up beside the voices, and OnPanelClose has
      // already brought the right buttons back, so the picture alone has to move, from 40 to 90.
      Tween::AnchorPosX(ImageChar, kPictureMain, kStep).OnComplete(this, [this] { Done(kMain); });
      return;
    case kStories:
      CurrType = kBusy;
      NormalInfoCtrl->SetUI(true);
      HideSubViews();
      ShowRightButtons();
      return SlideIn();
    case kGifts:
      // OnPanelClose has already put back the buttons and the background, and the picture stands
      // at 90, so there is nothing left to animate.
      return Done(kMain);
    default:
      // Comes before the mode is set to busy, because the end of a running transition writes
      // CurrType itself.
      FinishTransitions();
      CurrType = kBusy;
      NormalInfoCtrl->RectRoot->SetAnchoredPosition(Vec2(kOverviewHidden, kOverviewY));
      NormalInfoCtrl->SetUI(true);
      return SlideIn();
  }
}

void FavorableView::SlideIn() {
  PlaceOverview(kOverviewHidden, 0);
  NormalInfoCtrl->SetVisible(true);
  // The left buttons start at their final x and merely fade in, while the overview travels from
  // -400 to -362.
  PlaceLeftButtons(kLeftShown, 0);
  LeftButtonCtrl->OpenView();
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(NormalInfoCtrl->CGRoot, 1, kStep))
      .Insert(0, MoveX(NormalInfoCtrl->RectRoot, kOverviewShown))
      .Insert(0, Tween::Fade(LeftButtonCtrl->CGRoot, 1, kStep))
      .Insert(0, MoveX(LeftButtonCtrl->RectRoot, kLeftShown))
      .Insert(0, MoveX(ImageChar, kPictureMain))
      .Id(kFavorableTag)
      .OnComplete(this, [this] { Done(kMain); });
}

// The end of a transition: leaving kBusy is what lets buttons, swipes and taps through again.
void FavorableView::Done(int mode) {
  CurrType = mode;
  ReportLoaded();
}

// Covers the details and the voices; the stories and the gifts are hidden by the code that leaves
// them.
void FavorableView::HideSubViews() {
  InfoCtrl->SetVisible(false);
  CVCtrl->SetVisible(false);
}

void FavorableView::ShowRightButtons() {
  // Buttons that are already visible may be in the middle of a fade, whose alpha must not be
  // overwritten.
  if (RightButtonCtrl->IsVisible()) return;
  RightButtonCtrl->CGRoot->SetAlpha(1);
  RightButtonCtrl->SetVisible(true);
}

void FavorableView::PlaceOverview(float x, float alpha) {
  NormalInfoCtrl->CGRoot->SetAlpha(alpha);
  NormalInfoCtrl->RectRoot->SetAnchoredPosition(Vec2(x, kOverviewY));
}

void FavorableView::PlaceLeftButtons(float x, float alpha) {
  LeftButtonCtrl->CGRoot->SetAlpha(alpha);
  LeftButtonCtrl->RectRoot->SetAnchoredPosition(Vec2(x, kLeftY));
}

// Both canvases change together, so that during a doll change the outgoing picture stays on the
// same level as the incoming one.
void FavorableView::SetPictureOrder(int order) {
  canvasChar->SetSortingOrder(order);
  canvasCharTemp->SetSortingOrder(order);
}

// Completing brings the parts to their end positions and runs the closing callbacks; a plain kill
// would leave them halfway and the mode at kBusy.
void FavorableView::FinishTransitions() {
  Tween::CompleteId(kFavorableTag);
  Tween::KillId(kFavorableTag);
}

// Rebuilds the scene's panel stack as the top view if it was there, the main view, and the named
// sub-view. From top, main and details, a call with the voices gives top, main and voices, so that
// a step back from the voices lands on the main view and not on the details.
void FavorableView::Restack(const std::string& name) {
  auto& panels = PanelManager::Instance();
  const auto* stack = panels.PanelStack.Find(kFavorableScene);
  // Has to be read before the stack is cleared.
  const bool hadTop = stack && std::ranges::count(*stack, "FavorableTopView") > 0;
  panels.ClearStack(kFavorableScene);
  if (hadTop) panels.PushPanel(kFavorableScene, "FavorableTopView");
  panels.PushPanel(kFavorableScene, "FavorableView");
  if (!name.empty()) panels.PushPanel(kFavorableScene, name);
}

// -- The sub-views --

void FavorableView::OpenInfoView() {
  // Done before the switch, so that it sees the mode in which the last transition ended and not
  // kBusy.
  FinishTransitions();
  switch (CurrType) {
    case kMain:
      return StartDetails(false, false);
    case kDetails:
      // The details are already open, as after a change of doll: the rows are refilled without the
      // transparent start, since no reveal follows.
      InfoCtrl->SetUI(false);
      return ReportLoaded();
    case kVoices:
      return StartDetails(true, false);
    case kGifts:
      return StartDetails(false, true);
    default:
      return ReportLoaded();
  }
}

void FavorableView::OpenCVView() {
  FinishTransitions();
  switch (CurrType) {
    case kMain:
      return StartVoices(false);
    case kDetails:
      return StartVoices(true);
    case kVoices:
      CVCtrl->SetUI();
      return ReportLoaded();
    default:
      return ReportLoaded();
  }
}

void FavorableView::OpenAVGView() {
  FinishTransitions();
  switch (CurrType) {
    case kMain:
    case kDetails:
      return StartStories();
    case kStories:
      AVGCtrl->SetUI();
      return ReportLoaded();
    default:
      return ReportLoaded();
  }
}

void FavorableView::OpenGiftView() {
  FinishTransitions();
  switch (CurrType) {
    case kMain:
      return StartGifts(false);
    case kDetails:
      return StartGifts(true);
    case kGifts:
      GiftCtrl->SetUI(false, true);
      return ReportLoaded();
    default:
      return ReportLoaded();
  }
}

// Brings in the details in 0.4 s: the overview and left buttons leave in the first 0.2 s, then the
// picture moves to 202 while the details slide in. Coming from voices or gifts, it also undoes
// what those had set up, because their panel is replaced without being closed.
void FavorableView::StartDetails(bool fromVoices, bool fromGifts) {
  if (fromVoices || fromGifts) Restack("FavorableInfoView");
  if (fromGifts) {
    GiftCtrl->SetVisible(false);
    ShadowChar->SetActive(false);
    Tween::Fade(ImageBg, 1, kStep);
    SetPictureOrder(kPictureOrder);
    RightButtonCtrl->CGRoot->SetAlpha(1);
    RightButtonCtrl->SetVisible(true);
  }
  if (fromVoices) {
    // The voices had hidden the right buttons; they become visible at alpha 0 so that the sequence
    // can fade them in.
    RightButtonCtrl->CGRoot->SetAlpha(0);
    RightButtonCtrl->SetVisible(true);
  }
  CurrType = kBusy;
  PlaceOverview(kOverviewShown, 1);
  PlaceLeftButtons(kLeftShown, 1);
  InfoCtrl->CGRoot->SetAlpha(0);
  InfoCtrl->RectRoot->SetAnchoredPosition(Vec2(kDetailsHidden, 0));
  InfoCtrl->SetVisible(true);
  InfoCtrl->SetUI(true);
  Tween sequence = Tween::Sequence(this)
                       .Insert(0, Tween::Fade(NormalInfoCtrl->CGRoot, 0, kStep))
                       .Insert(0, MoveX(NormalInfoCtrl->RectRoot, kOverviewHidden))
                       .Insert(0, Tween::Fade(LeftButtonCtrl->CGRoot, 0, kStep))
                       .Insert(0, MoveX(LeftButtonCtrl->RectRoot, kLeftHidden))
                       .Insert(kStep, MoveX(ImageChar, kPictureDetails))
                       .Insert(kStep, Tween::Fade(InfoCtrl->CGRoot, 1, kStep))
                       .Insert(kStep, MoveX(InfoCtrl->RectRoot, kDetailsShown));
  if (fromVoices) {
    sequence.Insert(0, Tween::Fade(CVCtrl->CGRoot, 0, kStep))
        .Insert(0, MoveX(CVCtrl->RectRoot, kVoicesHidden))
        .Insert(0, Tween::Fade(RightButtonCtrl->CGRoot, 1, kStep));
  }
  sequence.Id(kFavorableTag).OnComplete(this, [this, fromVoices] {
    InfoCtrl->CGScrollBar->SetAlpha(0);
    // The layout would put the rows back in their places while the reveal is moving them, so it
    // stays off until the last row has started.
    InfoCtrl->VerticalLayoutGroup->SetEnabled(false);
    NormalInfoCtrl->SetVisible(false);
    LeftButtonCtrl->CloseView();
    if (fromVoices) CVCtrl->SetVisible(false);
    // A reveal still running from an earlier opening would move the same rows. The mode remains
    // kBusy until the new one ends.
    reveal_.Stop();
    reveal_ = StartRoutine(ShowFavorableInfoItem());
  });
}

// Brings the active rows in one after another: a row is set 50 units off its place and slides back
// in 0.2 s, and the next follows 0.05 s later. Four rows start at 0, 0.05, 0.10 and 0.15 s.
// Inactive rows are passed over without a pause.
Routine FavorableView::ShowFavorableInfoItem() {
  for (const Ref<FavorableInfoItem>& row : InfoCtrl->ItemArray) {
    if (!row->GetNode()->IsActive()) continue;
    const float y0 = row->RectRoot->AnchoredPosition().y;
    row->RectRoot->SetAnchoredPosition(Vec2(row->RectRoot->AnchoredPosition().x, y0 + 50));
    Tween::AnchorPosY(row->RectRoot, y0, kStep);
    Tween::Fade(row->CGRoot, 1, kStep);
    co_await Seconds(0.05f);
  }
  InfoCtrl->CGScrollBar->SetAlpha(1);
  InfoCtrl->VerticalLayoutGroup->SetEnabled(true);
  Done(kDetails);
}

// Brings in the voices in 0.6 s: the right buttons and any open details leave first, then the
// panel slides in while the picture moves to 40, and last the list fades in and rises from -100 to
// -63.3.
void FavorableView::StartVoices(bool fromDetails) {
  CurrType = kBusy;
  if (fromDetails) {
    Restack("FavorableCVView");
    // The details had hidden the overview and the left buttons, so they are made visible at alpha
    // 0 here and faded in with the panel.
    PlaceOverview(kOverviewHidden, 0);
    NormalInfoCtrl->SetVisible(true);
    PlaceLeftButtons(kLeftShown, 0);
    LeftButtonCtrl->OpenView();
  }
  CVCtrl->CGRoot->SetAlpha(0);
  CVCtrl->RectRoot->SetAnchoredPosition(Vec2(kVoicesHidden, 0));
  CVCtrl->RectScrollRect->SetAnchoredPosition(Vec2(-18.3f, -100));
  CVCtrl->CGRootScrollRect->SetAlpha(0);
  CVCtrl->SetVisible(true);
  CVCtrl->SetUI();
  Tween sequence = Tween::Sequence(this)
                       .Insert(0, Tween::Fade(InfoCtrl->CGRoot, 0, kStep))
                       .Insert(0, MoveX(InfoCtrl->RectRoot, kDetailsHidden))
                       .Insert(0, Tween::Fade(RightButtonCtrl->CGRoot, 0, kStep))
                       .Insert(kStep, Tween::Fade(CVCtrl->CGRoot, 1, kStep))
                       .Insert(kStep, MoveX(CVCtrl->RectRoot, kVoicesShown))
                       .Insert(kStep, MoveX(ImageChar, kPictureVoices))
                       .Insert(2 * kStep, Tween::Fade(CVCtrl->CGRootScrollRect, 1, kStep))
                       .Insert(2 * kStep, Tween::AnchorPosY(CVCtrl->RectScrollRect, -63.3f, kStep));
  if (fromDetails) {
    sequence.Insert(kStep, Tween::Fade(NormalInfoCtrl->CGRoot, 1, kStep))
        .Insert(kStep, MoveX(NormalInfoCtrl->RectRoot, kOverviewShown))
        .Insert(kStep, Tween::Fade(LeftButtonCtrl->CGRoot, 1, kStep))
        .Insert(kStep, MoveX(LeftButtonCtrl->RectRoot, kLeftShown));
  }
  sequence.Id(kFavorableTag).OnComplete(this, [this, fromDetails] {
    RightButtonCtrl->SetVisible(false);
    if (fromDetails) InfoCtrl->SetVisible(false);
    Done(kVoices);
  });
}

void FavorableView::StartStories() {
  FavorableAVGCtrl& stories = *AVGCtrl;
  stories.SetUI();
  CurrType = kBusy;
  // An earlier visit left these images opaque, so their starting state is set anew for the fade.
  for (Image* image : {stories.ImageLight.Get(), stories.ImageDian.Get(), stories.ImageName.Get()}) {
    image->SetColor(Color(1, 1, 1, 0));
  }
  stories.ImageName->GetNode()->SetLocalScale(Vec3(1.5f, 1.5f, 1));
  stories.NameCGRoot->SetAlpha(0);
  stories.AVGCGRoot->SetAlpha(0);
  stories.RectDian->SetAnchoredPosition(Vec2(0, 153));
  stories.RectAVGBg->SetAnchoredPosition(Vec2(100, -171.8f));
  stories.SetVisible(true);
  // Runs for 0.7 s in three steps: the main interface fades out, the background dims to half while
  // the light comes in, then the title, story list and name arrive together. The picture is raised
  // after the first step, when the interface it would cover is no longer seen.
  Tween::Sequence(this)
      .Insert(0, Tween::Fade(CGRoot, 0, kStep).OnComplete(this, [this] { SetPictureOrder(kPictureOverOrder); }))
      .Insert(kStep, Tween::Fade(ImageBg, 0.5f, kStep))
      .Insert(kStep,
              Tween::Fade(stories.ImageLight, 1, kStep).OnComplete(this, [this] { ShadowChar->SetActive(true); }))
      .Insert(2 * kStep, Tween::Fade(stories.ImageDian, 1, 0.3f))
      .Insert(2 * kStep, Tween::AnchorPos(stories.RectDian, Vec2(0, 0), 0.3f))
      .Insert(2 * kStep, Tween::Fade(stories.AVGCGRoot, 1, 0.3f))
      .Insert(2 * kStep, Tween::AnchorPos(stories.RectAVGBg, Vec2(0, -171.8f), 0.3f))
      .Insert(2 * kStep, Tween::Fade(stories.NameCGRoot, 1, 0.3f))
      .Insert(2 * kStep, Tween::Fade(stories.ImageName, 1, 0.3f))
      .Insert(2 * kStep, Tween::Scale(stories.ImageName, Vec3(1), 0.3f))
      .Id(kFavorableTag)
      .OnComplete(this, [this] {
        CGRoot->SetVisible(false);
        Done(kStories);
      });
}

// Brings in the gifts in 0.5 s. The overview stays beside them: from the main view it is already
// there, from the details it has to slide back in while the picture returns from 202 to 90.
void FavorableView::StartGifts(bool fromDetails) {
  FavorableGiftCtrl& gifts = *GiftCtrl;
  gifts.ImageAI->SetColor(Color(1, 1, 1, 0));
  gifts.RectAI->SetAnchoredPosition(Vec2(377, 198));
  // A pop-up left open on the last visit must not show over the new transition.
  if (gifts.RectPop->IsActive()) gifts.RectPop->SetActive(false);
  gifts.ImageName->GetNode()->SetLocalScale(Vec3(1.5f, 1.5f, 1));
  gifts.ImageName->SetColor(Color(1, 1, 1, 0));
  gifts.SetVisible(true);
  gifts.SetUI(true, true);
  if (fromDetails) {
    PlaceOverview(kOverviewHidden, 0);
    NormalInfoCtrl->SetVisible(true);
  }
  CurrType = kBusy;
  // Runs when the background has finished dimming, so the picture does not change its level in the
  // middle of that fade.
  const auto raise = [this] {
    SetPictureOrder(kPictureOverOrder);
    ShadowChar->SetActive(true);
  };
  Tween sequence = Tween::Sequence(this)
                       .Insert(0, Tween::Fade(ImageBg, 0.5f, kStep).OnComplete(this, raise))
                       .Insert(0, Tween::Fade(RightButtonCtrl->CGRoot, 0, 0.3f))
                       .Insert(kStep, Tween::Fade(gifts.ImageAI, 1, 0.3f))
                       .Insert(kStep, Tween::AnchorPos(gifts.RectAI, Vec2(222, 63), 0.3f))
                       .Insert(kStep, Tween::Fade(gifts.ImageName, 1, 0.3f))
                       .Insert(kStep, Tween::Scale(gifts.ImageName, Vec3(1), 0.3f));
  if (fromDetails) {
    sequence.Insert(0, MoveX(ImageChar, kPictureMain))
        .Insert(0, Tween::Fade(InfoCtrl->CGRoot, 0, kStep))
        .Insert(0, MoveX(InfoCtrl->RectRoot, kDetailsHidden))
        .Insert(kStep, Tween::Fade(NormalInfoCtrl->CGRoot, 1, kStep))
        .Insert(kStep, MoveX(NormalInfoCtrl->RectRoot, kOverviewShown));
  } else {
    // From the details the left buttons are already hidden, so there is nothing to fade.
    sequence.Insert(0, Tween::Fade(LeftButtonCtrl->CGRoot, 0, 0.3f));
  }
  sequence.Id(kFavorableTag).OnComplete(this, [this, fromDetails] {
    RightButtonCtrl->SetVisible(false);
    if (fromDetails) {
      InfoCtrl->SetVisible(false);
    } else {
      LeftButtonCtrl->CloseView();
      GiftCtrl->ShowItemIE();
    }
    Done(kGifts);
  });
}

// -- Leaving a sub-view --

void FavorableView::OnBtnBackClick() {
  // In the other modes the button does nothing.
  if (CurrType == kDetails || CurrType == kVoices) PanelManager::Instance().PanelBack();
}

// Takes the current sub-view off the screen, or the whole view in any other mode. CurrType is left
// as it is for OpenMainView, and isClosing falls when the animation is over, not when it starts.
void FavorableView::OnPanelClose() {
  // A back step in the middle of a doll change leaves what the change started from.
  if (tempCurrType != kBusy) change_.Complete();
  const auto closed = [this] { isClosing = false; };
  switch (CurrType) {
    case kDetails:
      Tween::Sequence(this)
          .Insert(0, Tween::Fade(InfoCtrl->CGRoot, 0, kStep))
          .Insert(0, MoveX(InfoCtrl->RectRoot, kDetailsHidden))
          .OnComplete(this, [this, closed] {
            InfoCtrl->SetVisible(false);
            closed();
          });
      return;
    case kVoices:
      RightButtonCtrl->CGRoot->SetAlpha(0);
      RightButtonCtrl->SetVisible(true);
      Tween::Sequence(this)
          .Insert(0, Tween::Fade(CVCtrl->CGRoot, 0, kStep))
          .Insert(0, MoveX(CVCtrl->RectRoot, kVoicesHidden))
          .Insert(0, Tween::Fade(RightButtonCtrl->CGRoot, 1, kStep))
          .OnComplete(this, [this, closed] {
            CVCtrl->SetVisible(false);
            closed();
          });
      return;
    case kStories:
      // The gifts and the stories can be opened from the details; rebuilding the stack drops that
      // panel from between the main view and this one.
      Restack("FavorableAVGView");
      AVGCtrl->SetVisible(false);
      ShadowChar->SetActive(false);
      Tween::Fade(ImageBg, 1, kStep);
      // StartStories had hidden the whole interface, so it is made visible at alpha 0 and faded
      // back in.
      CGRoot->SetAlpha(0);
      CGRoot->SetVisible(true);
      SetPictureOrder(kPictureOrder);
      Tween::Fade(CGRoot, 1, kStep).OnComplete(this, closed);
      return;
    case kGifts:
      Restack("FavorableGiftView");
      GiftCtrl->SetVisible(false);
      ShadowChar->SetActive(false);
      Tween::Fade(ImageBg, 1, kStep);
      SetPictureOrder(kPictureOrder);
      PlaceLeftButtons(kLeftShown, 0);
      LeftButtonCtrl->OpenView();
      RightButtonCtrl->CGRoot->SetAlpha(0);
      RightButtonCtrl->SetVisible(true);
      Tween::Sequence(this)
          .Insert(0, Tween::Fade(LeftButtonCtrl->CGRoot, 1, kStep))
          .Insert(0, MoveX(LeftButtonCtrl->RectRoot, kLeftShown))
          .Insert(0, Tween::Fade(RightButtonCtrl->CGRoot, 1, kStep))
          .OnComplete(this, closed);
      return;
    default:
      // Forgetting the doll makes the next first opening start with the doll choice again.
      if (FavorableSceneController* root = Root()) root->tempDollWithArms.reset();
      SetVisible(false);
      closed();
  }
}

// -- The doll: her picture, the choice and the stepping --

void FavorableView::ReFreshDoll() {
  FavorableSceneController* root = Root();
  if (!root) return;
  FavorableSelectPop& pop = *root->SelectPop();
  // The window was closed without a choice. The support doll is tried first, provided she has
  // favor data and is owned, then the first doll of the list.
  if (!Doll()) {
    const std::string& supportId = Model().PlayerData()->SupportDollId;
    DollsDataProxy& dolls = *Model().DollData();
    if (Model().FavoriteData()->FindFavorite(supportId) && dolls.GetDollData(supportId)) {
      // A record that cannot be read is logged, and the list's first doll shown in her place.
      Guard("the support doll",
            [&] { root->tempDollWithArms = TempDollWithArms::OfOwned(*dolls.GetDollData(supportId)); });
    }
    if (!Doll() && !pop.tempDollWithArmseList.empty()) {
      root->tempDollWithArms = pop.tempDollWithArmseList.front();
      pop.CurrIndex = 0;
    }
    // Nobody has favor data, or none can be read: there is no doll to show, so the scene goes back.
    if (!Doll()) return PanelManager::Instance().PanelBack();
  }
  SetCharImg();
  NormalInfoCtrl->SetUI(true);
  // Refreshes whichever mode is open. These calls keep the mode they find, so one of the three
  // runs at most.
  if (CurrType == kVoices) OpenCVView();
  if (CurrType == kDetails) OpenInfoView();
  if (CurrType == kMain) OpenMainView();
  RightButtonCtrl->SetBtnMarry();
}

void FavorableView::SetCharImg() {
  const auto pair = Doll();
  if (!pair) return;
  const std::string skin = pair->Arms->Skinid();
  // The skin is noted when the picture is requested, not when it arrives, so repeated calls for
  // the same doll ask for it once.
  if (!Skinid.empty() && Skinid == skin) return;
  Skinid = skin;
  ResMgr::GetArmResource(skin, ArmResourceType::Normal, {this, &FavorableView::OnPicture}, false);
  // The second image gets the same picture, because ChangeChar shows it at once as the outgoing
  // doll.
  ResMgr::GetArmResource(skin, ArmResourceType::Normal, {this, &FavorableView::OnTempPicture}, false);
  ImageChar->SetVisible(true);
}

void FavorableView::OnPicture(std::shared_ptr<Sprite> picture) {
  KeltoHelper::ChangeImageSize(ImageChar.Get(), std::move(picture), true);
  // The touch zones belong to the skin, so they are placed again when its picture arrives.
  SetBoxColliderPos();
}

void FavorableView::OnTempPicture(std::shared_ptr<Sprite> picture) {
  KeltoHelper::ChangeImageSize(ImageCharTemp.Get(), std::move(picture), true);
}

// Skin areas are scaled by 100: an area at (0.5, 1.2) of size 2 by 3 gives a zone at (50, 120) of
// size 200 by 300. Without data for the skin the zones get size zero, which no tap can hit.
void FavorableView::SetBoxColliderPos() {
  const auto pair = Doll();
  const ArmInfo* info = pair ? ResMgr::GetArmInfo(pair->Arms->Skinid()) : nullptr;
  const auto place = [info](const Ref<Node>& zone, Rect ArmInfo::* area) {
    const Rect rect = info ? info->*area : Rect();
    zone->SetAnchoredPosition(Vec2(100 * rect.x, 100 * rect.y));
    zone->SetSize(Vec2(100 * rect.width, 100 * rect.height));
  };
  place(RectBody, &ArmInfo::Normal_Body);
  place(RectChest, &ArmInfo::Normal_Chest);
  place(RectHead, &ArmInfo::Normal_Head);
  place(RectLeg, &ArmInfo::Normal_Leg);
}

void FavorableView::OnBtnRightClick() {
  // Type 1 goes one back in the list and type 2 one forward; swipes use the same numbers.
  ChangeChar(1);
  if (const auto pair = Doll()) Skinid = pair->Arms->Skinid();
}

void FavorableView::OnBtnLeftClick() {
  ChangeChar(2);
  if (const auto pair = Doll()) Skinid = pair->Arms->Skinid();
}

void FavorableView::ChangeChar(int type) {
  FavorableSceneController* root = Root();
  // A tempCurrType other than kBusy means that a change is running; a second one would overwrite
  // the mode to go back to.
  if (!root || CurrType == kBusy || tempCurrType != kBusy) return;
  // The list is built first: filters can leave it empty, and then there is no doll to step to.
  FavorableSelectPop& pop = *root->SelectPop();
  if (!pop.HasList()) {
    pop.InitCharList();
    pop.HideNow();
  }
  auto& list = pop.tempDollWithArmseList;
  if (list.empty()) return;
  tempCurrType = CurrType;
  const int count = static_cast<int>(list.size());
  // The index wraps at both ends: among three dolls, 0 goes to -1 and then to 2, and 2 goes to 3
  // and then to 0.
  pop.CurrIndex += type == 1 ? -1 : 1;
  if (pop.CurrIndex >= count) pop.CurrIndex = 0;
  if (pop.CurrIndex < 0) pop.CurrIndex = count - 1;
  root->tempDollWithArms = list.at(pop.CurrIndex);

  const Vec2 at = ImageChar->GetNode()->AnchoredPosition();
  // The second image takes over the old picture's place and slides out while the new one follows
  // from the other side. For type 1 with the picture at 90, the new one starts at 240 and ends at
  // 90, and the old one ends at -60.
  ImageCharTemp->GetNode()->SetAnchoredPosition(at);
  ImageCharTemp->SetColor(Color(1, 1, 1, 1));
  ImageCharTemp->SetVisible(true);
  ImageChar->SetColor(Color(1, 1, 1, 0));
  const std::string skin = Doll()->Arms->Skinid();
  // The picture is the new doll's from here on, whichever way the change came.
  Skinid = skin;
  ResMgr::GetArmResource(skin, ArmResourceType::Normal, {this, &FavorableView::OnPicture}, false);
  const float shift = type == 1 ? kChangeShift : -kChangeShift;
  ImageChar->GetNode()->SetAnchoredPosition(Vec2(at.x + shift, at.y));
  NormalInfoCtrl->SetUI(true);
  // Has to come before the mode is set to busy: the Open methods go by CurrType, and in their own
  // mode they merely refill the panel for the new doll.
  if (CurrType == kDetails) OpenInfoView();
  if (CurrType == kVoices) OpenCVView();
  if (CurrType == kStories) OpenAVGView();
  if (CurrType == kGifts) OpenGiftView();
  CurrType = kBusy;
  // Kept in change_ so that OnPanelClose can finish it early.
  change_ = Tween::Sequence(this)
                .Insert(0, Tween::Fade(ImageCharTemp, 0, kChangeSeconds))
                .Insert(0, Tween::AnchorPosX(ImageCharTemp, at.x - shift, kChangeSeconds))
                .Insert(0, Tween::Fade(ImageChar, 1, kChangeSeconds))
                .Insert(0, Tween::AnchorPosX(ImageChar, at.x, kChangeSeconds))
                .OnComplete(this, [this, skin] {
                  ImageCharTemp->SetVisible(false);
                  // Loaded after the slide, since the outgoing doll would otherwise turn into the
                  // new one on her way out.
                  ResMgr::GetArmResource(skin, ArmResourceType::Normal, {this, &FavorableView::OnTempPicture}, false);
                  // Gives back the mode from before the change and marks the change as over, which
                  // also lets the next swipe in.
                  CurrType = std::exchange(tempCurrType, kBusy);
                });
  RightButtonCtrl->SetBtnMarry();
}

// -- Touches and favor gained --

void FavorableView::OnFrame() {
  if (Input::PointerUp()) OnCharClick();
}

void FavorableView::OnCharClick() {
  const auto pair = Doll();
  const FavorableSceneController* root = Root();
  // Touches count in the main mode alone, and not under a pop-up, a story or a video, because the
  // pointer is read directly and not through a button.
  if (!pair || !root || CurrType != kMain || root->IsPopupShown()) return;
  if (AVGManager::Instance && AVGManager::Instance->IsShowing()) return;
  if (VideoPlayerManager::Instance && VideoPlayerManager::Instance->IsPlaying()) return;
  const Vec2 screen = Input::PointerPosition();
  const auto contains = [&screen](const Ref<Node>& zone) {
    if (!zone->IsActiveInHierarchy()) return false;
    const auto point = Canvas::ScreenToLocal(*zone, screen);
    const Vec2 half = zone->Size() / 2.f;
    // The point is measured from the zone's centre, and the edge itself is outside.
    return point && std::abs(point->x) < half.x && std::abs(point->y) < half.y;
  };
  const Ref<Node>* zone = nullptr;
  // The order decides where zones overlap: head, chest and leg are tried before the body.
  for (const Ref<Node>* each : {&RectHead, &RectChest, &RectLeg, &RectBody}) {
    if (contains(*each)) {
      zone = each;
      break;
    }
  }
  if (!zone) return;
  const auto counter = Model().FavoriteData()->UserFavoriteCounts;
  // Below the limit, or without a counter, the touch is sent and a line is spoken, unless
  // lockstate blocks both. From the limit on no request goes out here and the doll just answers
  // with a line.
  if (!counter || counter->TouchToday < BaseDataLibrary::Instance().GameConfig->TouchLimit) {
    if (NormalInfoCtrl->lockstate) return;
    SendTouch();
  }
  const std::string& armsId = pair->Arms->ArmsID;
  const StringsCache& lines = StringsCache::Instance();
  // The zone is told by its node's name, and any name but these three gets the leg line, so
  // renaming a node changes what she says.
  const std::string& name = (*zone)->Name();
  const std::string type = name == "Body"    ? lines.GetBodyTapCVType()
                           : name == "Chest" ? lines.GetBreastTapCVType(armsId)
                           : name == "Head"  ? lines.GetHeadTapCVType(armsId)
                                             : lines.GetLegTapCVType(armsId);
  NormalInfoCtrl->SetSpeek(lines.GetCVContentText(armsId, type), armsId, type, true);
}

void FavorableView::SendTouch() {
  const auto pair = Doll();
  // One release can reach this from OnCharClick and from the slide input alike. The frame number
  // of the last call lets one request through per frame.
  if (!pair || std::exchange(touchFrame_, Time::Frame()) == Time::Frame()) return;
  NotificationHandler::Send("FavoriteTouthName", {pair->Doll->CharID});
}

void FavorableView::SetFavorableUp(int num) {
  if (num == 0) return;
  // A gain that follows quickly ends the running animation first; its closing callback would
  // otherwise hide the new number.
  Tween::CompleteId(kUpTag);
  Tween::KillId(kUpTag);
  // The number rises from 154 to 250 within a second while it fades in, and is hidden at the end.
  RectFavorableUp->SetAnchoredPosition(kUpStart);
  CGRootFavorableUp->SetAlpha(0);
  TextFavorableUp->SetText(fmt::format("+{}", num));
  RectFavorableUp->SetActive(true);
  Tween::Sequence(this)
      .Insert(0, Tween::AnchorPosY(RectFavorableUp, kUpTop, kUpSeconds))
      .Insert(0, Tween::Fade(CGRootFavorableUp, 1, kUpSeconds))
      .Id(kUpTag)
      .OnComplete(this, [this] { RectFavorableUp->SetActive(false); });
}

// -- Replies --

void FavorableView::OnTouchBack(bool succeeded, int points) {
  // Rows start transparent only for a reveal still to come: a reply that lands while the details are coming in or
  // shown must not blank the rows already there.
  InfoCtrl->SetUI(CurrType == kMain);
  NormalInfoCtrl->SetUI(!succeeded);
  if (succeeded) SetFavorableUp(points);
}

void FavorableView::OnGiftBack(int points) {
  const auto pair = Doll();
  // The reply can arrive when there is no doll any more, and the spoken line needs her arms.
  if (!pair) return;
  NormalInfoCtrl->SetUI(false);
  GiftCtrl->UpdateItemNum();
  const StringsCache& lines = StringsCache::Instance();
  const std::string type = lines.GetBodyTapCVType();
  const std::string& armsId = pair->Arms->ArmsID;
  NormalInfoCtrl->SetSpeek(lines.GetCVContentText(armsId, type), armsId, type, true);
  SetFavorableUp(points);
}

// Needs no view, so that a reward arriving after the player has left can be counted in the same
// way.
void FavorableView::CountReward(Settlement& settlement) {
  Model().UpdateUserSettlement(settlement, kRewardSettlement);
  RedIconCtrl::TempFavoritesRedIcon = false;
}

void FavorableView::OnRewardBack(std::shared_ptr<Settlement> settlement) {
  // Counted before the window opens, so the reward does not depend on how that window is closed;
  // the top bar, the reward dot and the details follow in its callback.
  CountReward(*settlement);
  PopGetItemController::Shared()->OpenView(settlement, {this, [this] {
                                                          TopBarManager::Instance().UpdateTopBar();
                                                          NormalInfoCtrl->HideRewardDot();
                                                          InfoCtrl->SetUI(false);
                                                        }});
}

void FavorableView::OnMarried() {
  // The button is worked out again before the wedding plays.
  RightButtonCtrl->SetBtnMarry();
  if (const auto pair = Doll()) PlayWedding(*pair->Doll);
}

}  // namespace velkars
