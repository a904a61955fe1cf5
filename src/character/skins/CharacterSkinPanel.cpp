/*
 * Shows a character's skins as a strip of cards, previews the selected one as a picture and a
 * moving model, and requests a change of the worn skin. OpenView reads the doll, her current arms
 * and two skin lists, builds a card for each skin, then starts the opening animation. A card works
 * out its own state and, when selected, calls back into the panel, which loads the preview,
 * switches the button and crossfades two picture slots. These steps share CurSkinCard, count and
 * index, so SetArmRes has to run before DollRootAnim. An update refills the same cards instead of
 * building new ones.
 */
#include "character/skins/CharacterSkinPanel.h"

#include <algorithm>

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "character/CharacterSceneController.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "resources/ResMgr.h"
#include "ui/items/PopItemDesController.h"
#include "ui/items/PoplItemSourceController.h"

namespace velkars {

namespace {

constexpr char kCharacterSkinPath[] = "CharacterSkinPanel/SkinPanel";
constexpr float kCharacterSkinCardStep = 203, kCardX = 110, kCardSlide = 50;

// An entry past the end of the list leaves the image with its present sprite instead of reading
// out of range.
void SetSprite(Image& image, const std::vector<std::shared_ptr<Sprite>>& sprites, size_t entry) {
  if (entry < sprites.size()) image.SetSprite(sprites[entry]);
}

}  // namespace

REGISTER_COMPONENT(CharacterSkinCard);
REGISTER_COMPONENT(CharacterSkinController);

REGISTER_CHARACTER_PANEL(CharacterSkinController::kName, [](CharacterSceneController& root, const Body&) {
  root.PanelAt<CharacterSkinController>(CharacterSkinController::kName, kCharacterSkinPath)->OpenView(root.CharId);
});

// The card.

void CharacterSkinCard::Bind(Binder& bind) {
  BIND(bind, ImgBg, ImgUp, ImgState, ImgDoll, ImgEquipedArrow, ImgSelectedFlame, ImgLockedMask, ImgBuyIcon,
       ImgActivityIcon, TxtSkinName, BtnInfo, BtnSelect, CvgRoot, SptBgs, SptUps, SptStates);
}

void CharacterSkinCard::SetData(const ItemSkin& skin, const Arms& arms, CharacterSkinController& panel) {
  // Set before Fill, which reads the panel's list of fitting skins and may select this card at
  // once.
  panel_ = &panel;
  SkinData = &skin;
  // The card stays unseen until CardAnim fades it in.
  CvgRoot->SetAlpha(0);
  for (const auto& node : {ImgEquipedArrow, ImgBuyIcon, ImgActivityIcon, ImgLockedMask, ImgSelectedFlame})
    node->SetActive(false);
  // Hidden before the request, so that OnPicture has the last word even if the picture is
  // delivered during the call.
  ImgDoll->SetVisible(false);
  ResMgr::GetArmResource(skin.ID, ArmResourceType::Battle, {this, &CharacterSkinCard::OnPicture});
  Fill(skin, arms, false);
}

void CharacterSkinCard::OnPicture(std::shared_ptr<Sprite> sprite) {
  KeltoHelper::ChangeImageSize(ImgDoll.Get(), std::move(sprite), true);
  ImgDoll->SetVisible(true);
}

// Keeps the picture and the alpha: no CardAnim follows a refresh, so a card set to alpha 0 would
// stay unseen. The flame is missing from the reset because RefreshSkinCard has already put it out.
void CharacterSkinCard::RefreshData(const ItemSkin& skin, const Arms& arms) {
  SkinData = &skin;
  for (const auto& node : {ImgEquipedArrow, ImgBuyIcon, ImgActivityIcon, ImgLockedMask}) node->SetActive(false);
  Fill(skin, arms, true);
}

void CharacterSkinCard::Fill(const ItemSkin& skin, const Arms& arms, bool refresh) {
  // Fill runs again on a refresh, so the old handlers go first; otherwise one click would act
  // twice. The new ones read SkinData when clicked and so follow the latest record.
  BtnInfo->Clicked.Clear();
  BtnSelect->Clicked.Clear();
  BtnInfo->Clicked.Connect(this, [this] {
    if (SkinData) OnBtnInfoClick(*SkinData);
  });
  BtnSelect->Clicked.Connect(this, [this] {
    if (SkinData) OnBtnSelectClick(SkinData->ID);
  });
  TxtSkinName->SetText(KeltoHelper::ReplaceSpace(skin.Name));
  const bool owned = skin.NowNum > 0;
  SetSprite(*ImgBg, SptBgs, owned ? 1 : 0);
  SetSprite(*ImgUp, SptUps, owned ? 1 : 0);
  ImgLockedMask->SetActive(!owned);
  ImgState->SetVisible(owned);
  // IsGetable is written only in this branch and keeps its old value in the others, so it has
  // meaning only together with kNotOwned, which is how SetBtnState reads it.
  if (!owned) {
    CardState = kNotOwned;
    IsGetable = !skin.DropFrom.empty();
    if (IsGetable) {
      // A refill reads only the first source's kind; the first fill finds the shop anywhere.
      const bool shop = refresh ? Split(Split(skin.DropFrom, '#').front(), '*').front() == "SHOP"
                                : skin.DropFrom.find("SHOP") != std::string::npos;
      ImgBuyIcon->SetActive(shop);
      ImgActivityIcon->SetActive(!shop);
    }
    return;
  }
  const std::vector<const ItemSkin*>& fitting = panel_->ListAdaptSkinData;
  // Compares addresses, not IDs: a skin fits only if both model lists point to the same ItemSkin
  // object. An owned skin outside the list can be previewed but not worn.
  if (std::ranges::find(fitting, &skin) == fitting.end()) {
    SetSprite(*ImgState, SptStates, 1);
    CardState = kOtherArms;
    return;
  }
  if (skin.ID == arms.Skinid()) {
    SetSprite(*ImgState, SptStates, 2);
    ImgEquipedArrow->SetActive(true);
    SetSprite(*ImgBg, SptBgs, 2);
    SetSprite(*ImgUp, SptUps, 2);
    // Must be set before the selection below, because SetBtnState copies it to pick the button.
    CardState = kWorn;
    // On a refresh this card may already be the current one, as after a change to it.
    // OnBtnSelectClick would then return early and leave the change button showing;
    // RefreshCardClick repeats the steps regardless.
    return refresh ? RefreshCardClick() : OnBtnSelectClick(skin.ID);
  }
  SetSprite(*ImgState, SptStates, 0);
  CardState = kChangeable;
}

bool CharacterSkinCard::IsSelected() const { return panel_ && panel_->CurSkinCard.Get() == this; }

void CharacterSkinCard::OnBtnSelectClick(const std::string& skinid) {
  if (IsSelected()) return;
  ImgSelectedFlame->SetActive(true);
  // SetArmRes flips index to the slot of the new picture and DollRootAnim fades that slot in; in
  // the opposite order the former picture would be faded in.
  panel_->SetArmRes(skinid);
  panel_->SetBtnState(*this);
  panel_->DollRootAnim();
  // The former card is unlit while CurSkinCard still points to it. The pointer is null for the
  // first selection after the strip is built.
  if (panel_->CurSkinCard) panel_->CurSkinCard->CancelSelected();
  panel_->CurSkinCard = this;
}

void CharacterSkinCard::RefreshCardClick() {
  ImgSelectedFlame->SetActive(true);
  panel_->SetArmRes(SkinData->ID);
  panel_->SetBtnState(*this);
  panel_->DollRootAnim();
  panel_->CurSkinCard = this;
}

void CharacterSkinCard::CancelSelected() { ImgSelectedFlame->SetActive(false); }

// Lists the arms the skin is made for, one name to a line; IDs without arms data are skipped.
void CharacterSkinCard::OnBtnInfoClick(const ItemSkin& skin) {
  std::string text;
  for (const std::string& armsId : skin.Armsids) {
    if (const Arms* arms = Model().DollData()->GetArmsData(armsId))
      text += KeltoHelper::ReplaceSpace(arms->ArmsName) + "\n";
  }
  PopItemDesController::Shared()->OpenView(CodeText("tarmeln_0092"), text);
}

// Slides the card in from the right, 0.1 s after its left neighbour. Card 2 rests at x = 203 * 2 +
// 110 = 516: it starts at 566, moves from 0.2 s to 0.35 s and fades in from 0.25 s to 0.4 s.
void CharacterSkinCard::CardAnim(int position) {
  const float x = kCharacterSkinCardStep * position + kCardX;
  GetNode()->SetAnchoredPosition({x + kCardSlide, GetNode()->AnchoredPosition().y});
  const std::string id = "SkinCardAnim_" + std::to_string(position);
  Tween::KillId(id);
  Tween::Sequence(this)
      .Id(id)
      .Insert(0.1f * position, Tween::AnchorPosX(GetNode(), x, 0.15f))
      .Insert(0.1f * position + 0.05f, Tween::Fade(CvgRoot, 1, 0.15f));
}

// The panel.

void CharacterSkinController::Bind(Binder& bind) {
  UIPanel::Bind(bind);
  BIND(bind, BtnChange, BtnEquiping, BtnDropFrom, RtfDollRoot, CvgDollRoot, ImgDoll, CvgBtnRoot, CvgRoot, TrfModelRoot,
       TrfSkinCardRoot, ImgLeftArrow, ImgRightArrow, ModelGraphic, ScrollSkinCardRoot);
}

void CharacterSkinController::OpenView(const std::string& charid) {
  count = 0;
  SetData(charid);
  ReportLoaded();
  SetVisible(true);
}

void CharacterSkinController::ReadLists() {
  ListAllSkinData.clear();
  ListAdaptSkinData.clear();
  // Both lists stay empty when the doll or her arms are missing. GenerateSkinCard relies on this:
  // its loop then never reaches *armsData.
  if (!dollData || !armsData) return;
  for (const ItemSkin* skin : Model().ItemData()->GetAllItemSkinList(dollData->CharID)) ListAllSkinData.push_back(skin);
  // The fixed order by ID lets RefreshSkinCard match cards to skins by position.
  std::ranges::sort(ListAllSkinData, {}, [](const ItemSkin* skin) { return skin->ID; });
  for (const ItemSkin* skin : Model().ItemData()->getItemSkinList(armsData->ArmsID)) ListAdaptSkinData.push_back(skin);
}

void CharacterSkinController::SetData(const std::string& charid) {
  ScrollSkinCardRoot->Changed.Clear();
  ScrollSkinCardRoot->Changed.Connect(this, [this](Vec2 position) { OnScrollRectValueChanged(position.x); });
  // The two buttons have no handlers from here until OpenAnim's callback at 0.5 s, so clicks
  // during the opening do nothing.
  buttonsLive_ = false;
  BtnDropFrom->Clicked.Clear();
  BtnChange->Clicked.Clear();
  CvgRoot->SetAlpha(0);
  CvgBtnRoot->SetAlpha(0);
  for (const auto& button : {BtnChange, BtnEquiping, BtnDropFrom}) button->SetVisible(false);
  dollData = Model().DollData()->GetDollData(charid);
  armsData = dollData ? Model().DollData()->GetArmsData(dollData->NowArmsID) : nullptr;
  ReadLists();
  // Loads the worn skin even if no card turns out to be the worn one. If one does, it selects
  // itself while being built and starts a second load, which makes this one stale.
  if (armsData) SetArmRes(armsData->Skinid());
  GenerateSkinCard();
  ScrollSkinCardRoot->ScrollToStart();
  // The arrows are set after ScrollToStart, so they override what a change event from that jump
  // may have done. Three cards or fewer do not scroll and show no arrow; four show the right one.
  const bool scrolls = ListSkinCard.size() > 3;
  ScrollSkinCardRoot->horizontal = scrolls;
  ImgRightArrow->SetActive(scrolls);
  ImgLeftArrow->SetActive(false);
  OpenAnim();
}

void CharacterSkinController::GenerateSkinCard() {
  DestroyAllObj();
  for (const ItemSkin* skin : ListAllSkinData) {
    Node* node = Instantiate(pathSkinCard, TrfSkinCardRoot.Get());
    node->SetName(skin->ID);
    auto* card = node->Require<CharacterSkinCard>();
    ListSkinCard.push_back(card);
    card->SetData(*skin, *armsData, *this);
  }
  // Four cards give a width of 203 * 4 + 110 = 922.
  TrfSkinCardRoot->SetSizeDelta(
      {kCharacterSkinCardStep * static_cast<float>(ListSkinCard.size()) + kCardX, TrfSkinCardRoot->SizeDelta().y});
}

void CharacterSkinController::RefreshSkinCard() {
  ReadLists();
  if (!armsData) return;
  if (const Doll* doll = dollData) armsData = Model().DollData()->GetArmsData(doll->NowArmsID);
  // Every flame goes out first, because RefreshCardClick lights the worn card without unlighting
  // the former one.
  for (const auto& card : ListSkinCard) card->CancelSelected();
  for (size_t i = 0; i < ListSkinCard.size() && i < ListAllSkinData.size(); ++i)
    ListSkinCard[i]->RefreshData(*ListAllSkinData[i], *armsData);
}

void CharacterSkinController::DestroyAllObj() {
  DestroyNodesNow(ListSkinCard);
  // Cleared along with the cards, so that the next worn card does not call CancelSelected on a
  // destroyed one.
  CurSkinCard = nullptr;
}

void CharacterSkinController::CloseView() {
  SetVisible(false);
  TrfModelRoot->SetActive(false);
  DestroyAllObj();
}

void CharacterSkinController::OnPanelClose() {
  UIPanel::OnPanelClose();
  isClosing = false;
  CloseView();
}

// Each load goes to the other slot; a delivery for an older load is dropped.
void CharacterSkinController::SetArmRes(const std::string& skinid) {
  ++count;
  index = count % 2;
  // Captured as copies, because count moves on with the next request. Starting from 0, the first
  // load is number 1 in slot 1 and the second is number 2 in slot 0; if the first arrives late, 1
  // != 2 and it is dropped.
  const int load = count, slot = index;
  Image* picture = ImgDoll[slot].Get();
  ResMgr::GetArmResource(skinid, ArmResourceType::Battle, {this, [this, load, picture](std::shared_ptr<Sprite> sprite) {
                                                             if (load != count) return;
                                                             KeltoHelper::ChangeImageSize(picture, std::move(sprite),
                                                                                          true);
                                                           }});
  picture->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(skinid));
  ResMgr::GetArmSkeleton(skinid, {this, [this, load](std::shared_ptr<SkeletonData> data) {
                                    // There is one model view, unlike the two picture slots, so
                                    // the former model stays until new data arrives, and also when
                                    // the data is null.
                                    if (load != count || !data) return;
                                    ModelGraphic->SetData(std::move(data));
                                    if (ModelGraphic->HasAnimation("march"))
                                      ModelGraphic->Play(0, "march", Repeat::Loop);
                                  }});
}

void CharacterSkinController::SetBtnState(const CharacterSkinCard& card) {
  // Stops a running switch, whose callback would show the button for a card chosen earlier. The
  // buttons are exchanged at 0.1 s, when the group has just faded out, and return from 0.15 s.
  Tween::KillId("BtnStateAnim");
  const int state = card.CardState;
  const bool getable = card.IsGetable;
  Tween::Sequence(this)
      .Id("BtnStateAnim")
      .Insert(0, Tween::Fade(CvgBtnRoot, 0, 0.1f))
      .InsertCallback(0.1f, this,
                      [this, state, getable] {
                        for (const auto& button : {BtnChange, BtnEquiping, BtnDropFrom}) button->SetVisible(false);
                        BtnEquiping->SetVisible(state == CharacterSkinCard::kWorn);
                        BtnDropFrom->SetVisible(state == CharacterSkinCard::kNotOwned && getable);
                        // A skin for other arms shows the change button disabled; a skin neither
                        // owned nor obtainable shows no button.
                        const bool change =
                            state == CharacterSkinCard::kChangeable || state == CharacterSkinCard::kOtherArms;
                        BtnChange->SetVisible(change);
                        BtnChange->SetInteractable(state == CharacterSkinCard::kChangeable);
                      })
      .Insert(0.15f, Tween::Fade(CvgBtnRoot, 1, 0.1f));
}

// Expects index to be the slot SetArmRes has just picked. With index 1, slot 0 fades out while
// moving to x = -200, and slot 1 fades in from 0.25 s while moving to -270.
void CharacterSkinController::DollRootAnim() {
  Tween::KillId("DollRootAnim");
  const int old = (index + 1) % 2;
  Tween::Sequence(this)
      .Id("DollRootAnim")
      .Insert(0, Tween::Fade(CvgDollRoot[old], 0, 0.3f))
      .Insert(0.05f, Tween::AnchorPosX(RtfDollRoot[old], -200, 0.3f))
      .Insert(0.25f, Tween::Fade(CvgDollRoot[index], 1, 0.3f))
      .Insert(0.3f, Tween::AnchorPosX(RtfDollRoot[index], -270, 0.3f));
}

void CharacterSkinController::OpenAnim() {
  for (size_t slot = 0; slot < RtfDollRoot.size(); ++slot) {
    RtfDollRoot[slot]->SetAnchoredPosition({-200, 110});
    CvgDollRoot[slot]->SetAlpha(0);
  }
  // A callback still pending from an earlier opening would connect the two buttons a second time.
  Tween::KillId("SkinCtrAnim");
  Tween::Sequence(this).Id("SkinCtrAnim").Insert(0, Tween::Fade(CvgRoot, 1, 0.3f)).InsertCallback(0.5f, this, [this] {
    TrfModelRoot->SetActive(true);
    buttonsLive_ = true;
    BtnDropFrom->Clicked.Connect(this, &CharacterSkinController::OnBtnDropFromClick);
    BtnChange->Clicked.Connect(this, &CharacterSkinController::OnBtnChangeClick);
    CardGroupAnim();
  });
}

void CharacterSkinController::CardGroupAnim() {
  for (size_t i = 0; i < ListSkinCard.size(); ++i) ListSkinCard[i]->CardAnim(static_cast<int>(i));
}

// Only sends the request; the cards take on their new states when UpdatePanel runs
// RefreshSkinCard.
void CharacterSkinController::OnBtnChangeClick() {
  if (!Ready() || !CurSkinCard || !armsData) return;
  NotificationHandler::Send("ChangeArmsSkin", {armsData->ArmsID, CurSkinCard->SkinData->ID});
}

void CharacterSkinController::OnBtnDropFromClick() {
  if (!Ready() || !CurSkinCard) return;
  PoplItemSourceController::Shared()->OpenView(*CurSkinCard->SkinData);
}

// At position 0 only the right arrow shows, at 1 only the left, in between both. A strip that
// cannot scroll keeps both hidden, as SetData left them.
void CharacterSkinController::OnScrollRectValueChanged(float position) {
  if (!ScrollSkinCardRoot->horizontal) return;
  ImgLeftArrow->SetActive(position > 0);
  ImgRightArrow->SetActive(position < 1);
}

}  // namespace velkars
