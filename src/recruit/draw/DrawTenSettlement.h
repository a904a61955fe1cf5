#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "model/items/ItemSimpleData.h"
#include "model/recruit/DrawResult.h"

namespace velkars {

class CardController;
class ItemSmallBox;
class ParticleEmitter;
class SettlementCard_Char;

// The face of a drawn doll on her card.
class DrawCard : public Component {
 public:
  void SetData(const BuildResultEx& result);

  void Bind(Binder& bind) override;

  Ref<ParticleEmitter> pstLight;
  Ref<CanvasGroup> CvgRoot;

 private:
  Ref<Image> imgBtm, imgDoll, imgFlame, imgType, imgVariant, imgRare, imgNew;
};

// Holding a new doll's card for a second opens her preview.
class Church_LongPress : public Component, public PointerHandler {
 public:
  void SetData(const BuildResultEx& result, bool isNovice);
  void EnablePress();

  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

  void Bind(Binder& bind) override;

  bool CanOperater = false;

 private:
  void OnFixedStep() override;

  Ref<Node> TrfTimeRound;
  Ref<Image> ImageRoundTime;
  std::optional<BuildResultEx> result;
  bool isDown = false, isNovice = false;
  float heldSeconds = 0;
};

// The conversion of a duplicate: the shared item card with its fragments.
class ItemPopGetCard : public Component {
 public:
  void SetData(int count);

  void Bind(Binder& bind) override;

 private:
  Ref<ItemSmallBox> itemSmallBox;
};

// The sealed letter over a doll card, in the look of her rarity.
class SettlementCard_Letter : public Component {
 public:
  void SetData(const BuildResultEx& result, SettlementCard_Char* card);
  void ResetForOpening();
  void ResetToSkipContinuousDraw();

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> CvgDntMove, CvgNeedMove;
  Ref<Node> RtfRoot, RtfNeedMove;
  Ref<Image> ImgLetter_Close, ImgLetter_Open, ImgLetter_Btm, ImgLetter_Btm_Bg;

 private:
  std::vector<std::shared_ptr<Sprite>> ArrSptLettterClose, ArrSptLettterOpen, ArrSptLettterBtm, ArrSptLettterBtm_Bg;
};

// One doll of a draw.
class SettlementCard_Char : public Component {
 public:
  void InitSettlementCard_Char(const BuildResultEx& result, int index, CardController* controller, int rarity);
  void SetBtnLetterState(bool shown);
  void ShowAppeared();
  void CharCardTransformAnim();
  void CardRootDownAnim(std::function<void()> onDone);
  void ChangeAnim();
  void OpenAllAutoClick();
  void SetStarsShown(bool shown);
  void ShowShown();

  void Bind(Binder& bind) override;

  Ref<DrawCard> scpDrawCard;
  Ref<Church_LongPress> LongPress;
  Ref<CanvasGroup> cvgSettlementCard_Char;
  Ref<Node> ImgBreath, TrfParticalStar;
  bool isNew = false, isMaxRare = false, isShowItem = false, isOpenLetter = false;
  int Index = 0;
  std::string SeqId;
  std::optional<BuildResultEx> Result;

 private:
  void OnBtnLetterClick();
  void DoLetterAnimByBtnLetterClick();
  void NormalCloseGetCallBack();
  void HasTopClassDollCloseGetCallBack();

  Ref<ItemPopGetCard> scpItemPopGetCard;
  Ref<SettlementCard_Letter> ScpSettlementCard_Letter;
  Ref<CanvasGroup> CvgSettlementCard_Letter, CvgSettlementCard_DollDraw, CvgCardRoot;
  Ref<Node> RtfRoot, RtfCardRoot, ImgBtmRoot, imgWhite;
  Ref<Button> BtnLetter;
  Ref<CardController> scpCardCtr;
  Vec3 RootPos{};
};

// One item of an item draw.
class SettlementCard_Item : public Component {
 public:
  void SetData(const ItemSimpleData& item);

  void Bind(Binder& bind) override;

  Ref<CanvasGroup> cvgSettlementCard;

 private:
  Ref<Image> ImgBtm, ImgBox, ImgItem, ImgRare;
  Ref<Text> TxtName;
};

// Lays out the cards of a draw, makes them appear, and brings the buttons once every one is shown.
class CardController : public Component {
 public:
  void Init();
  void InitCard(const std::vector<BuildResultEx>& list, bool isNovice);
  void InitCard(const std::vector<ItemSimpleData>& items);
  void DestroyAllCard();
  void EndAnim();
  void Reset2EndState();
  void HideUnSelectedCard(int index);
  void ShowUnselectedCard(int index);
  void ShowItemCard();
  void KillShowItem();
  void ShowMask(bool shown);
  void ShowBlackMask(bool shown);

  void Bind(Binder& bind) override;

  std::vector<Ref<SettlementCard_Char>> listScpSettlementCard_Char;
  int ClickCount = 0;
  bool IsSingleDraw = false, IsNovice = false, IsAllNew = false;

 private:
  Routine ChangeImgMaskAndBtnColseState();
  void CardAnim(int kind);

  Template objSettlementCard_Char, objSettlementCard_Item;
  Ref<Image> ImgBalckMask, ImgMask;
  std::vector<Ref<SettlementCard_Item>> listScpSettlementCard_Item;
  std::vector<Vec3> ListInitPos;
  RoutineHandle buttons_;
};

// The order in which the letters are opened.
class DrawAnimController {
 public:
  void AddAnim2List(const std::vector<Ref<SettlementCard_Char>>& cards) { ListAnim = cards; }
  void PlayCardAnimByClick(SettlementCard_Char* card);
  void PalyCardAnimBySkip(CardController& controller);
  bool HasWaiting() const { return !ListAnim.empty(); }

  std::vector<Ref<SettlementCard_Char>> ListAnim;
  Ref<SettlementCard_Char> CurAnim;

 private:
  int skipDone_ = 0;
};

// The panel that shows what a draw gave.
class DrawTenSettlement : public Component {
 public:
  void Init();
  // What the draw gave, before the transition, so that a skip has cards to show.
  void PrepareCards(const DrawResult& result);
  void OpenViewFromNormal(const DrawResult& result);
  void OpenViewFromSkip();
  void OpenView(const std::vector<ItemSimpleData>& items);
  void CloseView(bool isPre);
  // A draw again asked for from here: the panel goes, the draw panel stays hidden.
  void PrepareRedraw();
  void CloseAfterNovice(bool isReDraw);
  void ShowButtons(bool isNovice);
  void ShowTransTrip(bool shown);
  CardController& Cards() { return *scpCardCtr; }

  void Bind(Binder& bind) override;

  Ref<Node> TrfSkipMask;

 private:
  void OpenLook();
  void OnBtnCloseClick();
  void OnBtnNoviceAcceptClick();
  void OnBtnNoviceReDrawClick();
  void OnBtnNormalReDrawClick();
  void OnBtnNormalCancelClick();
  void HideRows();

  Ref<CardController> scpCardCtr;
  Ref<CanvasGroup> cvgRoot;
  Ref<Node> rtfBar, TrfNoviceBtnRoot, TrfNormalBtnRoot, ImgBottom, ImgTransTrip;
  Ref<Image> imgTitle;
  Ref<Button> BtnNoviceReDraw, BtnNoviceAccept, BtnNormalReDraw, BtnNormalCancel;
};

}  // namespace velkars
