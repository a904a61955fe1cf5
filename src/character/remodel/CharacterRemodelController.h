#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "character/breakthrough/BreakCards.h"
#include "engine/ui/ScrollView.h"
#include "model/doll/RankTree.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterRemodelController;
class Image;
class ParticleEmitter;
class SkeletonView;
class Text;
struct Arms;

// One rank of an arms' tree under its remodel card.
class CharacterRemodel_RankBall : public Component {
 public:
  void SetData(const RankTree& tree);

  void Bind(Binder& bind) override;

  Ref<Image> ImgBtm;
  Ref<Text> TxtNum;
  std::vector<std::string> SptBtms;
  static constexpr char hexGray[] = "4E4E4EFF";
};

// The scroll area of a remodel card: its movable part is pulled up to arm a switch, and a pull let go short of the top
// falls back or completes.
class CharacterRemodelCard_Assist : public ScrollView {
 public:
  void OnEndDrag(PointerEvent& event) override;
  void DoMoveRoot(float targetY);

 protected:
  // The part moves between rest and a little past the raised height, never below or above.
  void SetContentPosition(Vec2 position) override;
};

// The base arms or one of its remodel variants; the worn one stands raised.
class CharacterRemodelCard : public Component {
 public:
  static constexpr float kRaised = 49;
  // A pull let go above this height completes; at or below it, falls back.
  static constexpr float kPullHalfway = 15;

  void SetBaseData(const UpgradeDataEx* data, int index, CharacterRemodelController* owner);
  void SetData(const UpgradeDataEx* data, int index, CharacterRemodelController* owner);
  void OnBtnRemodelClick();
  void OnScrollRectValueChanged(Vec2 position);
  void CancelCardArmed(const std::string& armsid);
  void OnBtnLockClick();
  void OnBtnUnlockClick();
  // The card just unlocked grows back into its place.
  void PlayUnlock();
  void OnBtn2UpgradeViewClick();
  void ShowInfo(const UpgradeDataEx& data);
  void OnBtnInfoClose();

  void Bind(Binder& bind) override;

  Ref<Image> ImgBg, ImgRemodelType, ImgMask, ImgBtmType, ImgFingerUp, ImgFingerDown, ImgMoveBg, ImgBtmSelected_Breath,
      ImgDoll, ImgVariant, ImgType, ImgPlaceholder;
  std::vector<std::string> SptBgs, SptRemodelTypes, SptMasks, SptBtmTypes, SptFingerUps, SptFingerDowns, SptMoveBgs,
      SptPlaceholders;
  Ref<Text> TxtArmsName, TxtLockInfo;
  Ref<Button> BtnLock, BtnUnlock, BtnRemodel, Btn2UpgradeView, BtnInfo, BtnInfoClose;
  Ref<Node> TrfPopInfo;
  Ref<CanvasGroup> CvgPopInfo;
  Ref<Text> ImgBgDecTitle, TxtBgDec, TxtSkillDec;
  std::vector<Ref<AttributeCard>> ListObjAttCard;
  Ref<Node> RtfMoveRoot, TrfShowRoot, TrfRankBallRoot, TrfModelRoot;
  Ref<CharacterRemodelCard_Assist> ScrollRectDoll;
  Ref<SkeletonView> ModelGraphic;
  Ref<CanvasGroup> CvgRoot;
  Ref<ParticleEmitter> Par_UnlockArms, Par_ChangeArms;

  std::vector<UpgradeDataEx> list;
  std::string armsID, charID;
  int index = 0;
  bool isBase = false;

 private:
  void Fill(const UpgradeDataEx* data, int cardIndex, bool base, CharacterRemodelController* owner);
  void ApplyState(const UpgradeDataEx& data);
  void MakeRankBalls();
  // The arms' figure: live on the worn card, tinted and still on another usable one.
  void ShowModel(bool live);
  void Sprite(Image& image, const std::vector<std::string>& sprites, size_t at);

  Ref<CharacterRemodelController> owner_;
  std::vector<Ref<Node>> listRankBall;
  std::optional<UpgradeDataEx> shown_;
  // The figure asked for last; an older one that arrives late is dropped.
  int modelLoad_ = 0;
};

// The doll's base arms and its variants as a row of cards joined by lines; a card's button switches the doll to it.
class CharacterRemodelController : public UIPanel {
 public:
  static constexpr char kName[] = "RemodelPanel";
  static constexpr int kCards = 4;

  void OpenView(const std::string& charid);
  void RefreshView(const std::string& charid);
  void UpdatePanel() override;
  void OnPanelClose() override;
  void CancelRemodelCardArmed(CharacterRemodelCard& card, const std::string& armsid);
  const std::vector<Ref<CharacterRemodelCard>>& ListRemodelCard() const { return listRemodelCard; }

  void Bind(Binder& bind) override;

  std::vector<Ref<Node>> TrfLine;
  std::vector<Ref<Image>> ImgLine, ImgLine_Breath;
  Ref<Node> TrfCardRoot;
  Ref<CanvasGroup> CvgRoot;
  Ref<Image> ImgMask;
  std::vector<Ref<CharacterRemodelCard>> listRemodelCard;
  std::vector<UpgradeDataEx> listTmp;
  Ref<CharacterRemodelCard> CurRemodelCard;

 private:
  void Collect(const std::string& armsid);
  void FillCards();
  void SetLine();
  void PlayOpening();

  // The doll the panel was opened for; the scene's state may name none when the scene was entered from home.
  std::string charId_;
};

}  // namespace velkars
