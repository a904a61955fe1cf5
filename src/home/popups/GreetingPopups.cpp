/*
 * Runs the three greeting popups as a chain. Closing the notice board opens the conversions,
 * unless a check-in is due, which sends the player to that scene instead; the last conversion, or
 * having none, leads to the advertisement, which decides for itself whether to open. Stored
 * preferences join the steps as well: TodayShow holds the player's wish for the board, and
 * FirstShowOpenScreen keeps the advertisement due until it has been closed.
 */
#include "home/popups/GreetingPopups.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "app/sdk/SDKMgr.h"
#include "engine/device/Device.h"
#include "engine/ui/HyperlinkText.h"
#include "model/BaseDataLibrary.h"
#include "model/GameDataCache.h"
#include "model/config/GameConfig.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/Notice.h"
#include "model/player/PlayerDataProxy.h"
#include "ui/NoticePicture.h"
#include "ui/banners/AdData.h"
#include "ui/items/ItemBox.h"

namespace velkars {

namespace {

constexpr int kPictureAttempts = 4;

// The player's id ends the key, so accounts on one device keep separate settings.
std::string PlayerKey(std::string_view name) { return fmt::format("{}{}", name, Model().PlayerData()->Uid); }

// Answers the item's name. An unknown item has neither name nor card.
std::string ShowItem(ItemSmallBox& box, Text& label, const std::string& id, const std::string& count) {
  const Item* item = Model().ItemData()->GetItem(id);
  box.SetVisible(item != nullptr);
  box.SetItemData(item);
  box.SetCount(TryParseInt(count).value_or(0));
  label.SetText(item ? item->Name : "");
  return label.GetText();
}

}  // namespace

REGISTER_COMPONENT(OpenScreenPop);
REGISTER_COMPONENT(ItemConverPop);
REGISTER_COMPONENT(NoticePop);

void OpenScreenPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, ImgAd, ClosePop, OnBtnOpenUrl);
}

void OpenScreenPop::OpenPop() {
  const GameConfig& config = *BaseDataLibrary::Instance().GameConfig;
  openUrl_ = config.OpenScreenAd;
  // Any one reason will do: a login mark not yet cleared, the mark left by a check-in greeting, or
  // the player wanting the board. The login mark counts only if this runs before
  // MainScenePopWins::Greet clears it, as it does when there are no conversions to show first.
  const bool isDue = !Prefs::GetString("Login2MainScene").empty() || Prefs::GetInt("FirstShowOpenScreen") != 0 ||
                     NoticePop::IsWanted();
  if (openUrl_.empty() || !isDue) return;
  if (auto picture =
          config.OpenScreenTxt.empty() ? nullptr : ResMgr::GetResFormType(config.OpenScreenTxt, "res_home")) {
    ImgAd->SetSprite(std::move(picture));
    ImgAd->SetNativeSize();
  }
  Present({this, &OpenScreenPop::ClosePop});
}

void OpenScreenPop::ClosePop() {
  Dismiss();
  Prefs::SetInt("FirstShowOpenScreen", 0);
}

void OpenScreenPop::OnBtnOpenUrl() {
  if (!openUrl_.empty()) SDKMgr::Instance->OpenWebView(BuildUrl(openUrl_));
  ClosePop();
}

void ItemConverPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Next, itemSmallBox1, itemSmallBox2, TextItemName1, TextItemName2, TextValue, RectRoot, OpenNext);
}

void ItemConverPop::Open() {
  // Taking the list empties the cache, so a conversion is told once.
  valueArray_ = SplitList(std::exchange(GameDataCache::Instance().ItemConversion, {}), ';');
  if (valueArray_.empty()) return Next->OpenPop();
  index_ = 0;
  // OpenNext stands where the other popups pass their close, so this callback steps on instead of
  // skipping the conversions left.
  Present({this, &ItemConverPop::OpenNext});
  OpenNext();
}

void ItemConverPop::OpenNext() {
  if (index_ == valueArray_.size()) {
    if (Dismiss()) Next->OpenPop();
    return;
  }
  std::vector<std::string> fields = Split(valueArray_[index_++], ',');
  // Item, count, item, count: "7,3,9,1" tells of 3 of item 7 becoming 1 of item 9. Padding to four
  // keeps a short entry within range, with the missing fields read as empty.
  fields.resize(4);
  const std::string from = ShowItem(*itemSmallBox1, *TextItemName1, fields[0], fields[1]);
  const std::string to = ShowItem(*itemSmallBox2, *TextItemName2, fields[2], fields[3]);
  TextValue->SetText(FormatText(KeltoHelper::ReplaceSlash(CodeText("338")), from, to));
  RectRoot->SetLocalScale({0, 0, 1});
  Tween::Scale(RectRoot, 1.0f, 0.2f);
}

void NoticePop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, Next, txtTitle, txtAuthor, txtContent, img, trfContent, objBar, ImgEmpty, Board, Sheet, TglShow);
  BIND(bind, Close, OnHyperClick, OnTglShowClick);
}

bool NoticePop::IsWanted() { return Prefs::GetString(PlayerKey("TodayShow")) == "Show"; }

void NoticePop::SetWanted(bool isWanted) { Prefs::SetString(PlayerKey("TodayShow"), isWanted ? "Show" : "Dont_Show"); }

void NoticePop::Open(const std::vector<std::shared_ptr<Notice>>& notices) {
  trfContent->DestroyChildren();
  Present({this, &NoticePop::Close});
  // The toggle means do not show, the reverse of IsWanted. It is set without notice, so that
  // opening the board does not write the preference.
  TglShow->SetOnWithoutNotify(!IsWanted());
  ImgEmpty->SetActive(notices.empty());
  Board->SetActive(!notices.empty());
  for (const auto& notice : notices) AddBar(notice);
  if (notices.empty()) return;
  trfContent->Require<ToggleGroup>()->SelectWithoutNotify(0);
  // The selection above was silent, so the first notice is filled in by hand.
  Setdata(*notices.front());
}

void NoticePop::AddBar(const std::shared_ptr<Notice>& notice) {
  Node* bar = Clone(objBar, trfContent);
  bar->SetName(fmt::format("NoticeBar{}", notice->ID));
  bar->SetActive(true);
  auto* toggle = bar->Require<Toggle>();
  toggle->SetText(notice->Title);
  // The shared pointer is captured, so the notice stays alive for its bar even if the list it came
  // from is replaced.
  toggle->Changed.Connect(this, [this, notice](bool isOn) {
    if (isOn) Setdata(*notice);
  });
}

void NoticePop::Setdata(const Notice& notice) {
  // A late picture must not appear under another notice.
  picture_.Stop();
  picture_ = StartRoutine(ShowNoticePicture(img, notice.Imgurl, kPictureAttempts));
  txtTitle->SetText(notice.Title);
  txtContent->SetContent(KeltoHelper::ReplaceSpaceAndSlash(notice.Content));
  txtAuthor->SetText(notice.UpdateTime + "\n" + notice.Author);
  Sheet->ScrollToStart();
}

void NoticePop::OnHyperClick(const std::string& url) {
  if (!url.empty()) Device::OpenUrl(url);
}

void NoticePop::OnTglShowClick(bool isOn) { SetWanted(!isOn); }

void NoticePop::Close() {
  if (!Dismiss()) return;
  const std::string today = DateTime::LocalFromUnixMs(WallClock::NowMs()).Format("yyyy/MM/dd") + " 0:00:00";
  NotificationHandler::Send("UpdatePlayerData", {PlayerKey("NoticeDate"), today});
  // The chain stops here for a check-in; the conversions stay in the cache and wait for a later
  // Greet.
  if (Model().PlayerData()->CanSign == 1) {
    NotificationHandler::Send("ChangeCheckInScene");
  } else {
    Next->Open();
  }
}

}  // namespace velkars
