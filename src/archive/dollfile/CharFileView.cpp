/*
 * Shows the file of one doll: its pictures, texts, moving figure and voice lines, with pickers for
 * its forms and skins and a zoom on the picture. The chosen form and skin live in GameDataCache as
 * DollFileArmsID and DollFileSkinID, and must be set before the view opens. A picker writes the
 * new ids there and then calls ResetViewData, which reads them back and refills the whole view.
 * Fades end in callbacks that hide nodes or give input back, so a tween that is overtaken by its
 * opposite has to be killed first.
 */
#include "archive/dollfile/CharFileView.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/UnitLabels.h"
#include "app/audio/CVManager.h"
#include "archive/dollfile/DollFileViews.h"
#include "engine/anim/SkeletonView.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Input.h"
#include "model/GameDataCache.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/Favorite.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/text/StringsCache.h"
#include "resources/audio/SoundType.h"
#include "ui/input/ImageDrag.h"

namespace velkars {

namespace {

// Shared by all tweens here, so a move, a tint and a fade started together also end together. The
// callbacks on the fades count on this when they switch nodes off.
constexpr float kFade = 0.3f;
// Compared as whole names, and before the touch lines. TapHead5 also contains TapHead, so in the
// other order it would go to the favor table instead of the marriage check.
constexpr std::string_view kMarriageLines[] = {"TapHead5", "TapBodyA5", "TapBodyB5", "Ready2", "Proposal"};
// Looked for inside the name, so a numbered variant counts too: TapBodyA3 contains TapBodyA.
constexpr std::string_view kTouchLines[] = {"TapBodyA", "TapBodyB", "TapHead"};
// The width is fixed; a card's height follows its text in VoiceCard::SetData.
constexpr float kCardWidth = 464;

GameDataCache& Cache() { return GameDataCache::Instance(); }

// Gives an empty Ref when the doll file scene is not shown, so callers test the result before use.
Ref<CharFileViewController> FileView() {
  auto* root = GameMediator::Shown<DollFileSceneController>();
  return root ? root->DollFileView : Ref<CharFileViewController>();
}

// The level of favor from which a touch line opens, when the doll's favor table holds it under a level still ahead.
std::optional<int> FavorLock(const Arms& arms, const std::string& type) {
  FavoriteProxy& favor = *Model().FavoriteData();
  const auto* row = favor.Charfavorite.Find(arms.CharID);
  // A doll without a row or without conditions has no favor locks, so its touch lines are open.
  if (!row || !*row || (*row)->CvCondition.empty()) return std::nullopt;
  const auto* mine = favor.userFavorites.Find(arms.CharID);
  // A doll without a favor record counts as level 0: a line listed under 0 is open to it, one
  // listed under 1 is not.
  const int level = mine && *mine ? (*mine)->FavoriteLevel : 0;
  const auto& levels = (*row)->CvCondition;
  std::optional<int> last;
  bool below = true;
  // The keys are favor levels and the bound is inclusive, so a table of five rows is read in full
  // whether its keys run from 0 to 4 or from 1 to 5. Missing keys are skipped, but a key above the
  // row count is not reached, so keep the keys without gaps.
  for (int key = 0; key <= static_cast<int>(levels.size()); ++key) {
    const std::string* types = levels.Find(key);
    if (!types || !std::ranges::count(Split(*types, '|'), type)) continue;
    last = key;
    // One listed level already reached clears this for good and opens the line. For a line listed
    // under 3, level 2 gives 3 as the lock, while level 3 gives no lock.
    below = below && level < key;
  }
  return last && below ? last : std::nullopt;
}

}  // namespace

REGISTER_COMPONENT(DollFileUpgrade);
REGISTER_COMPONENT(DollFileUpgradeLoader);
REGISTER_COMPONENT(VoiceCard);
REGISTER_COMPONENT(VoiceCardLoader);
REGISTER_COMPONENT(CharFileViewController);

// Choice cards.

void DollFileUpgrade::Bind(Binder& bind) {
  BIND(bind, ImageBoxDown, ImageQuality, ImageIcon, TxtName, UpgradeLock, SkinLock, SelectRoot, BtnCard);
}

void DollFileUpgrade::SetSkinData(const std::string& skinid) {
  SkinID = skinid;
  // The icon is set in a callback, so the code below must not count on the new sprite being there
  // yet.
  ResMgr::GetArmResource(skinid, ArmResourceType::Avatar_C,
                         {this, [this](std::shared_ptr<Sprite> sprite) { ImageIcon->SetSprite(std::move(sprite)); }});
  ImageIcon->GetNode()->SetLocalScale({1, 1, 1});
  ImageQuality->SetSprite(ResMgr::GetIcon("Item_Quality_Boxs_Skin"));
  ImageBoxDown->SetSprite(ResMgr::GetIcon("Item_Quality_Down_0"));
  const ItemSkin* skin = Model().ItemData()->GetItemSkin(skinid);
  // An unknown skin leaves the name empty instead of reading through a null pointer.
  TxtName->SetText(skin ? skin->Name : "");
  BtnCard->sound = CueName(SoundType::Button_selection_A);
}

void DollFileUpgrade::SetArmsData(const std::string& armsid) {
  ArmsID = armsid;
  const Arms& arms = Model().DollData()->RequireArms(armsid);
  ResMgr::GetArmResource(arms.InitialSkinid, ArmResourceType::Avatar_C,
                         {this, [this](std::shared_ptr<Sprite> sprite) { ImageIcon->SetSprite(std::move(sprite)); }});
  ImageIcon->GetNode()->SetLocalScale({1, 1, 1});
  // Icon names run two above the doll's base rarity: a BaseRare of 3 picks Item_Quality_Boxs_5 and
  // Item_Quality_Down_5.
  const int rarity = Model().DollData()->getDolls(arms.CharID).BaseRare + 2;
  ImageQuality->SetSprite(ResMgr::GetIcon(fmt::format("Item_Quality_Boxs_{}", rarity)));
  ImageBoxDown->SetSprite(ResMgr::GetIcon(fmt::format("Item_Quality_Down_{}", rarity)));
  TxtName->SetText(arms.ArmsName);
  BtnCard->sound = CueName(SoundType::Button_unlock_A);
}

// The two choice widgets.

void DollFileUpgradeLoader::Bind(Binder& bind) {
  BIND(bind, BtnRoot, WindowRoot, Content, BtnCG, WindowCG, CurrentSet, CardObj, IsSkin, OnBtn, OnBtnBack);
}

void DollFileUpgradeLoader::OnWake() { CurrentSet->BtnCard->Clicked.Connect(this, &DollFileUpgradeLoader::OnBtn); }

// Reads the choice from the cache, so the ids there must be up to date before this is called.
void DollFileUpgradeLoader::UpdateCurrent() {
  if (IsSkin) return CurrentSet->SetSkinData(Cache().DollFileSkinID);
  CurrentSet->SetArmsData(Cache().DollFileArmsID);
}

void DollFileUpgradeLoader::OnBtn() {
  backKey_.Take({this, &DollFileUpgradeLoader::OnBtnBack});
  // Input stays blocked until the button's fade completes. If that tween were killed without its
  // callback, nothing in this method would give input back.
  IgnoreUserAction(true);
  TopBarManager::Instance().HideTopBar();
  // The cards are built anew at each opening, so locks and the selection mark follow the present
  // state of the model and the cache.
  LoadCards();
  Tween::Fade(BtnCG, 0, kFade).OnComplete(this, [this] {
    BtnRoot->SetActive(false);
    IgnoreUserAction(false);
  });
  WindowRoot->SetActive(true);
  Tween::Fade(WindowCG, 1, kFade);
}

// Serves the back key and also the card handlers, which close the window after a choice. It undoes
// OnBtn step by step.
void DollFileUpgradeLoader::OnBtnBack() {
  backKey_.GiveBack();
  IgnoreUserAction(true);
  Tween::Fade(WindowCG, 0, kFade).OnComplete(this, [this] {
    // The window is switched off when the fade is over; done earlier, it would vanish at once.
    WindowRoot->SetActive(false);
    TopBarManager::Instance().ShowTopBar();
    IgnoreUserAction(false);
  });
  BtnRoot->SetActive(true);
  Tween::Fade(BtnCG, 1, kFade);
}

void DollFileUpgradeLoader::LoadCards() {
  Content->DestroyChildren();
  // Clones the template and turns on the clone and its name, so the template itself can stay
  // hidden.
  const auto add = [this] {
    DollFileUpgrade* card = Clone(CardObj.Get(), Content);
    card->GetNode()->SetLocalPosition({0, 0, 0});
    card->SetVisible(true);
    card->TxtName->SetVisible(true);
    return card;
  };
  if (IsSkin) {
    for (const ItemSkin* skin : Model().ItemData()->getItemSkinList(Cache().DollFileArmsID)) {
      DollFileUpgrade* card = add();
      card->GetNode()->SetName("Skin" + skin->ID);
      card->SetSkinData(skin->ID);
      card->SelectRoot->SetActive(skin->ID == Cache().DollFileSkinID);
      card->UpgradeLock->SetActive(false);
      card->SkinLock->SetActive(!skin->IsUnLock());
      // A locked card gets no handler, so a click on it chooses nothing. The id is copied into the
      // handler because the click comes long after this loop has ended.
      if (skin->IsUnLock()) card->BtnCard->Clicked.Set(this, [this, id = skin->ID] { OnBtnCardSkin(id); });
    }
    return;
  }
  const std::string& dollId = Model().DollData()->RequireArms(Cache().DollFileArmsID).CharID;
  // Offers the forms that belong to the same doll as the current one, found through its CharID.
  for (const Arms* arms : Model().DollData()->GetAllArmsOnDoll(dollId)) {
    DollFileUpgrade* card = add();
    card->GetNode()->SetName("Arms" + arms->ArmsID);
    card->SetArmsData(arms->ArmsID);
    card->SelectRoot->SetActive(arms->ArmsID == Cache().DollFileArmsID);
    card->SkinLock->SetActive(false);
    card->UpgradeLock->SetActive(!arms->IsUnlock);
    if (arms->IsUnlock) card->BtnCard->Clicked.Set(this, [this, id = arms->ArmsID] { OnBtnCardArms(id); });
  }
}

void DollFileUpgradeLoader::OnBtnCardSkin(const std::string& skinid) {
  Ref<CharFileViewController> view = FileView();
  if (!view) return;
  // Choosing the skin already shown just closes the window and spares a full reload. Do not
  // rebuild the cards in here: skinid refers to the string held by the clicked card's handler,
  // which could be destroyed with its card.
  if (skinid != Cache().DollFileSkinID) {
    Cache().DollFileSkinID = skinid;
    view->ResetViewData(Cache().DollFileArmsID);
  }
  view->DFSkinLoader->OnBtnBack();
}

void DollFileUpgradeLoader::OnBtnCardArms(const std::string& armsid) {
  Ref<CharFileViewController> view = FileView();
  if (!view) return;
  if (armsid != Cache().DollFileArmsID) {
    Cache().DollFileArmsID = armsid;
    // The old skin belongs to the form being left, so the new form starts with its initial one.
    // Both ids must be written before ResetViewData, which reads them from the cache.
    Cache().DollFileSkinID = Model().DollData()->RequireArms(armsid).InitialSkinid;
    view->ResetViewData(armsid);
  }
  view->DFUpgradeLoader->OnBtnBack();
}

// Voice cards.

void VoiceCard::Bind(Binder& bind) {
  BIND(bind, Root, ContentRoot, Title, Content, DeltaHeight, VoiceIcon, NormalRoot, LockRoot, TxtLock, OnBtnClick);
}

// An empty result means the line is open; otherwise the text tells what it still needs. Proposal,
// for example, is open once the doll is married, and before that gives the marriage text without a
// look at the favor table.
std::optional<std::string> VoiceCard::LockOf(const std::string& armsId, const std::string& cvType) {
  const Arms& arms = Model().DollData()->RequireArms(armsId);
  if (std::ranges::count(kMarriageLines, cvType)) {
    if (Model().DollData()->getDolls(arms.CharID).IsMarried) return std::nullopt;
    return ResMgr::GetStringTable("Marry", "5");
  }
  // Lines that are neither marriage nor touch lines have no lock at all.
  if (std::ranges::none_of(kTouchLines, [&](std::string_view touch) { return Contains(cvType, touch); })) {
    return std::nullopt;
  }
  const auto level = FavorLock(arms, cvType);
  return level ? std::optional(CodeText("432", *level)) : std::nullopt;
}

// The lock node is the record of the state, so the answer holds from the last SetData on.
bool VoiceCard::IsLocked() const { return LockRoot->IsActive(); }

// Meaningful just while IsLocked is true, because SetData leaves this text alone on an open card.
const std::string& VoiceCard::LockText() const { return TxtLock->GetText(); }

void VoiceCard::SetData(const std::string& armsId, const std::string& cvType, const std::string& skinid) {
  ArmsID = armsId;
  cvtype = cvType;
  SkinID = skinid;
  // Cleared first, since a locked card returns early below and must not keep a playable state from
  // an earlier fill.
  voiceEnable = false;
  GetNode()->SetName("Voice" + cvType);
  const std::string* title = StringsCache::Instance().CVDetailDic.Find(cvType);
  Title->SetText(title ? *title : "");
  const std::optional<std::string> lock = LockOf(armsId, cvType);
  NormalRoot->SetActive(!lock);
  LockRoot->SetActive(lock.has_value());
  if (lock) return TxtLock->SetText(*lock);
  Content->SetText(StringsCache::Instance().GetCVContentTextSkin(armsId, cvType, skinid));
  // The text has to be set before it is measured. With a preferred height of 90 and a DeltaHeight
  // of 40, the card becomes 464 by 130.
  Root->SetSize({kCardWidth, Content->PreferredHeight() + DeltaHeight});
  voiceEnable = !CVManager::Instance->GetCVAudioClip(armsId, cvType).empty();
  VoiceIcon->SetActive(voiceEnable);
}

void VoiceCard::OnBtnClick() {
  // Does nothing on a locked card or on one whose line has no audio clip.
  if (voiceEnable) CVManager::Instance->PlayCVSoundBySkinID(ArmsID, SkinID, cvtype);
}

void VoiceCardLoader::Bind(Binder& bind) { BIND(bind, Content, VoiceCardObj, SRect); }

void VoiceCardLoader::DestroyAllCards() { Content->DestroyChildren(); }

void VoiceCardLoader::LoadVoiceCards(const std::string& armsid, const std::string& skinid) {
  DestroyAllCards();
  // Each voice type in the table gets a card, locked ones included, in the table's own order.
  for (const auto& [type, title] : StringsCache::Instance().CVDetailDic) {
    VoiceCard* card = Clone(VoiceCardObj.Get(), Content);
    card->GetNode()->SetLocalPosition({0, 0, 0});
    card->SetVisible(true);
    card->SetData(armsid, type, skinid);
  }
  // Puts the scroll at a fixed position after the rebuild, so the place reached in the previous
  // list does not carry over.
  SRect->SetVerticalPosition(1);
}

// The file.

void CharFileViewController::Bind(Binder& bind) {
  // The override replaces the base version, so the panel's own binding has to be called here.
  UIPanel::Bind(bind);
  BIND(bind, Root, TrfButtonArray, BasicRoot, VoiceRoot, RectBattleRoot, RectNormalRoot, RectBackgroundData,
       UpgradeRoot, SkinRoot, CVRoot, MaskRoot, InfoPanel, InfoPanelCG, RootCG, ImgCharBattle, ImgCharNormal, ImageBg,
       ImageSpineBg, ImgType, ImgVariant, ImgNation, TxtCharName, TxtFullName, TxtType, TxtAcademy, TxtBackgroundData,
       TxtCV, BtnBackMagnifier, TglBasic, TglVoice, BattleRootDrag, NormalRootDrag, SpineRoot, VoiceLoader,
       DFUpgradeLoader, DFSkinLoader);
  BIND(bind, OnBtnSwitch, OnBtnMagnifierClick, OnBtnBackMagnifierClick);
}

void CharFileViewController::OnWake() {
  TglBasic->Changed.Connect(this, &CharFileViewController::OnTglBasic);
  TglVoice->Changed.Connect(this, &CharFileViewController::OnTglVoice);
  // Dragging belongs to the zoom: both drags stay off until OnBtnMagnifierClick enables the one
  // for the picture shown.
  BattleRootDrag->SetEnabled(false);
  NormalRootDrag->SetEnabled(false);
}

void CharFileViewController::LoadPanel() { OpenView(Cache().DollFileArmsID); }

void CharFileViewController::OpenView(const std::string& armsid) {
  ArmsID = armsid;
  Root->SetActive(true);
  ResetViewData(armsid);
  TglBasic->SetOn(true);
  // A closing fade may still be running, and its end would switch Root off under the view just
  // opened.
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 1, kFade);
  ReportLoaded();
}

// armsid must equal DollFileArmsID: pictures and texts follow the cache, while the voice cards
// take the argument. Callers in the pickers update the cache first.
void CharFileViewController::ResetViewData(const std::string& armsid) {
  const Arms& arms = Model().DollData()->RequireArms(Cache().DollFileArmsID);
  const std::string skin = Cache().DollFileSkinID;
  // Must agree with the visibility set below, battle picture shown and normal one hidden, or the
  // next switch and the zoom would act on the wrong picture.
  isnormalimg = false;
  Image* battle = ImgCharBattle.Get();
  Image* normal = ImgCharNormal.Get();
  ResMgr::GetArmResource(skin, ArmResourceType::Battle, {this, [battle](std::shared_ptr<Sprite> sprite) {
                                                           KeltoHelper::ChangeImageSize(battle, std::move(sprite),
                                                                                        true);
                                                         }});
  battle->GetNode()->SetAnchoredPosition(ResMgr::GetTextureOffest(skin));
  ResMgr::GetArmResource(skin, ArmResourceType::Normal, {this, [normal](std::shared_ptr<Sprite> sprite) {
                                                           KeltoHelper::ChangeImageSize(normal, std::move(sprite),
                                                                                        true);
                                                         }});
  normal->SetVisible(false);
  battle->SetVisible(true);
  TxtCharName->SetText(arms.ArmsName);
  TxtFullName->SetText(arms.FullName);
  TxtBackgroundData->SetText(KeltoHelper::ReplaceSlash(arms.FileData.BackgroundData));
  TxtAcademy->SetText(arms.FileData.Academy);
  TxtType->SetText(arms.ArmsType);
  TxtCV->SetText(arms.FileData.CV);
  // The stored nationality: a doll of several nations shows the mark of them all.
  ImgNation->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Nation_{}", arms.NationalityRaw - 1)));
  ImgVariant->SetSprite(ResMgr::GetIcon(ChangeUnitWeightforIconName(arms.Variant)));
  ImgType->SetSprite(ResMgr::GetIcon(ChangeUnitTypeforIconName(arms.CharClass)));
  // Moves the text back to y 0 and keeps its x, so the scroll of the last file does not remain.
  RectBackgroundData->SetAnchoredPosition({RectBackgroundData->AnchoredPosition().x, 0});
  TglBasic->SetOn(true);
  SkeletonView* figure = SpineRoot.Get();
  ResMgr::GetArmSkeleton(skin, {this, [figure](std::shared_ptr<SkeletonData> data) {
                                  // Without data the callback ends here and leaves the figure as
                                  // it was.
                                  if (!data) return;
                                  figure->SetData(std::move(data));
                                  // Each animation is tested first, as a skeleton need not have
                                  // them all. The tracks let them run together: march on 0, the
                                  // shake on 1, the engine on 2.
                                  if (figure->HasAnimation("SubengineSlow"))
                                    figure->Play(2, "SubengineSlow", Repeat::Loop);
                                  if (figure->HasAnimation("march")) figure->Play(0, "march", Repeat::Loop);
                                  if (figure->HasAnimation("SubshakeAct")) figure->Play(1, "SubshakeAct");
                                  // Queued on the same track as SubshakeAct, so the loop follows
                                  // the single run instead of cutting it off.
                                  if (figure->HasAnimation("SubshakeLoop"))
                                    figure->Queue(1, "SubshakeLoop", Repeat::Loop);
                                }});
  VoiceLoader->LoadVoiceCards(armsid, Cache().DollFileSkinID);
  DFUpgradeLoader->UpdateCurrent();
  DFSkinLoader->UpdateCurrent();
  SpineRoot->SetVisible(true);
  MaskRoot->SetActive(true);
}

void CharFileViewController::OnBtnSwitch() {
  // Both calls use the old value, so the flip has to come last. From false, the normal picture
  // appears, the battle one hides, and the flag becomes true.
  ImgCharNormal->SetVisible(!isnormalimg);
  ImgCharBattle->SetVisible(isnormalimg);
  isnormalimg = !isnormalimg;
}

void CharFileViewController::OnTglBasic(bool) {
  BasicRoot->SetActive(true);
  VoiceRoot->SetActive(false);
  // Keeps a voice line from playing on after its page is left.
  AudioManager::StopCVSound();
}

void CharFileViewController::OnTglVoice(bool) {
  VoiceRoot->SetActive(true);
  BasicRoot->SetActive(false);
}

// A zoom entered or left while the other way still moves would have its end undo this one: the file would lose its
// information panel.
void CharFileViewController::StopZoomTweens() {
  for (const Node* moving :
       {InfoPanelCG->GetNode(), ImageBg->GetNode(), ImgCharNormal->GetNode(), RectBattleRoot.Get()})
    Tween::KillAll(moving);
}

void CharFileViewController::OnBtnMagnifierClick() {
  inZoom_ = true;
  zoomKey_.Take({this, [] { PanelManager::Instance().PanelBack(); }});
  // Has to come before the new tweens start, because it would stop those as well.
  StopZoomTweens();
  // Zooms the picture now shown. The battle picture is moved by its root, the normal one by the
  // image itself, and leaving the zoom puts back the same nodes.
  if (isnormalimg) {
    NormalRootDrag->SetEnabled(true);
    Tween::AnchorPos(ImgCharNormal, {25, 58}, kFade);
  } else {
    BattleRootDrag->SetEnabled(true);
    Tween::AnchorPos(RectBattleRoot, {264, 0}, kFade);
  }
  TopBarManager::Instance().HideTopBar();
  SpineRoot->SetVisible(false);
  ImageSpineBg->SetVisible(false);
  TrfButtonArray->SetActive(false);
  Tween::Tint(ImageBg, Color(0, 0, 0, 1), kFade);
  for (const Ref<Node>& widget : {UpgradeRoot, SkinRoot, CVRoot}) widget->SetActive(false);
  // The panel is hidden and the back button shown when the fade ends, so the information does not
  // vanish at a stroke.
  Tween::Fade(InfoPanelCG, 0, kFade).OnComplete(this, [this] {
    MaskRoot->SetActive(false);
    InfoPanel->SetActive(false);
    BtnBackMagnifier->SetVisible(true);
    Input::SetMultiTouch(true);
  });
}

void CharFileViewController::OnBtnBackMagnifierClick() {
  inZoom_ = false;
  zoomKey_.GiveBack();
  StopZoomTweens();
  // Must take the branch taken on entering. If isnormalimg changed during the zoom, the enabled
  // drag would stay on and the moved picture would not return.
  if (isnormalimg) {
    NormalRootDrag->SetEnabled(false);
    Tween::AnchorPos(ImgCharNormal, {-220, 58}, kFade);
    // The drag zooms and moves the picture's root.
    Tween::Scale(RectNormalRoot, Vec3(1, 1, 1), kFade);
    Tween::AnchorPos(RectNormalRoot, {0, 0}, kFade);
  } else {
    BattleRootDrag->SetEnabled(false);
    Tween::AnchorPos(RectBattleRoot, {0, 0}, kFade);
    Tween::Scale(RectBattleRoot, Vec3(1, 1, 1), kFade);
  }
  // Switched on before the fade, or the panel would have nothing to show while it fades in.
  InfoPanel->SetActive(true);
  BtnBackMagnifier->SetVisible(false);
  Tween::Tint(ImageBg, Color(1, 1, 1, 1), kFade);
  for (const Ref<Node>& widget : {UpgradeRoot, SkinRoot, CVRoot, MaskRoot}) widget->SetActive(true);
  Tween::Fade(InfoPanelCG, 1, kFade).OnComplete(this, [this] {
    SpineRoot->SetVisible(true);
    ImageSpineBg->SetVisible(true);
    TrfButtonArray->SetActive(true);
    TopBarManager::Instance().ShowTopBar();
    // Multi-touch was turned on for the zoom and ends with it.
    Input::SetMultiTouch(false);
  });
}

void CharFileViewController::CloseView() {
  // Stops an opening fade first, so that two tweens do not pull the same alpha in opposite
  // directions. Root goes off once the view has faded out.
  Tween::KillAll(RootCG.Get());
  Tween::Fade(RootCG, 0, kFade).OnComplete(this, [this] { Root->SetActive(false); });
}

// Leaving in zoom mode first leaves the zoom, so the next opening shows the whole file.
void CharFileViewController::OnPanelClose() {
  UIPanel::OnPanelClose();
  // Gives back the back key, turns the drag off and restores the picture, none of which CloseView
  // does.
  if (inZoom_) OnBtnBackMagnifierClick();
  CloseView();
}

}  // namespace velkars
