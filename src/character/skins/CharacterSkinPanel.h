/*
 * Declares the two halves of the skin strip: a card that shows one skin with its state, and the
 * panel that holds the selection, the preview and the buttons. A selected card calls the panel's
 * public methods through its back pointer, while the panel creates, refreshes and destroys the
 * cards.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panel/UIPanel.h"

namespace velkars {

class Button;
class CanvasGroup;
class CharacterSkinController;
class Image;
class ScrollView;
class SkeletonView;
class Text;
struct Arms;
struct Doll;
struct ItemSkin;
struct Sprite;

// One skin of the doll's arms in the strip.
class CharacterSkinCard : public Component {
 public:
  // SetBtnState picks the button by this value; kUnfilled, held until the first fill, matches
  // none.
  enum State { kWorn = 0, kNotOwned = 1, kChangeable = 2, kOtherArms = 3, kUnfilled = 6 };

  void SetData(const ItemSkin& skin, const Arms& arms, CharacterSkinController& panel);
  // Needs an earlier SetData, which alone sets panel_.
  void RefreshData(const ItemSkin& skin, const Arms& arms);
  void CardAnim(int index);
  void CancelSelected();
  void OnBtnSelectClick(const std::string& skinid);
  void OnBtnInfoClick(const ItemSkin& skin);
  // Shows the frame and makes the card current, without testing whether it already is.
  void RefreshCardClick();
  bool IsSelected() const;

  void Bind(Binder& bind) override;

  Ref<Image> ImgBg, ImgUp, ImgState, ImgDoll;
  Ref<Node> ImgEquipedArrow, ImgSelectedFlame, ImgLockedMask, ImgBuyIcon, ImgActivityIcon;
  Ref<Text> TxtSkinName;
  Ref<Button> BtnInfo, BtnSelect;
  Ref<CanvasGroup> CvgRoot;
  std::vector<std::shared_ptr<Sprite>> SptBgs, SptUps, SptStates;
  int CardState = kUnfilled;
  bool IsGetable = false;
  // Not owned; each refresh points it to the record read last.
  const ItemSkin* SkinData = nullptr;

 private:
  void Fill(const ItemSkin& skin, const Arms& arms, bool refresh);
  void OnPicture(std::shared_ptr<Sprite> sprite);

  CharacterSkinController* panel_ = nullptr;
};

// Every skin made for the doll's arms, previewed as a picture and a model; an owned one that fits her current arms
// can be worn.
class CharacterSkinController : public UIPanel {
 public:
  static constexpr char kName[] = "SkinPanel";

  void OpenView(const std::string& charid);
  void RefreshSkinCard();
  void CloseView();
  void OnPanelClose() override;
  void UpdatePanel() override { RefreshSkinCard(); }
  void SetArmRes(const std::string& skinid);
  void SetBtnState(const CharacterSkinCard& card);
  void DollRootAnim();
  void OnBtnChangeClick();
  void OnBtnDropFromClick();

  void Bind(Binder& bind) override;

  Ref<Button> BtnChange, BtnEquiping, BtnDropFrom;
  // This list and the two after it run in parallel and need two entries each, since index is 0 or
  // 1.
  std::vector<Ref<Node>> RtfDollRoot;
  std::vector<Ref<CanvasGroup>> CvgDollRoot;
  std::vector<Ref<Image>> ImgDoll;
  Ref<CanvasGroup> CvgBtnRoot, CvgRoot;
  Ref<Node> TrfModelRoot, TrfSkinCardRoot, ImgLeftArrow, ImgRightArrow;
  Ref<SkeletonView> ModelGraphic;
  Ref<ScrollView> ScrollSkinCardRoot;
  // The first holds the strip's skins in ID order, the second those that fit the current arms.
  std::vector<const ItemSkin*> ListAllSkinData, ListAdaptSkinData;
  std::vector<Ref<CharacterSkinCard>> ListSkinCard;
  Ref<CharacterSkinCard> CurSkinCard;
  std::string pathSkinCard = "Prefabs/CharacterScene/CharacterSkinPanel/SkinCard";
  const Doll* dollData = nullptr;
  const Arms* armsData = nullptr;
  // Number of the latest preview load, by which late deliveries are recognised; index is its
  // remainder by 2.
  int count = 0;
  int index = 0;

 private:
  void SetData(const std::string& charid);
  void ReadLists();
  void GenerateSkinCard();
  void DestroyAllObj();
  void OpenAnim();
  void CardGroupAnim();
  void OnScrollRectValueChanged(float position);
  bool Ready() const { return buttonsLive_; }

  // Raised by the opening animation's callback, lowered by the next SetData.
  bool buttonsLive_ = false;
};

}  // namespace velkars
