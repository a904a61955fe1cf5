/*
 * Lists the campaign systems as cards and previews the selected one with its level, background and
 * title. OpenView builds the cards and selects one through OnBtnItemClick, which a card click also
 * reaches by way of the scene controller. LastCtrl holds the selection until OnBtnEnterClick
 * writes its ID to the shared proxy and asks for that system's information. Two tweens run side by
 * side, entrance_ for the fades and masks and drift_ for the slow background, and StopTweens ends
 * both.
 */
#include "campaignsystem/list/CampaignSystemView.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/StoryHooks.h"
#include "campaignsystem/CampaignSystemSceneController.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/story/StoryLibrary.h"

namespace velkars {

namespace {

constexpr char kCampaignSystemBundle[] = "campaignsystem";
constexpr char kCampaignSystemCardTemplate[] = "Prefabs/CampaignSystemScene/CampaignSystemItem";
constexpr int kHelpPage = 24;
constexpr float kBgRestX = 220, kBgEndX = 102.5f, kBgDriftSeconds = 10;

CampaignSystemDataProxy& CampaignSystemViewSystems() { return *Model().CampaignSystemDataProxy(); }

// If the sprite is not found, the image keeps the one it has.
void ShowSprite(const Ref<Image>& image, const std::string& name) {
  if (auto sprite = ResMgr::GetResFormType(name, kCampaignSystemBundle)) image->SetSprite(std::move(sprite));
}

}  // namespace

REGISTER_COMPONENT(CampaignSystemItemCtrl);
REGISTER_COMPONENT(CampaignSystemView);

void CampaignSystemItemCtrl::Bind(Binder& bind) {
  Component::Bind(bind);
  BIND(bind, RectRoot, ImageNEW, ImageSelected, ImageIcon, ImageMask, OnBtnItemClick);
}

// Stores a pointer to the system, which is read again on selection and on entering, so the system
// must outlive the card.
void CampaignSystemItemCtrl::SetData(const CampaignSystem& system, int index, bool isNew) {
  cs = &system;
  ShowSprite(ImageIcon, system.Icon1);
  // The offsets repeat every three cards. OpenView passes (i + 1) % 3, so cards 0, 1, 2 and 3 get
  // indexes 1, 2, 0 and 1 and stand at 4.9, 53.2, -27 and 4.9.
  const float x = index == 2 ? 53.2f : index == 1 ? 4.9f : -27;
  RectRoot->SetAnchoredPosition({x, 0});
  ImageNEW->SetActive(isNew);
  SetSelected(false);
}

void CampaignSystemItemCtrl::SetSelected(bool selected) {
  ImageSelected->SetVisible(selected);
  ImageMask->SetVisible(!selected);
}

void CampaignSystemItemCtrl::OnBtnItemClick() {
  if (auto* root = GameMediator::Shown<CampaignSystemSceneController>())
    root->SystemList()->OnBtnItemClick(*this, true);
}

void CampaignSystemView::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, RectLeftMask, RectRightMask, RectLeftRoot, TrfItemRoot, CGLeftRoot, CGRightRoot, CGLVRoot, ImageBg);
  BIND(bind, ImageTitle, TextLv, OnBtnEnterClick);
}

void CampaignSystemView::OpenView() {
  StoryLibrary::Instance().InitCampaignSystemDic();
  ClearCards();
  StopTweens();

  std::vector<CampaignSystem*> systems = CampaignSystemViewSystems().GetAllCampaignSystem();
  const std::string& current = CampaignSystemViewSystems().CampaignSystemID;
  for (size_t i = 0; i < systems.size(); ++i) {
    const CampaignSystem& system = *systems[i];
    auto* card = Instantiate<CampaignSystemItemCtrl>(kCampaignSystemCardTemplate, TrfItemRoot);
    card->GetNode()->SetName(fmt::format("System{}", i));
    // A system counts as new while the player has no record of it.
    card->SetData(system, static_cast<int>((i + 1) % 3),
                  !CampaignSystemViewSystems().UserCampaignSystemDic.contains(system.CampaignSystemID));
    CampaignSystemItemCtrlList.emplace_back(card);
    // With no system chosen before, the first card is selected; otherwise the card with the stored
    // ID, if the list has one.
    if (current.empty() ? i == 0 : current == system.CampaignSystemID) OnBtnItemClick(*card, false);
  }

  // Start values for the entrance, set while the panel is still being prepared so that its tweens
  // begin from here.
  RectLeftMask->SetAnchoredPosition({-225.5f, 0});
  RectRightMask->SetAnchoredPosition({338.5f, 0});
  RectLeftRoot->SetAnchoredPosition({-566, -5.7f});
  CGLeftRoot->SetAlpha(0);
  CGRightRoot->SetAlpha(0);
  ImageBg->SetColor(Color::Black());
  ImageBg->GetNode()->SetAnchoredPosition({kBgRestX, 0});
  SetVisible(true);

  Drift();
  entrance_ = Tween::Sequence(this);
  entrance_.Insert(0, Tween::Tint(ImageBg, Color::White(), 0.5f));
  entrance_.Insert(0.2f, Tween::AnchorPosX(RectLeftMask, -426, 0.3f));
  entrance_.Insert(0.2f, Tween::AnchorPosX(RectRightMask, 746, 0.3f));
  entrance_.Insert(0.4f, Tween::AnchorPosX(RectLeftRoot, -424.7f, 0.3f));
  entrance_.Insert(0.4f, Tween::Fade(CGLeftRoot, 1, 0.3f));
  entrance_.Insert(0.5f, Tween::Fade(CGRightRoot, 1, 0.3f));
  // The help page check and the loading report wait until the entrance has ended.
  entrance_.OnComplete(this, [this] {
    Story().CheckFirstInScene(kHelpPage);
    ReportLoaded();
  });
}

void CampaignSystemView::OnBtnItemClick(CampaignSystemItemCtrl& card, bool restart) {
  if (LastCtrl) {
    // A click on the card already selected must not restart the preview.
    if (LastCtrl.Get() == &card) return;
    LastCtrl->SetSelected(false);
  }
  LastCtrl = &card;
  const CampaignSystem& system = *card.cs;
  TextLv->SetText(std::to_string(CampaignSystemViewSystems().GetBattlefieldLevel(system)));
  ShowSprite(ImageBg, system.Icon2);
  ShowSprite(ImageTitle, system.Title);
  // OpenView passes false because it sets its own start values and plays a longer entrance
  // afterwards.
  if (restart) {
    StopTweens();
    CGLVRoot->SetAlpha(0);
    CGLVRoot->GetNode()->SetLocalScale(1.3f);
    ImageBg->SetColor(Color::Black());
    ImageBg->GetNode()->SetAnchoredPosition({kBgRestX, 0});
    ImageTitle->SetColor(Color::White().WithAlpha(0));
    Drift();
    entrance_ = Tween::Sequence(this);
    entrance_.Insert(0.2f, Tween::Tint(ImageBg, Color::White(), 0.5f));
    entrance_.Insert(0.2f, Tween::Fade(ImageTitle, 1, 0.5f));
    entrance_.Insert(0.4f, Tween::Fade(CGLVRoot, 1, 0.5f));
    entrance_.Insert(0.4f, Tween::Scale(CGLVRoot->GetNode(), 1, 0.5f));
  }
  card.SetSelected(true);
}

void CampaignSystemView::StopTweens() {
  for (const Tween& tween : {entrance_, drift_}) {
    tween.Complete();
    tween.Kill();
  }
}

// The chosen system's picture creeps aside at a steady pace.
void CampaignSystemView::Drift() {
  // From 220 to 102.5 in 10 seconds, which linear easing turns into a constant 11.75 units per
  // second.
  drift_ = Tween::AnchorPosX(ImageBg->GetNode(), kBgEndX, kBgDriftSeconds).Ease(Ease::Linear);
}

void CampaignSystemView::OnBtnEnterClick() {
  // With an empty list nothing is selected, and the panel stays open.
  if (!LastCtrl) return;
  SetVisible(false);
  // Written before the notification goes out, so whoever handles it finds the new ID in the proxy.
  CampaignSystemViewSystems().CampaignSystemID = LastCtrl->cs->CampaignSystemID;
  NotificationHandler::Send("InitCampaignSystemInfo", {CampaignSystemViewSystems().CampaignSystemID});
}

void CampaignSystemView::ClearCards() {
  DestroyNodes(CampaignSystemItemCtrlList);
  // Must be reset together with the cards, since the next selection would otherwise compare with,
  // and deselect, a card that has been destroyed.
  LastCtrl = nullptr;
}

void CampaignSystemView::OnPanelClose() {
  StopTweens();
  ClearCards();
  SetVisible(false);
  isClosing = false;
}

}  // namespace velkars
