#pragma once

#include <optional>
#include <string>

#include "app/panel/UIPanel.h"
#include "engine/ui/BackKey.h"

namespace velkars {

class Button;
class CanvasGroup;
class Image;
class ImageDrag;
class ScrollView;
class SkeletonView;
class Text;
class Toggle;

// A choice card: an arms of the doll, or a skin of the arms.
class DollFileUpgrade : public Component {
 public:
  void SetSkinData(const std::string& skinid);
  void SetArmsData(const std::string& armsid);

  Ref<Node> UpgradeLock, SkinLock, SelectRoot;
  Ref<Text> TxtName;
  Ref<Button> BtnCard;
  std::string SkinID, ArmsID;

  void Bind(Binder& bind) override;

 private:
  Ref<Image> ImageBoxDown, ImageQuality, ImageIcon;
};

// The button that shows the current arms or skin, and the list that opens from it.
class DollFileUpgradeLoader : public Component {
 public:
  void UpdateCurrent();
  void OnBtn();
  void OnBtnBack();
  void LoadCards();
  void OnBtnCardSkin(const std::string& skinid);
  void OnBtnCardArms(const std::string& armsid);

  bool IsSkin = false;

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;

  Ref<Node> BtnRoot, WindowRoot, Content;
  Ref<CanvasGroup> BtnCG, WindowCG;
  Ref<DollFileUpgrade> CurrentSet, CardObj;
  // The open list hides the top bar, so the back key would have nothing to close it.
  BackKeyHold backKey_{this};
};

// One voice line: its title, its text and a play mark, or the condition that opens it.
class VoiceCard : public Component {
 public:
  // What keeps a line of the arms closed: marriage, or a level of favor; none when it is open.
  static std::optional<std::string> LockOf(const std::string& armsId, const std::string& cvType);

  void SetData(const std::string& armsId, const std::string& cvType, const std::string& skinid);
  void OnBtnClick();

  bool IsLocked() const;
  const std::string& LockText() const;
  std::string cvtype, ArmsID, SkinID;
  bool voiceEnable = false;

  void Bind(Binder& bind) override;

 private:
  Ref<Node> Root, ContentRoot, VoiceIcon, NormalRoot, LockRoot;
  Ref<Text> Title, Content, TxtLock;
  float DeltaHeight = 24;
};

// The voice page: one card a voice type.
class VoiceCardLoader : public Component {
 public:
  void LoadVoiceCards(const std::string& armsid, const std::string& skinid);
  void DestroyAllCards();

  void Bind(Binder& bind) override;

 private:
  Ref<Node> Content;
  Ref<VoiceCard> VoiceCardObj;
  Ref<ScrollView> SRect;
};

// The file of one arms: its art, names, icons and background, the voice page, and the zoom mode.
class CharFileViewController : public UIPanel {
 public:
  void LoadPanel();
  void OpenView(const std::string& armsid);
  void ResetViewData(const std::string& armsid);
  void CloseView();
  void OnPanelClose() override;
  void OnBtnSwitch();
  void OnBtnMagnifierClick();
  void OnBtnBackMagnifierClick();
  void OnTglBasic(bool on);
  void OnTglVoice(bool on);

  bool InZoom() const { return inZoom_; }
  std::string ArmsID;
  bool isnormalimg = true;
  Ref<DollFileUpgradeLoader> DFUpgradeLoader, DFSkinLoader;
  Ref<VoiceCardLoader> VoiceLoader;

  void Bind(Binder& bind) override;

 private:
  void OnWake() override;
  void StopZoomTweens();

  Ref<Node> Root, TrfButtonArray, BasicRoot, VoiceRoot, RectBattleRoot, RectNormalRoot, RectBackgroundData, UpgradeRoot,
      SkinRoot, CVRoot, MaskRoot, InfoPanel;
  Ref<CanvasGroup> InfoPanelCG, RootCG;
  Ref<Image> ImgCharBattle, ImgCharNormal, ImageBg, ImageSpineBg, ImgType, ImgVariant, ImgNation;
  Ref<Text> TxtCharName, TxtFullName, TxtType, TxtAcademy, TxtBackgroundData, TxtCV;
  Ref<Button> BtnBackMagnifier;
  Ref<Toggle> TglBasic, TglVoice;
  Ref<ImageDrag> BattleRootDrag, NormalRootDrag;
  Ref<SkeletonView> SpineRoot;
  bool inZoom_ = false;
  // The top bar is hidden in zoom mode, so the key is claimed there to close the file.
  BackKeyHold zoomKey_{this};
};

}  // namespace velkars
