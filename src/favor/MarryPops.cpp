/*
 * Drives three popups around a marriage: the question before it, the certificate after it and the
 * wedding movie shipped with the app. They read the doll from the shown scene through DollInView
 * and her marriage data through MarriageOf, and both can come back null. Confirming sends
 * "MarryADoll" when a ring is held and otherwise passes to OfferTokens, which asks a second time.
 * A movie is followed by its story through AVGManager, and PlayWedding keeps the scene masked
 * until that story ends.
 */
#include "favor/MarryPops.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/KeltoHelper.h"
#include "app/VideoPlayerManager.h"
#include "app/audio/CVManager.h"
#include "engine/core/DateTime.h"
#include "engine/media/MovieView.h"
#include "favor/FavorableSceneController.h"
#include "favor/FavorableSideButtons.h"
#include "favor/FavorableView.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/TempDollWithArms.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "story/player/AVGManager.h"

namespace velkars {

namespace {

constexpr float kSlide = 250, kSlideSeconds = 0.3f;

std::string Marry(std::string_view key) { return ResMgr::GetStringTable("Marry", std::string(key)); }

FavorableSceneController* MarryRoot() { return GameMediator::Shown<FavorableSceneController>(); }

// None while the scene is not shown.
const Doll* DollInView() {
  const FavorableSceneController* root = MarryRoot();
  return root ? root->tempDollWithArms->Doll : nullptr;
}

const MarryInfo* MarriageOf(const Doll* doll) {
  return doll ? Model().FavoriteData()->FindMarryInfo(doll->CharID) : nullptr;
}

// Asks to pay the token price in place of the ring, and sends nothing when the tokens fall short. The price is paid
// from the free tokens first and the paid ones after, so both count.
void OfferTokens(FavorableView& view, const std::string& dollId, int price) {
  // kBusy stands in CurrType while the question is open, and the earlier value is kept so that
  // restore can put it back. Each way out runs restore: declining, falling short of the price and
  // sending the request.
  const int kept = std::exchange(view.CurrType, FavorableView::kBusy);
  const auto restore = [held = Ref<FavorableView>(&view), kept] {
    if (held) held->CurrType = kept;
  };
  ShowConfirm(
      Marry("1"), FormatText(Marry("2"), price),
      [restore, dollId, price] {
        // The balance is read when the player agrees, not when the question opens, so tokens
        // gained or spent in between count. With a price of 600, a balance of 599 shows the
        // message and 600 goes on to the request.
        if (Model().PlayerData()->TokenAll() < price) return ShowMessage(Marry("1"), Marry("6"), restore);
        // The second value tells how the marriage is paid: "0" here for tokens, "1" from
        // OnBtnConfirm for the ring.
        NotificationHandler::Send("MarryADoll", {dollId, "0"});
        restore();
      },
      restore);
}

}  // namespace

REGISTER_COMPONENT(MarryConfirmPop);
REGISTER_COMPONENT(MarryFilePop);
REGISTER_COMPONENT(MarryPop);

// The zone can move the day: a wedding at 20:00 UTC with zoneHours at 8 falls at 04:00 on the next
// day, and that next day is printed.
std::string WeddingDate(std::int64_t marryTime, int zoneHours) {
  return DateTime::FromUnixMs(marryTime, zoneHours * kHourMs).Format("yyyy.MM.dd");
}

void PlayWedding(const Doll& doll, std::function<void()> afterMovie) {
  const MarryInfo* marriage = MarriageOf(&doll);
  const Arms* arms = Model().DollData()->GetArmsData(doll.BaseArmsID);
  // The story's name is copied here and captured by value, as the callbacks can run after this
  // call has returned and doll is only a reference.
  const std::string story = marriage ? marriage->PlotReward : "";
  TopBarManager::Instance().HideTopBar();
  // The scene's mask, let go when the story ends wherever the player is by then.
  const FavorableSceneController* root = MarryRoot();
  const Ref<Node> mask = root ? root->ImgMask : Ref<Node>();
  if (mask) mask->SetActive(true);
  VideoPlayerManager::Instance->BtnSkip->SetVisible(true);
  // Arms with a Nationality of 3 play "MarryAnime3"; without arms data the number falls back to 1.
  VideoPlayerManager::Instance->PlayerVideo("MarryAnime", fmt::format("MarryAnime{}", arms ? arms->Nationality() : 1),
                                            [story, afterMovie, mask](const std::string&) {
                                              if (afterMovie) afterMovie();
                                              AVGManager::Instance->LoadAVG(story, [mask](const std::string&) {
                                                if (mask) mask->SetActive(false);
                                                TopBarManager::Instance().ShowTopBar();
                                              });
                                            });
}

// -- The question --

void MarryConfirmPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TxtConfirm, TxtCost, ImgItem, OnBtnConfirm, OnBtnCancel);
}

void MarryConfirmPop::OpenView() {
  const MarryInfo* marriage = MarriageOf(DollInView());
  if (!marriage) return;
  const Item* ring = Model().ItemData()->GetItem(marriage->ItemID);
  const int held = ring ? ring->NowNum : 0;
  if (ring) ImgItem->SetSprite(ResMgr::GetIcon("icon_Item_" + ring->Icon));
  // Three rings read "3→2". With none, both sides are 0 in the "bad" colour, so the count never
  // shows as -1.
  TxtCost->SetText(held < 1 ? "<color=bad>0</color>→<color=bad>0</color>" : fmt::format("{}→{}", held, held - 1));
  TxtConfirm->SetText(Marry("0"));
  Present({this, &MarryConfirmPop::CloseView});
}

void MarryConfirmPop::OnBtnConfirm() {
  // A second tap during the closing would otherwise send the request again.
  if (IsClosing()) return;
  FavorableSceneController* root = MarryRoot();
  const Doll* doll = DollInView();
  const MarryInfo* marriage = MarriageOf(doll);
  CloseView();
  if (!marriage || !root) return;
  if (Model().ItemData()->Count(marriage->ItemID) < 1) {
    return OfferTokens(*root->View(), doll->CharID, marriage->TokenCost);
  }
  NotificationHandler::Send("MarryADoll", {doll->CharID, "1"});
}

// -- The certificate --

void MarryFilePop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, CardRoot, CharRoot, ImgCharHead, ImgChar, TxtDesc, TxtName, TxtDate, OnBtnReplay, OnBtnBack);
}

void MarryFilePop::OpenView() {
  TopBarManager::Instance().HideTopBar();
  // Both halves are put 250 units out, the card to the left and the figure to the right, before
  // the popup is presented, so that they are not seen in place ahead of the slide.
  CardRoot->SetLocalPosition(Vec3(-kSlide, 0, 0));
  CharRoot->SetLocalPosition(Vec3(kSlide, 0, 0));
  Present({this, &MarryFilePop::CloseView});
  Tween::LocalMoveX(CardRoot, 0, kSlideSeconds);
  Tween::LocalMoveX(CharRoot, 0, kSlideSeconds);
  SetData();
}

void MarryFilePop::SetData() {
  const Doll* shown = DollInView();
  if (!shown) return;
  const Doll& doll = *shown;
  const Arms* arms = Model().DollData()->GetArmsData(doll.BaseArmsID);
  if (arms) {
    ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Avatar_B, {this, &MarryFilePop::OnHead});
    ResMgr::GetArmResource(arms->InitialSkinid, ArmResourceType::Normal, {this, &MarryFilePop::OnFigure});
  }
  TxtDate->SetText(WeddingDate(doll.MarryTime, GameManager::Instance->TargetTimeZone));
  TxtName->SetText(Model().PlayerData()->Nick);
  // No-break spaces keep a name of several words on one line.
  TxtDesc->SetText(FormatText(Marry("3"), Replace(doll.CharName, " ", "\u00A0")));
}

void MarryFilePop::OnHead(std::shared_ptr<Sprite> picture) { ImgCharHead->SetSprite(std::move(picture)); }

void MarryFilePop::OnFigure(std::shared_ptr<Sprite> picture) {
  KeltoHelper::ChangeImageSize(ImgChar.Get(), std::move(picture), true);
}

void MarryFilePop::CloseView() {
  TopBarManager::Instance().ShowTopBar();
  Dismiss();
}

void MarryFilePop::OnBtnReplay() {
  CVManager::Instance->StopCVSound();
  // The certificate stays open beneath the movie and the story.
  if (const Doll* doll = DollInView()) PlayWedding(*doll, [] { TopBarManager::Instance().ShowTopBar(); });
}

// -- The movie shipped with the app --

void MarryPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, MoviePlayer);
}

void MarryPop::OpenView() {
  if (FavorableSceneController* root = MarryRoot()) root->View()->RightButtonCtrl->SetBtnMarry();
  MoviePlayer->SetVisible(true);
  const MarryInfo* marriage = MarriageOf(DollInView());
  avgid = marriage ? marriage->PlotReward : "";
  // Keeps OnFrame away from the player until OnBound has set a file and started it.
  isPlay = false;
  ResMgr::GetCriBinder("LocalMovie", {this, &MarryPop::OnBound});
}

void MarryPop::OnBound(ArchiveBinder* binder) {
  // Without the archive nothing is presented and isPlay stays false, so no story follows either.
  if (!binder) return;
  Present({this, &MarryPop::CloseView});
  MoviePlayer->SetFile(*binder, "MarryAnime.usm");
  MoviePlayer->SetVolume(AudioManager::Volume_Sound());
  MoviePlayer->Start();
  isPlay = true;
  TopBarManager::Instance().HideTopBar();
}

void MarryPop::OnFrame() {
  if (!isPlay) return;
  const MovieStatus status = MoviePlayer->Status();
  if (status != MovieStatus::PlayEnd && status != MovieStatus::Stopped) return;
  // Cleared first because OnFrame comes again on later frames, and the ended movie must load the
  // story only once.
  isPlay = false;
  // The popup stays open, its player hidden, until the story ends and calls CloseView.
  AVGManager::Instance->LoadAVG(avgid, Owned([this](const std::string&) { CloseView(); }));
  MoviePlayer->Stop();
  MoviePlayer->SetVisible(false);
  TopBarManager::Instance().ShowTopBar();
}

void MarryPop::CloseView() { Dismiss(); }

}  // namespace velkars
