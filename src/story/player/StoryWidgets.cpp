/*
 * Draws the moving parts of a story scene: the dolls, the blur, the choice buttons and the
 * history. A doll's picture id decides where its sprite comes from and how high it stands; figures
 * arrive later through a callback, which awaitedId_ lets through or stops. Fades and moves are
 * kept as tweens, so a new one can first end or kill the one under way. A choice button is set up
 * unseen by Init and brought in by Show, while the history fills its rows from HisItemList when it
 * opens.
 */
#include "story/player/StoryWidgets.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "model/items/ItemKinds.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "story/player/StoryOptions.h"
#include "ui/text/TextSpacing.h"

namespace velkars {
namespace {

constexpr Color kLit{1, 1, 1, 1}, kUnseen{1, 1, 1, 0}, kDimmed{100 / 255.f, 100 / 255.f, 100 / 255.f, 1};
constexpr Color kReadOption{0.59f, 0.59f, 0.59f, 1};
constexpr float kAvatarY = -300, kFigureY = 128, kStoryPictureY = -199, kPairedX = 276;
constexpr float kRowHeight = 90, kVisibleRows = 7, kEdgeRows = 0.3f;

// The part before '#' names the appearance, so "12#CARD" gives "12". A bare "#CARD" stands for the
// player's own head, and the name stays empty if that head isn't in the table.
std::string AvatarIcon(const std::string& pictureId) {
  const auto& player = *Model().PlayerData();
  std::string appearance = pictureId.substr(0, pictureId.find('#'));
  const auto& heads = Model().ItemData()->UserAppearance;
  if (pictureId == "#CARD" && heads.contains(player.HeadId)) appearance = heads.at(player.HeadId)->SpriteId;
  return fmt::format("Icon_Avatar_{}_{}", appearance, player.Icon);
}

// One row of the history.
class HisItem : public Component {
 public:
  void Init(const HisItemInfo& entry) {
    text->SetText(entry.textStr);
    cvId = entry.cvId;
    BtnAudio->SetVisible(!cvId.empty());
  }

 private:
  void Bind(Binder& bind) override { BIND(bind, text, BtnAudio, PlayHisCV); }
  void PlayHisCV() { AudioManager::PlayCVSound_AVG(cvId); }

  Ref<Text> text;
  Ref<Button> BtnAudio;
  std::string cvId;
};

// Slides the history button in each time it is shown.
class AVGOpenHisEffect : public Component {
  void Bind(Binder& bind) override { BIND(bind, InitPos, TargetY, needTime); }
  void OnEnable() override {
    auto* group = GetNode()->Require<CanvasGroup>();
    // Tweens left from an earlier showing would pull against the start values set below.
    Tween::KillAll(GetNode());
    group->SetAlpha(0);
    GetNode()->SetAnchoredPosition(InitPos);
    Tween::Fade(group, 1, needTime);
    Tween::AnchorPosY(this, TargetY, needTime);
  }

  Vec2 InitPos{468, -114};
  float TargetY = -235.7f;
  float needTime = 1;
};

// Keeps a tap tip after the last character of the text that it is a child of.
class AVGTipFollowMove : public Component {
  void Bind(Binder& bind) override { BIND(bind, DeviationPos); }
  void OnLateFrame() override {
    GetNode()->SetLocalPosition(Vec3(GetNode()->GetInParents<TextSpacing>()->LastPos() + DeviationPos, 0));
  }
  // Parked off screen so that the next showing doesn't begin at the old text's end.
  void OnDisable() override { GetNode()->SetLocalPosition(Vec3(TextSpacing::kOffScreen, 0)); }

  Vec2 DeviationPos{0, 0};
};

}  // namespace

void StoryDoll::Bind(Binder& bind) { BIND(bind, Picture, Home); }

void StoryDoll::Reset(bool goesHome) {
  SetPicture("");
  dollId.clear();
  SetVisible(false);
  Picture->SetColor(kUnseen);
  if (goesHome) GetNode()->SetAnchoredPosition(Home);
}

void StoryDoll::SetPicture(const std::string& pictureId) {
  // Once this is empty, OnPicture drops a figure that is still loading, so it can't replace a
  // cleared picture or one that isn't a figure.
  awaitedId_.clear();
  if (pictureId.empty()) return Picture->SetSprite(std::shared_ptr<Sprite>());
  const bool isAvatar = Contains(pictureId, "#CARD"), isArms = Contains(pictureId, "ARM");
  const bool isFigure = !isAvatar && (isArms || Contains(pictureId, "EMY"));
  const float y = isAvatar ? kAvatarY : isFigure ? kFigureY : kStoryPictureY;
  // Only the height depends on the kind of picture; x belongs to the moves and is kept.
  GetNode()->SetAnchoredPosition({GetNode()->AnchoredPosition().x, y});
  if (!isFigure) {
    // OnPicture shifts the pivot for a figure, so other pictures have to set it back to the
    // middle.
    GetNode()->SetPivot({0.5f, 0.5f});
    Picture->SetSprite(isAvatar ? ResMgr::GetIcon(AvatarIcon(pictureId)) : ResMgr::GetRes_AVG(pictureId));
    return Picture->SetNativeSize();
  }
  const bool isInBattle = isArms && Contains(pictureId, "Battle");
  // "ARM7_Battle" is asked for as "ARM7" with the battle type; an id without "Battle" is asked for
  // whole.
  awaitedId_ = isInBattle ? pictureId.substr(0, pictureId.find('_')) : pictureId;
  const ResMgr::SpriteCallback show{this, &StoryDoll::OnPicture};
  if (!isArms) return ResMgr::GetEnemyResource(awaitedId_, EnemyResourceType::Battle, show, false);
  ResMgr::GetArmResource(awaitedId_, isInBattle ? ArmResourceType::Battle : ArmResourceType::Normal, show, false);
}

void StoryDoll::OnPicture(std::shared_ptr<Sprite> sprite) {
  if (awaitedId_.empty() || !sprite) return;
  KeltoHelper::ChangeImageSize(Picture.Get(), std::move(sprite), true);
  // A figure is placed by her face.
  const Vec2 offset = ResMgr::GetTextureOffest(awaitedId_), place = GetNode()->AnchoredPosition();
  // The offset is turned into a share of the height: 50 on a figure 500 high lowers the pivot by
  // 0.1. The position is then written back, so the new pivot point stands where the old one did.
  GetNode()->SetPivot(GetNode()->Pivot() - Vec2(0, offset.y / GetNode()->Size().y));
  GetNode()->SetAnchoredPosition(place);
}

void StoryDoll::Appear(const std::string& pictureId) {
  // Ended before the new picture is set, so that a Leave under way can't reset the doll
  // afterwards. The fade then starts from clear white, which also undoes any dimming.
  FateTweener.Complete();
  Picture->SetColor(kUnseen);
  SetPicture(pictureId);
  dollId = pictureId;
  SetVisible(true);
  FateTweener = Tween::Fade(Picture, 1, 1);
  GetNode()->SetAsLastSibling();
}

void StoryDoll::Leave(bool goesHome) {
  FateTweener.Complete();
  FateTweener = Tween::Fade(Picture, 0, 1).OnComplete(this, [this, goesHome] {
    // A move still running would carry the doll away from Home again after the reset.
    if (goesHome) MoveTwenner.Kill();
    Reset(goesHome);
  });
}

void StoryDoll::MoveTo(float x) {
  MoveTwenner.Kill();
  MoveTwenner = Tween::AnchorPosX(this, x, 1);
}

// The sign comes from Home: a doll at home at -400 goes to -276, one at 400 to 276.
void StoryDoll::MoveAside() { MoveTo(std::copysign(kPairedX, Home.x)); }

void StoryDoll::Light(bool isLit) {
  FateTweener.Complete();
  // Both tints are opaque, so lighting or dimming a doll also leaves her fully visible.
  FateTweener = Tween::Tint(Picture, isLit ? kLit : kDimmed, 1);
}

void StoryDoll::CompleteTweens() {
  MoveTwenner.Complete();
  FateTweener.Complete();
}

void StoryDoll::KillTweens() {
  MoveTwenner.Kill();
  FateTweener.Kill();
}

void StoryBlur::Run(float from, float to) {
  auto* group = GetNode()->Require<CanvasGroup>();
  fade_.Kill();
  SetVisible(true);
  group->SetAlpha(from);
  fade_ = Tween::Fade(group, to, 1);
}

void StoryBlur::SwitchOff() {
  fade_.Kill();
  SetVisible(false);
}

void AvgOptionChoice::Bind(Binder& bind) { BIND(bind, btnClick, textValue, TrfReaded, CGRoot, initPos, targetPos); }

void AvgOptionChoice::Init(const OptionData& option) {
  textValue->SetText(option.Value);
  textValue->SetColor(option.isRead ? kReadOption : kLit);
  // This mark is on while the option is still unread.
  TrfReaded->SetActive(!option.isRead);
  btnClick->GetNode()->SetAnchoredPosition(initPos);
  CGRoot->SetAlpha(0);
  SetVisible(option.isShow);
}

void AvgOptionChoice::Show() {
  Tween::Fade(CGRoot, 1, 0.2f);
  Tween::AnchorPos(btnClick, targetPos, 0.2f);
}

void StoryHistory::Bind(Binder& bind) {
  BIND(bind, mLoopListView, TrfArrowUp, TrfArrowDown, OnBtnOpenHis, OnBtnCloseClick);
}

void StoryHistory::OnBtnOpenHis() {
  SetVisible(true);
  const int count = std::ssize(HisItemList);
  mLoopListView->Show<HisItem>(count, [this](HisItem& row, int index) { row.Init(HisItemList.at(index)); });
  // Opens at the newest line; an empty history has no row to jump to.
  if (count > 0) mLoopListView->JumpTo(count - 1);
}

void StoryHistory::OnLateFrame() {
  const float hidden = std::ssize(HisItemList) - kVisibleRows;
  const float above = mLoopListView->content->AnchoredPosition().y / kRowHeight;
  const bool isAtEnd = hidden - above <= kEdgeRows;
  TrfArrowUp->SetActive(hidden > 0 && (isAtEnd || above > kEdgeRows));
  TrfArrowDown->SetActive(hidden > 0 && !isAtEnd);
}

REGISTER_COMPONENT(HisItem);
REGISTER_COMPONENT(AVGOpenHisEffect);
REGISTER_COMPONENT(AVGTipFollowMove);
REGISTER_COMPONENT(StoryDoll);
REGISTER_COMPONENT(StoryBlur);
REGISTER_COMPONENT(AvgOptionChoice);
REGISTER_COMPONENT(StoryHistory);

}  // namespace velkars
