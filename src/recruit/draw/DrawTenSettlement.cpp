/*
 * Turns the results of a draw into cards, plays the opening of each letter and ends with the
 * buttons for drawing again or leaving. The panel hands the results to a card controller, which
 * places the cards, fades them in with one shared tween and gives the doll cards to a waiting
 * list. A tapped letter leaves that list and opens the reveal view, whose close callback returns
 * to the card; a skip turns the waiting cards over together. Both ways end in ShowItemCard, which
 * converts duplicates and, after a pause, brings up the buttons. Init must run before cards are
 * made, because it fills their slots.
 */
#include "recruit/draw/DrawTenSettlement.h"

#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/UnitLabels.h"
#include "app/sdk/SDKMgr.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Input.h"
#include "engine/world/ParticleEmitter.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanelController.h"
#include "recruit/draw/ChurchPops.h"
#include "recruit/draw/PopCard_PreChar.h"
#include "recruit/draw/TransitionAnim.h"
#include "ui/items/ItemBox.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {

namespace {

constexpr char kDrawTenSettlementBundle[] = "game_icon_drawpanel";
// The five columns of the layout. CardController::Init pairs them with two rows, which gives ten
// slots.
constexpr float kSlotX[] = {-385, -200, -15, 170, 355};
constexpr Vec3 kSingleCard{0, 30, 0};

std::shared_ptr<Sprite> DrawTenSettlementDrawIcon(const std::string& name) {
  return ResMgr::GetIconOther(name, kDrawTenSettlementBundle);
}

// Takes the first non-zero entry of Price, so {0, 0, 30, 5} gives 30. A result without a price, or
// with only zeros in it, gives 0.
int ConversionCount(const BuildResultEx& result) {
  if (!result.Result.Price) return 0;
  const auto amount = std::ranges::find_if(*result.Result.Price, [](int value) { return value != 0; });
  return amount == result.Result.Price->end() ? 0 : *amount;
}

GetViewController& Reveal() { return *GetViewController::Shared(); }
// Callers test this for null, and callbacks that run later ask again instead of keeping a pointer
// from before the wait.
ChurchSceneController* SettlementChurch() { return GameMediator::Shown<ChurchSceneController>(); }

void OfferSkipInReveal() {
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  Reveal().OfferSkip({church->ScpDrawSettlementCtr().Get(), [] {
                        if (ChurchSceneController* shown = SettlementChurch())
                          shown->ScpDrawSettlementCtr()->OpenViewFromSkip();
                      }});
}

}  // namespace

REGISTER_COMPONENT(DrawCard);
REGISTER_COMPONENT(Church_LongPress);
REGISTER_COMPONENT(ItemPopGetCard);
REGISTER_COMPONENT(SettlementCard_Letter);
REGISTER_COMPONENT(SettlementCard_Char);
REGISTER_COMPONENT(SettlementCard_Item);
REGISTER_COMPONENT(CardController);
REGISTER_COMPONENT(DrawTenSettlement);

// The card's face.

void DrawCard::Bind(Binder& bind) {
  BIND(bind, pstLight, CvgRoot, imgBtm, imgDoll, imgFlame, imgType, imgVariant, imgRare, imgNew);
}

// ArmsData and DollData must both be set, since they are read without a test. The three rarity
// sprites are found by name, so rarity 3 loads DrawTenCard_Btm_3, DrawTenCard_Flame_3 and
// DrawTenCard_Quality_3.
void DrawCard::SetData(const BuildResultEx& result) {
  const Arms& arms = *result.ArmsData;
  ResMgr::ShowArmPicture(imgDoll.Get(), arms.InitialSkinid, ArmResourceType::Avatar_C, true);
  imgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(arms.CharClass)));
  imgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(arms.Variant)));
  const int rarity = result.DollData->BaseRare;
  imgBtm->SetSprite(DrawTenSettlementDrawIcon(fmt::format("DrawTenCard_Btm_{}", rarity)));
  imgFlame->SetSprite(DrawTenSettlementDrawIcon(fmt::format("DrawTenCard_Flame_{}", rarity)));
  imgRare->SetSprite(DrawTenSettlementDrawIcon(fmt::format("DrawTenCard_Quality_{}", rarity)));
  imgNew->SetVisible(result.IsNewDoll);
}

// The hold-to-preview.

void Church_LongPress::Bind(Binder& bind) { BIND(bind, TrfTimeRound, ImageRoundTime); }

// The press area starts hidden and disabled, so a card still in its letter cannot be previewed.
// EnablePress turns it on once the doll has been shown.
void Church_LongPress::SetData(const BuildResultEx& drawn, bool novice) {
  result = drawn;
  isNovice = novice;
  isDown = false;
  TrfTimeRound->SetActive(false);
  CanOperater = false;
  SetVisible(false);
}

void Church_LongPress::EnablePress() {
  SetVisible(true);
  CanOperater = true;
}

// Time and ring both restart from zero, so two short presses never add up to one long one.
void Church_LongPress::OnPointerDown(PointerEvent&) {
  if (!CanOperater) return;
  isDown = true;
  heldSeconds = 0;
  ImageRoundTime->SetFillAmount(0);
  TrfTimeRound->SetActive(true);
}

void Church_LongPress::OnPointerUp(PointerEvent&) {
  TrfTimeRound->SetActive(false);
  isDown = false;
}

void Church_LongPress::OnFixedStep() {
  // The hold counts only for a new doll; a duplicate never gets past this line.
  if (!isDown || !CanOperater || !result || !result->IsNewDoll) return;
  heldSeconds += Time::FixedDelta();
  // The fill runs from 0 to 1 and the hold lasts one second, so the seconds serve directly as the
  // fill: 0.4 seconds held is a ring 40 percent full.
  ImageRoundTime->SetFillAmount(std::min(heldSeconds, 1.0f));
  if (heldSeconds <= 1) return;
  TrfTimeRound->SetActive(false);
  // Cleared before the popup opens, so one press opens it at most once. Another preview needs a
  // new pointer down.
  isDown = false;
  ChurchSceneController* church = SettlementChurch();
  if (church && Input::PointerHeld())
    church->ScpPopCard_PreChar()->OpenPop(result->DollData->CharID, isNovice ? 1 : 2, 2);
}

// The conversion badge.

void ItemPopGetCard::Bind(Binder& bind) { BIND(bind, itemSmallBox); }

void ItemPopGetCard::SetData(int count) { itemSmallBox->SetIntenCoin(count); }

// The letter.

void SettlementCard_Letter::Bind(Binder& bind) {
  BIND(bind, CvgDntMove, CvgNeedMove, RtfRoot, RtfNeedMove, ImgLetter_Close, ImgLetter_Open, ImgLetter_Btm,
       ImgLetter_Btm_Bg, ArrSptLettterClose, ArrSptLettterOpen, ArrSptLettterBtm, ArrSptLettterBtm_Bg);
}

// Rarities 1 to 3 map to sprite indexes 0 to 2, so each of the four arrays needs an entry for all
// three. With another rarity the letter is still made visible but keeps the sprites it had.
void SettlementCard_Letter::SetData(const BuildResultEx& result, SettlementCard_Char*) {
  SetVisible(true);
  const int rarity = result.DollData->BaseRare;
  if (rarity < 1 || rarity > 3) return;
  ImgLetter_Btm_Bg->SetVisible(rarity > 1);
  const size_t index = static_cast<size_t>(rarity - 1);
  ImgLetter_Close->SetSprite(ArrSptLettterClose.at(index));
  ImgLetter_Open->SetSprite(ArrSptLettterOpen.at(index));
  ImgLetter_Btm->SetSprite(ArrSptLettterBtm.at(index));
  ImgLetter_Btm_Bg->SetSprite(ArrSptLettterBtm_Bg.at(index));
}

// Sets the values the opening sequence starts from: the root at 0.7 so that it can grow to 1, the
// moving part opaque and in place, the still part transparent. The open letter stays hidden until
// the sequence starts.
void SettlementCard_Letter::ResetForOpening() {
  SetVisible(true);
  ImgLetter_Open->SetVisible(false);
  CvgDntMove->SetAlpha(0);
  CvgNeedMove->SetAlpha(1);
  RtfNeedMove->SetAnchoredPosition({0, 0});
  ImgLetter_Open->GetNode()->SetLocalScale({1, 1, 1});
  RtfRoot->SetLocalScale({0.7f, 0.7f, 1});
}

void SettlementCard_Letter::ResetToSkipContinuousDraw() {
  CvgNeedMove->SetAlpha(0);
  CvgDntMove->SetAlpha(1);
  RtfRoot->SetLocalScale({1, 1, 1});
  ImgLetter_Btm->GetNode()->SetLocalScale({1, 1, 1});
  SetVisible(true);
}

// A doll card.

void SettlementCard_Char::Bind(Binder& bind) {
  BIND(bind, scpDrawCard, LongPress, cvgSettlementCard_Char, ImgBreath, TrfParticalStar, scpItemPopGetCard,
       ScpSettlementCard_Letter, CvgSettlementCard_Letter, CvgSettlementCard_DollDraw, CvgCardRoot, RtfRoot,
       RtfCardRoot, ImgBtmRoot, imgWhite, BtnLetter);
}

// Puts the card in its sealed state: wholly transparent until CardAnim fades it in, the letter
// opaque, the doll face hidden behind it and the button, breath and stars not yet active. The
// controller's IsNovice must already be set, because the long press copies it here.
void SettlementCard_Char::InitSettlementCard_Char(const BuildResultEx& result, int index, CardController* controller,
                                                  int rarity) {
  isOpenLetter = false;
  isShowItem = false;
  Result = result;
  scpCardCtr = controller;
  ImgBreath->SetActive(false);
  TrfParticalStar->SetActive(false);
  ImgBtmRoot->SetActive(true);
  // Remembered because CharCardTransformAnim moves the root to {0, 0}; the letter sequence puts it
  // back here once the reveal is open.
  RootPos = RtfRoot->LocalPosition();
  RtfCardRoot->SetAnchoredPosition({0, 20});
  isMaxRare = rarity == 3;
  BtnLetter->Clicked.Set(this, &SettlementCard_Char::OnBtnLetterClick);
  BtnLetter->GetNode()->SetName(fmt::format("Letter{}", index));
  Index = index;
  CvgSettlementCard_DollDraw->SetAlpha(0);
  CvgSettlementCard_Letter->SetAlpha(1);
  cvgSettlementCard_Char->SetAlpha(0);
  // The sealed card is tilted by 6 degrees. Both the tapped and the skipped opening turn it back
  // to 0.
  RtfRoot->SetLocalEuler({0, 0, 6});
  isNew = result.IsNewDoll;
  scpDrawCard->SetData(result);
  // The badge stays at zero size until ChangeAnim grows it, and only a duplicate has a count to
  // put on it.
  scpItemPopGetCard->GetNode()->SetLocalScale({0, 0, 0});
  if (!isNew) scpItemPopGetCard->SetData(ConversionCount(result));
  LongPress->SetData(result, controller->IsNovice);
  ScpSettlementCard_Letter->SetData(result, this);
  imgWhite->SetLocalScale({0, 0, 0});
  // Each card has its own id, such as seqChangeAnim4 for index 4, so that KillShowItem can finish
  // the conversions one by one.
  SeqId = fmt::format("seqChangeAnim{}", index);
}

void SettlementCard_Char::SetBtnLetterState(bool shown) { BtnLetter->SetVisible(shown); }

// Only rarity 3 has stars, whatever the caller asks for.
void SettlementCard_Char::SetStarsShown(bool shown) { TrfParticalStar->SetActive(shown && isMaxRare); }

// Runs when the card has finished appearing, or at once from Reset2EndState. A card whose letter
// is already open gets no button, breath or stars back.
void SettlementCard_Char::ShowAppeared() {
  ImgBreath->SetActive(!isOpenLetter);
  SetBtnLetterState(!isOpenLetter);
  SetStarsShown(!isOpenLetter);
}

void SettlementCard_Char::OnBtnLetterClick() {
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  // Set before EndAnim below, so that a ShowAppeared run for this card from then on cannot bring
  // its button back.
  isOpenLetter = true;
  SetBtnLetterState(false);
  ImgBreath->SetActive(false);
  SetStarsShown(false);
  scpCardCtr->ShowMask(true);
  ImgBtmRoot->SetActive(false);
  // Finishes the shared fade-in for the whole set, so that it no longer competes with the move and
  // fades that follow.
  scpCardCtr->EndAnim();
  // NormalCloseGetCallBack compares this with the number of cards to know the last letter. The
  // handler is cleared on the next line, so one card cannot be counted twice.
  ++scpCardCtr->ClickCount;
  BtnLetter->Clicked.Clear();
  Reveal().DisableBtnShare2Twitter();
  church->ShowDrawSkip(false);
  church->ScpDrawAnimCtr().PlayCardAnimByClick(this);
  AudioManager::PlayerSoundEffects(SoundType::ChouKa_Open);
}

void SettlementCard_Char::OpenAllAutoClick() {
  if (ChurchSceneController* church = SettlementChurch()) church->ScpDrawSettlementCtr()->TrfSkipMask->SetActive(true);
  BtnLetter->Clicked.Clear();
  scpCardCtr->HideUnSelectedCard(Index);
  CharCardTransformAnim();
}

// Moves the card to the centre and straightens it in 0.4 seconds, then starts the letter. The
// tween id is common to all cards, so starting one card stops a move still running for another.
void SettlementCard_Char::CharCardTransformAnim() {
  Tween::KillId("seqShowTheLetterAnim");
  Tween::Sequence(this)
      .Id("seqShowTheLetterAnim")
      .Insert(0, Tween::AnchorPos(RtfRoot, {0, 0}, 0.4f))
      .Insert(0, Tween::LocalRotate(RtfRoot, {0, 0, 0}, 0.4f))
      .OnComplete(this, [this] { DoLetterAnimByBtnLetterClick(); });
}

// The letter grows for 0.5 seconds, then its moving part slides to y -370 and fades until 1.0. The
// bottom doubles in size until 1.25, and the added interval puts the completion, which opens the
// reveal, at 1.5 seconds.
void SettlementCard_Char::DoLetterAnimByBtnLetterClick() {
  SettlementCard_Letter& letter = *ScpSettlementCard_Letter;
  letter.ResetForOpening();
  Tween::KillId("seqLetterAnim");
  Tween::Sequence(this)
      .Id("seqLetterAnim")
      .OnStart(this, [&letter] { letter.ImgLetter_Open->SetVisible(true); })
      .Insert(0, Tween::Scale(letter.RtfRoot, 1, 0.5f))
      .Insert(0.5f, Tween::Fade(letter.CvgNeedMove, 0, 0.5f))
      .Insert(0.5f, Tween::Fade(letter.CvgDntMove, 1, 0.3f))
      .Insert(0.5f, Tween::AnchorPosY(letter.RtfNeedMove, -370, 0.5f)
                        .OnStart(this,
                                 [this] {
                                   if (Result->DollData->BaseRare > 1)
                                     AudioManager::PlayerSoundEffects(SoundType::ChouKa_ShingA);
                                 }))
      .Insert(1.0f, Tween::Scale(letter.ImgLetter_Btm, 2, 0.25f))
      .AppendInterval(0.25f)
      .OnComplete(this, [this] {
        scpCardCtr->ShowBlackMask(true);
        // Decides how the reveal's close goes on: after a skip it continues with the cards still
        // waiting, otherwise it gives control back to the player.
        const bool skipped = Reveal().IsSkip;
        Reveal().OpenView(*Result,
                          skipped ? Callback<>{this, &SettlementCard_Char::HasTopClassDollCloseGetCallBack}
                                  : Callback<>{this, &SettlementCard_Char::NormalCloseGetCallBack},
                          true);
        ChurchSceneController* church = SettlementChurch();
        // A skip is offered only when it has something to open. This card has already left the
        // waiting list, so the last letter of a set offers none.
        if (church && !scpCardCtr->IsSingleDraw && church->ScpDrawAnimCtr().HasWaiting()) OfferSkipInReveal();
        // With the reveal open, the card goes back to its slot face up and the others reappear, so
        // the layout is complete when the reveal closes.
        ScpSettlementCard_Letter->SetVisible(false);
        RtfRoot->SetLocalPosition(RootPos);
        RtfRoot->SetLocalEuler({0, 0, 0});
        CvgSettlementCard_DollDraw->SetAlpha(1);
        scpCardCtr->ShowUnselectedCard(Index);
      });
}

void SettlementCard_Char::ShowShown() {
  RtfCardRoot->SetAnchoredPosition({0, 0});
  cvgSettlementCard_Char->SetAlpha(1);
  CvgSettlementCard_DollDraw->SetAlpha(1);
}

// Lowers both masks, then either finishes or waits for the next tap. With ten cards, closes one to
// nine bring the skip button back and the tenth goes on to ShowItemCard, as does the only close of
// a single draw.
void SettlementCard_Char::NormalCloseGetCallBack() {
  ShowShown();
  scpCardCtr->ShowMask(false);
  scpCardCtr->ShowBlackMask(false);
  Reveal().OfferSkip(nullptr);
  if (scpCardCtr->IsSingleDraw ||
      scpCardCtr->ClickCount >= static_cast<int>(scpCardCtr->listScpSettlementCard_Char.size()))
    return scpCardCtr->ShowItemCard();
  if (ChurchSceneController* church = SettlementChurch()) church->ShowDrawSkip(true);
  if (isOpenLetter && isNew) {
    // A new doll can be previewed while other letters are still sealed. ShowItemCard later passes
    // over cards already enabled here, so their light does not play again.
    scpDrawCard->pstLight->Play();
    LongPress->EnablePress();
  }
}

void SettlementCard_Char::HasTopClassDollCloseGetCallBack() {
  ShowShown();
  scpCardCtr->ShowBlackMask(false);
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  // The masks for the skip are left as they are on this path, because the cards still turning over
  // end in ShowItemCard, which takes over from there.
  if (church->ScpDrawAnimCtr().HasWaiting()) return church->ScpDrawAnimCtr().PalyCardAnimBySkip(*scpCardCtr);
  scpCardCtr->ShowMask(false);
  church->ScpDrawSettlementCtr()->TrfSkipMask->SetActive(false);
  scpCardCtr->ShowItemCard();
}

// Opens a card without the reveal: the letter fades out as the face fades in and slides from y 20
// to 0. It takes 0.56 seconds, the slide from 0.16 being the last to end, and then calls onDone if
// there is one.
void SettlementCard_Char::CardRootDownAnim(std::function<void()> onDone) {
  Tween::Sequence(this)
      .Insert(0, Tween::LocalRotate(RtfRoot, {0, 0, 0}, 0.16f))
      .Insert(0.08f, Tween::Fade(CvgSettlementCard_Letter, 0, 0.32f))
      .Insert(0.16f, Tween::AnchorPosY(RtfCardRoot, 0, 0.4f))
      .Insert(0.16f, Tween::Fade(cvgSettlementCard_Char, 1, 0.32f))
      .Insert(0.16f, Tween::Fade(CvgSettlementCard_DollDraw, 1, 0.32f))
      .OnComplete(this, [onDone = std::move(onDone)] {
        if (onDone) onDone();
      });
}

// A duplicate turns into her fragments, and then breathes over them.
void SettlementCard_Char::ChangeAnim() {
  if (isShowItem) return;
  Node* face = scpDrawCard->GetNode();
  // The face is level by 0.6 seconds and edge-on at 0.8, where it is hidden. A white flash covers
  // the swap from 0.8 to 1.1 while the badge grows to full size.
  Tween::Sequence(this)
      .Id(SeqId)
      .Insert(0, Tween::LocalRotate(face, {0, 0, 0}, 0.6f))
      .Insert(0.6f, Tween::LocalRotate(face, {0, 90, 0}, 0.2f).OnComplete(this, [face] { face->SetActive(false); }))
      .Insert(0.8f, Tween::Scale(imgWhite, 1, 0.1f))
      .Insert(0.8f, Tween::Fade(imgWhite->Require<Image>(), 0.85f, 0.1f))
      .Insert(0.8f, Tween::Scale(scpItemPopGetCard, 1, 0.2f))
      .Insert(0.9f, Tween::Scale(imgWhite, 0, 0.2f))
      .Insert(0.9f, Tween::Fade(imgWhite->Require<Image>(), 0, 0.2f))
      .OnComplete(this, [this, face] {
        isShowItem = true;
        ImgBreath->SetActive(false);
        face->SetActive(true);
        face->SetLocalEuler({0, 0, 0});
        scpDrawCard->CvgRoot->SetAlpha(0);
        // Each round fades the face in by 0.8 seconds, keeps it until 2.3 and has it gone at 2.8,
        // leaving the badge alone until 3.6. The empty call at 3.6 is there to stretch the round
        // to that length; without it the loop would restart at 2.8.
        Tween::Sequence(this)
            .Insert(0, Tween::Fade(scpDrawCard->CvgRoot, 1, 0.8f))
            .Insert(2.3f, Tween::Fade(scpDrawCard->CvgRoot, 0, 0.5f))
            .Insert(3.6f, Tween::DelayedCall(this, 0, {this, [] {}}))
            .Loops(-1);
      });
}

// An item card.

void SettlementCard_Item::Bind(Binder& bind) {
  BIND(bind, cvgSettlementCard, ImgBtm, ImgBox, ImgItem, ImgRare, TxtName);
}

void SettlementCard_Item::SetData(const ItemSimpleData& data) {
  const Item* item = Model().ItemData()->GetItem(data.ItemID);
  // An unknown id is only logged. The card keeps its place in the list and still fades in with the
  // others.
  if (!item) return Log::Debug("unknown item {}", data.ItemID);
  ImgBtm->SetSprite(DrawTenSettlementDrawIcon("DrawTenCard_Btm_" + item->Rare));
  ImgBox->SetSprite(ResMgr::GetIcon("Item_Quality_Boxs_" + item->Rare));
  ImgItem->SetSprite(ResMgr::GetIcon("Icon_CharCT_" + item->Icon));
  ImgRare->SetSprite(ResMgr::GetIcon("Item_Quality_Star_" + item->Rare));
  TxtName->SetText(item->Name);
}

// The cards.

void CardController::Bind(Binder& bind) {
  BIND(bind, objSettlementCard_Char, objSettlementCard_Item, ImgBalckMask, ImgMask);
}

// Fills the upper row from left to right and then the lower one, so index 6 is {-200, -80, 0}.
// Both InitCard loops stop at the size of this list, so no card is made while it is empty.
void CardController::Init() {
  ListInitPos.clear();
  for (const float y : {140.0f, -80.0f}) {
    for (const float x : kSlotX) ListInitPos.push_back({x, y, 0});
  }
}

void CardController::ShowMask(bool shown) { ImgMask->SetVisible(shown); }

void CardController::ShowBlackMask(bool shown) { ImgBalckMask->SetVisible(shown); }

void CardController::InitCard(const std::vector<BuildResultEx>& list, bool isNovice) {
  DestroyAllCard();
  // Set before the loop because each card reads it from the controller while it is being
  // initialised.
  IsNovice = isNovice;
  ClickCount = 0;
  IsSingleDraw = list.size() == 1;
  // Results beyond the ten slots get no card, though IsAllNew below still takes them into account.
  for (size_t i = 0; i < list.size() && i < ListInitPos.size(); ++i) {
    auto* card = objSettlementCard_Char.Instantiate<SettlementCard_Char>(GetNode());
    card->GetNode()->SetLocalPosition(IsSingleDraw ? kSingleCard : ListInitPos[i]);
    card->GetNode()->SetLocalScale({1.2f, 1.2f, 1.2f});
    card->InitSettlementCard_Char(list[i], static_cast<int>(i), this, list[i].DollData->BaseRare);
    // No letter can be tapped while it is fading in; ShowAppeared brings the button back.
    card->SetBtnLetterState(false);
    listScpSettlementCard_Char.emplace_back(card);
  }
  CardAnim(IsSingleDraw ? 3 : 1);
  if (ChurchSceneController* church = SettlementChurch())
    church->ScpDrawAnimCtr().AddAnim2List(listScpSettlementCard_Char);
  IsAllNew = std::ranges::all_of(list, &BuildResultEx::IsNewDoll);
}

void CardController::InitCard(const std::vector<ItemSimpleData>& items) {
  DestroyAllCard();
  for (size_t i = 0; i < items.size() && i < ListInitPos.size(); ++i) {
    auto* card = objSettlementCard_Item.Instantiate<SettlementCard_Item>(GetNode());
    card->GetNode()->SetLocalPosition(items.size() == 1 ? Vec3{0, 0, 0} : ListInitPos[i]);
    card->GetNode()->SetLocalScale({1.5f, 1.5f, 1.5f});
    card->cvgSettlementCard->SetAlpha(0);
    card->SetData(items[i]);
    listScpSettlementCard_Item.emplace_back(card);
  }
  CardAnim(2);
}

void CardController::CardAnim(int kind) {
  Tween::KillId("sqcSettlement");
  Tween sequence = Tween::Sequence(this).Id("sqcSettlement").Pause();
  if (kind == 2) {
    for (size_t i = 0; i < listScpSettlementCard_Item.size(); ++i) {
      const float at = 0.8f + 0.2f * static_cast<float>(i);
      SettlementCard_Item& card = *listScpSettlementCard_Item[i];
      sequence.Insert(at, Tween::Fade(card.cvgSettlementCard, 1, 0.3f))
          .Insert(at, Tween::Scale(card.GetNode(), 1, 0.2f));
    }
    sequence.Play();
    return;
  }
  for (size_t i = 0; i < listScpSettlementCard_Char.size(); ++i) {
    const float at = 0.8f + (kind == 3 ? 0 : 0.1f * static_cast<float>(i));
    SettlementCard_Char* card = listScpSettlementCard_Char[i].Get();
    sequence.Insert(at, Tween::Fade(card->cvgSettlementCard_Char, 1, 0.2f))
        .Insert(at, Tween::Scale(card->GetNode(), 1, 0.15f).OnComplete(card, [card] { card->ShowAppeared(); }));
  }
  sequence.Play();
}

// The shared tween is stopped first, since it drives the very nodes destroyed here. The lists are
// cleared last, which leaves nothing pointing at the old cards.
void CardController::DestroyAllCard() {
  Tween::KillId("sqcSettlement");
  for (const auto& card : listScpSettlementCard_Char) {
    if (card) card->GetNode()->DestroyNow();
  }
  for (const auto& card : listScpSettlementCard_Item) {
    if (card) card->GetNode()->DestroyNow();
  }
  listScpSettlementCard_Char.clear();
  listScpSettlementCard_Item.clear();
}

void CardController::EndAnim() { Tween::CompleteId("sqcSettlement"); }

// Stops the fade-in and writes its end values by hand, whereas EndAnim lets the tween itself jump
// to its end. The skip uses this one when it comes before the panel has reached step 3.
void CardController::Reset2EndState() {
  Tween::KillId("sqcSettlement");
  for (const auto& card : listScpSettlementCard_Char) {
    card->cvgSettlementCard_Char->SetAlpha(1);
    card->GetNode()->SetLocalScale({1, 1, 1});
    card->ShowAppeared();
  }
}

void CardController::HideUnSelectedCard(int index) {
  Tween::KillId("seqHideUnSelectedCard");
  Tween sequence = Tween::Sequence(this).Id("seqHideUnSelectedCard");
  for (const auto& card : listScpSettlementCard_Char) {
    if (card->Index == index) continue;
    card->SetStarsShown(false);
    sequence.Insert(0, Tween::Fade(card->cvgSettlementCard_Char, 0, 0.5f));
  }
  sequence.OnComplete(this, [] { Tween::KillId("seqHideUnSelectedCard"); });
}

void CardController::ShowUnselectedCard(int index) {
  for (const auto& card : listScpSettlementCard_Char) {
    if (card->Index == index) continue;
    card->SetStarsShown(!card->isOpenLetter || card->isMaxRare);
    card->cvgSettlementCard_Char->SetAlpha(1);
  }
}

// Completes the conversions instead of killing them, so one in progress lands in its finished
// state.
void CardController::KillShowItem() {
  for (const auto& card : listScpSettlementCard_Char) {
    if (card) Tween::CompleteId(card->SeqId);
  }
}

// The common end of tapped, skipped and single draws. The mask stays up from here until the
// routine has shown the buttons.
void CardController::ShowItemCard() {
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  ShowMask(true);
  church->ShowDrawSkip(false);
  Reveal().OfferSkip(nullptr);
  bool hasTop = false;
  for (const auto& card : listScpSettlementCard_Char) {
    hasTop = hasTop || card->isMaxRare;
    if (!card->isNew) {
      card->ChangeAnim();
    } else if (!card->LongPress->CanOperater) {
      card->scpDrawCard->pstLight->Play();
      card->LongPress->EnablePress();
    }
  }
  if (hasTop && !IsNovice) church->ChangeVersionFirstGold();
  // A routine left from an earlier call is stopped, so only the latest one shows the buttons.
  buttons_.Stop();
  buttons_ = StartRoutine(ChangeImgMaskAndBtnColseState());
}

// The 1.5 second wait outlasts the 1.1 seconds of a conversion, so the buttons arrive after the
// badges. DrawComplete, cleared when the panel opened, turns true only at the end.
Routine CardController::ChangeImgMaskAndBtnColseState() {
  ChurchSceneController* church = SettlementChurch();
  if (!church) co_return;
  Ref<DrawTenSettlement> settlement = church->ScpDrawSettlementCtr();
  settlement->ShowTransTrip(!IsAllNew);
  co_await Seconds(1.5f);
  settlement->ShowButtons(IsNovice);
  ShowMask(false);
  if (SDKMgr::Instance->mSdkChannel == SDKChannel::Pellmar) Reveal().EnableBtnShare2Twitter(true);
  if (ChurchSceneController* shown = SettlementChurch()) shown->ScpDrawPanelCtr()->DrawComplete = true;
}

// The order of the letters.

void DrawAnimController::PlayCardAnimByClick(SettlementCard_Char* card) {
  CurAnim = card;
  card->CharCardTransformAnim();
  if (ChurchSceneController* church = SettlementChurch())
    church->ScpDrawSettlementCtr()->Cards().HideUnSelectedCard(card->Index);
  // Taking the card out is what lets HasWaiting turn false after the last letter. Entries whose
  // card no longer exists go with it.
  std::erase_if(ListAnim,
                [card](const Ref<SettlementCard_Char>& waiting) { return !waiting || waiting.Get() == card; });
}

// Turns all waiting cards at the same time and counts them as they finish, so with four waiting
// only the fourth calls ShowItemCard. An empty list returns without calling it, which is why
// callers test HasWaiting first. The controller is held by reference and must outlive the tweens.
void DrawAnimController::PalyCardAnimBySkip(CardController& controller) {
  const int count = static_cast<int>(ListAnim.size());
  if (count == 0) return;
  skipDone_ = 0;
  for (const Ref<SettlementCard_Char>& card : ListAnim) {
    card->SetBtnLetterState(false);
    card->SetStarsShown(false);
    card->ImgBreath->SetActive(false);
    card->CardRootDownAnim([this, count, &controller] {
      if (++skipDone_ == count) controller.ShowItemCard();
    });
  }
}

// The panel.

void DrawTenSettlement::Bind(Binder& bind) {
  BIND(bind, TrfSkipMask, scpCardCtr, cvgRoot, rtfBar, TrfNoviceBtnRoot, TrfNormalBtnRoot, ImgBottom, ImgTransTrip,
       imgTitle, BtnNoviceReDraw, BtnNoviceAccept, BtnNormalReDraw, BtnNormalCancel, OnBtnCloseClick);
}

void DrawTenSettlement::Init() {
  scpCardCtr->Init();
  TrfSkipMask->SetActive(false);
  SetVisible(false);
}

// Builds the cards without opening the panel and holds the back key, which CloseView releases only
// on a final close.
void DrawTenSettlement::PrepareCards(const DrawResult& result) {
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  church->HoldBackKeyForDraw(true);
  scpCardCtr->InitCard(result.ListBuildResultEx, result.IsNovice);
}

// Leaves the bar flat and the title transparent for the caller to animate. A skip overwrites both
// with their end values instead.
void DrawTenSettlement::OpenLook() {
  SetVisible(true);
  cvgRoot->SetAlpha(1);
  rtfBar->SetLocalScale({1, 0, 1});
  imgTitle->SetColor({1, 1, 1, 0});
  ImgBottom->SetActive(true);
  HideRows();
}

void DrawTenSettlement::OpenViewFromNormal(const DrawResult& result) {
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  church->ScpDrawPanelCtr()->DrawComplete = false;
  church->NowStep = 3;
  scpCardCtr->ShowMask(false);
  scpCardCtr->ShowBlackMask(false);
  OpenLook();
  scpCardCtr->InitCard(result.ListBuildResultEx, result.IsNovice);
  // The bar opens from 0.4 to 0.55 seconds and the title is in by 0.65, before the first card
  // starts at 0.8.
  Tween::Sequence(this).Insert(0.4f, Tween::ScaleY(rtfBar, 1, 0.15f)).Insert(0.55f, Tween::Fade(imgTitle, 1, 0.1f));
}

void DrawTenSettlement::OpenViewFromSkip() {
  ChurchSceneController* shown = SettlementChurch();
  if (!shown) return;
  ChurchSceneController& church = *shown;
  church.ScpDrawPanelCtr()->DrawComplete = false;
  church.ShowDrawSkip(false);
  // NowStep must be read before it becomes 3 below. Steps 1 and 2 still have a transition to drop.
  if (church.NowStep == 1 || church.NowStep == 2) {
    church.ForgetTransition();
    scpCardCtr->Reset2EndState();
  } else {
    scpCardCtr->EndAnim();
  }
  church.NowStep = 3;
  church.ScpDrawPanelCtr()->SetVisible(false);
  // A reveal skipped drops its close, which would have settled its card in line with the others.
  for (const auto& card : scpCardCtr->listScpSettlementCard_Char) {
    if (card && card->isOpenLetter) card->ShowShown();
  }
  scpCardCtr->ShowBlackMask(false);
  scpCardCtr->ShowMask(true);
  const bool wasShown = IsVisible();
  if (!wasShown) {
    OpenLook();
    rtfBar->SetLocalScale({1, 1, 1});
    imgTitle->SetColor({1, 1, 1, 1});
  }
  // A skip on the last letter's reveal leaves nothing to open but the buttons still to show.
  if (!church.ScpDrawAnimCtr().HasWaiting()) return scpCardCtr->ShowItemCard();
  church.ScpDrawAnimCtr().PalyCardAnimBySkip(*scpCardCtr);
}

void DrawTenSettlement::OpenView(const std::vector<ItemSimpleData>& items) {
  OpenLook();
  scpCardCtr->InitCard(items);
  Tween::Sequence(this).Insert(0.4f, Tween::ScaleY(rtfBar, 1, 0.15f)).Insert(0.55f, Tween::Fade(imgTitle, 1, 0.1f));
}

void DrawTenSettlement::HideRows() {
  TrfNormalBtnRoot->SetActive(false);
  TrfNoviceBtnRoot->SetActive(false);
  ImgTransTrip->SetActive(false);
}

void DrawTenSettlement::ShowTransTrip(bool shown) { ImgTransTrip->SetActive(shown); }

void DrawTenSettlement::ShowButtons(bool isNovice) {
  ImgBottom->SetActive(false);
  TrfNoviceBtnRoot->SetActive(isNovice);
  TrfNormalBtnRoot->SetActive(!isNovice);
  if (isNovice) {
    BtnNoviceReDraw->Clicked.Set(this, &DrawTenSettlement::OnBtnNoviceReDrawClick);
    BtnNoviceAccept->Clicked.Set(this, &DrawTenSettlement::OnBtnNoviceAcceptClick);
    return;
  }
  BtnNormalReDraw->Clicked.Set(this, &DrawTenSettlement::OnBtnNormalReDrawClick);
  BtnNormalCancel->Clicked.Set(this, &DrawTenSettlement::OnBtnNormalCancelClick);
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  const DrawPanelController& panel = *church->ScpDrawPanelCtr();
  // Drawing again is hidden after a single draw, for a group with OnTargetFlag set, and when no
  // draw button is remembered to press again.
  BtnNormalReDraw->SetVisible(panel.CurDrawCount != 1 && !(panel.CurGroup && panel.CurGroup->OnTargetFlag) &&
                              panel.CurDrawButton);
}

// The cards go at once and the panel fades over 0.3 seconds. With isPre set it stops after
// resetting itself, leaving the back key held and the draw panel as it was for the draw that
// follows.
void DrawTenSettlement::CloseView(bool isPre) {
  ChurchSceneController* shown = SettlementChurch();
  if (!shown) return;
  ChurchSceneController& church = *shown;
  if (church.HasTransition()) church.ScpTransitionAnim3DCtr()->SetCameraInFront(false);
  church.ScpDrawPanelCtr()->SetVisible(false);
  Reveal().DisableBtnShare2Twitter();
  Reveal().OfferSkip(nullptr);
  church.ShowDrawSkip(false);
  scpCardCtr->DestroyAllCard();
  Tween::KillAll(cvgRoot.Get());
  Tween::Fade(cvgRoot, 0, 0.3f).OnComplete(this, [this, isPre] {
    SetVisible(false);
    Reveal().IsSkip = false;
    HideRows();
    if (isPre) return;
    // Only a final close rebuilds the draw panel; a draw again still needs the button it pressed.
    ChurchSceneController* root = SettlementChurch();
    if (!root) return;
    root->HoldBackKeyForDraw(false);
    root->ScpDrawPanelCtr()->CloseView();
    AudioManager::CurBGM_Play();
    root->ScpDrawPanelCtr()->OpenView();
    TopBarManager::Instance().UpdateTopBar();
    TopBarManager::Instance().ShowTopBar();
  });
}

void DrawTenSettlement::PrepareRedraw() {
  scpCardCtr->KillShowItem();
  TrfNormalBtnRoot->SetActive(false);
  CloseView(true);
}

void DrawTenSettlement::CloseAfterNovice(bool isReDraw) {
  scpCardCtr->KillShowItem();
  TrfNoviceBtnRoot->SetActive(false);
  // A redraw becomes isPre, so only accepting the result is a final close.
  CloseView(isReDraw);
}

void DrawTenSettlement::OnBtnCloseClick() {
  scpCardCtr->KillShowItem();
  CloseView(false);
}

void DrawTenSettlement::OnBtnNoviceAcceptClick() {
  if (ChurchSceneController* church = SettlementChurch()) church->ScpPopPreConfirm()->OpenPop(false);
}

void DrawTenSettlement::OnBtnNoviceReDrawClick() {
  if (ChurchSceneController* church = SettlementChurch()) church->ScpPopPreConfirm()->OpenPop(true);
}

void DrawTenSettlement::OnBtnNormalReDrawClick() {
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  if (DrawButton* button = church->ScpDrawPanelCtr()->CurDrawButton.Get()) button->OnButtonClick(true);
}

void DrawTenSettlement::OnBtnNormalCancelClick() {
  ChurchSceneController* church = SettlementChurch();
  if (!church) return;
  const auto& group = church->ScpDrawPanelCtr()->CurGroup;
  if (group && group->OnTargetFlag) Toast(CodeText("tarmeln_0147"));
  scpCardCtr->KillShowItem();
  CloseView(false);
}

}  // namespace velkars
