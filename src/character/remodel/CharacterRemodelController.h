#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"
#include "character/breakthrough/BreakCards.h"
#include "model/doll/RankTree.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterRemodelController;
class Image;
class ParticleEmitter;
class Text;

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

// The base arms or one of its remodel variants; the worn one stands raised.
class CharacterRemodelCard : public Component {
 public:
  static constexpr float kRaised = 49;

  void SetBaseData(const UpgradeDataEx* data, int index, CharacterRemodelController* owner);
  void SetData(const UpgradeDataEx* data, int index, CharacterRemodelController* owner);
  void OnBtnRemodelClick();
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
  Ref<Node> RtfMoveRoot, TrfShowRoot, TrfRankBallRoot;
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
  void Sprite(Image& image, const std::vector<std::string>& sprites, size_t at);

  Ref<CharacterRemodelController> owner_;
  std::vector<Ref<Node>> listRankBall;
  std::optional<UpgradeDataEx> shown_;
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
