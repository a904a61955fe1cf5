/*
 * Runs the chat room: it takes messages from the connection, keeps the latest lines and shows them
 * in a sliding panel. OnFrame hands a received message to AddChat, which sends banners to the
 * scrolling text and other lines to chatInfoList_; the player's own lines join through SendLine.
 * ShowLines and Rebuild then bring the list and the home view up to date. The room goes on
 * collecting while the panel is closed, so CGRoot's visibility decides whether rows are laid out
 * and whether new lines count as unread. Shared makes and initialises the single instance.
 */
#include "social/chat/CharRoom.h"

#include "app/Game.h"
#include "app/GameHooks.h"
#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "model/player/PlayerDataProxy.h"
#include "model/text/BlockWords.h"
#include "social/chat/ChatConnection.h"

namespace velkars {

namespace {

constexpr int kMostLines = 50;
constexpr double kSendInterval = 10;
constexpr float kAgeRefreshSeconds = 60;
constexpr float kClosedX = -678, kSlideSeconds = 0.3f;
constexpr float kBannerY = -130, kBannerSpeed = 100;

// Instance is tested here instead of calling Shared, which would build a room just to disconnect
// it.
[[maybe_unused]] const bool kHooked = Hooks().CloseAll.Add(CloseOrder::kChat, [] {
  if (CharRoom::Instance) CharRoom::Instance->DisConnectServer();
});

}  // namespace

REGISTER_COMPONENT(CharRoom);

void CharRoom::Bind(Binder& bind) {
  BIND(bind, Connection, TextScrollValue, TextNewChatCount, TrfNewChat, TrfMaskNull, BtnClose, BtnClose_B, ImageMask,
       RectMove, TrfPopView, TrfPopGroup, ChatInput, CGRoot, LoopListView, ChatSend, CloseView, ShowPicker);
}

Ref<CharRoom> CharRoom::Shared() {
  if (!Instance) GameManager::SharedPopup<CharRoom>("CharRoom")->Init();
  return Instance;
}

void CharRoom::Init() {
  Instance = this;
  // The picker's buttons double as the table of emoticons: Append looks a line's text up here to
  // tell whether it is a picture.
  for (Node* button : TrfPopGroup->Children()) {
    const auto* emoticon = button->Require<ChatImageItem>();
    ImageDic[emoticon->imageName] = emoticon->lSprites;
  }
  ChatInput->filter = ChatRules::CanType;
  LoopListView->SetSource([this](int index) {
    auto* item = LoopListView->NewItem<ChatItem>();
    item->SetItemData(chatInfoList_.at(index));
    return item->GetNode();
  });
}

void CharRoom::ConnectServer() {
  SetVisible(true);
  HidePanel();
  Connection->Connect();
  // A repeated connect would otherwise leave a second refresh timer running.
  CancelTimers();
  Every(kAgeRefreshSeconds, kAgeRefreshSeconds, [this] { UpdateChatHisTime(); });
}

void CharRoom::DisConnectServer() {
  HidePanel();
  CancelTimers();
  Connection->Disconnect();
  chatInfoList_.clear();
  ChatInput->SetText("");
  // The list was emptied above; this clears the rows and the home view as well.
  Rebuild();
  banner_.Kill();
  // Hidden by hand because the tween that would do it has been ended. Left visible, it would make
  // ShowBanner turn away later banners.
  TextScrollValue->SetVisible(false);
  SetVisible(false);
}

bool CharRoom::IsConnected() const { return Connection->IsConnected(); }
void CharRoom::OnQuit() { Connection->Disconnect(); }

void CharRoom::OnFocus(bool focused) {
  if (focused) UpdateChatHisTime();
}

// One message a frame, so that a burst is spread out.
void CharRoom::OnFrame() {
  if (const auto frame = Connection->Receive()) AddChat(*frame);
  if (CGRoot->IsVisible()) WatchScrolling();
}

void CharRoom::AddChat(const std::string& frame) {
  // Asked before the line is added, because a longer list changes the share that IsFollowing works
  // with.
  const bool follows = IsFollowing();
  // Whatever arrives while the reader is scrolled away counts, also a banner or a malformed message.
  if (!follows) SetNewCount(newCount_ + 1);
  MakeRoom();
  std::optional<ChatInfo> line = ChatInfo::Parse(frame);
  if (!line) {
    Log::Error("A chat message is malformed: {}", frame);
  } else if (line->Type == ChatInfo::kBanner) {
    ShowBanner(line->Value);
  } else {
    Append(std::move(*line));
  }
  // A reader who has scrolled up keeps the place; only one who follows is taken to the newest
  // line.
  follows ? Rebuild() : ShowLines();
}

void CharRoom::MakeRoom() {
  // Called before a line is added: 50 lines become 49, and the new one makes 50 again.
  if (std::ssize(chatInfoList_) >= kMostLines) chatInfoList_.pop_front();
}

void CharRoom::Append(ChatInfo line) {
  // An emoticon travels as its plain name, so a typed text equal to such a name becomes a picture
  // too.
  line.IsEmoticon = ImageDic.contains(line.Value);
  line.BornTime = Time::Now();
  chatInfoList_.push_back(std::move(line));
}

void CharRoom::ChatSend() {
  const std::string text = ChatInput->GetText();
  if (!IsConnected()) return Toast(CodeText("175"));
  // Blanks alone would reach everyone as an empty line.
  if (!Unicode::HasVisible(Utf8::Decode(text))) return Toast(CodeText("173"));
  if (IsTooSoon()) return Toast(CodeText("174"));
  // The field is cleared only after the checks above, so a refused text can be sent again. A text
  // with markup is dropped here, and it starts no new wait because SendLine alone sets
  // LastSendTime.
  ChatInput->SetText("");
  if (!ChatRules::HasMarkup(text)) SendLine(BlockWords::Instance().CheckAndReplace(text));
}

void CharRoom::ChatSendImage(const std::string& imageName) {
  ShowPicker(false);
  if (!IsConnected()) return Toast(CodeText("175"));
  if (IsTooSoon()) return Toast(CodeText("174"));
  SendLine(imageName);
}

// The limit itself still counts as too soon: after a line at second 100, second 110 is refused and
// 110.1 passes.
bool CharRoom::IsTooSoon() const { return Time::Now() - LastSendTime <= kSendInterval; }

// The server does not send a line back to its author.
void CharRoom::SendLine(const std::string& text) {
  const PlayerDataProxy& player = *Model().PlayerData();
  MakeRoom();
  Append({.Own = true, .PhoneId = player.Icon, .Name = player.Nick, .Value = text});
  Connection->Send(text);
  LastSendTime = Time::Now();
  Rebuild();
}

void CharRoom::ShowLines() {
  // A closed panel gets no rows while the lines stay stored, so OpenView has to make it visible
  // before it rebuilds.
  LoopListView->SetCount(CGRoot->IsVisible() ? static_cast<int>(chatInfoList_.size()) : 0);
  TrfMaskNull->SetActive(chatInfoList_.empty());
  if (homeViewChatController) homeViewChatController->Rebuild();
}

void CharRoom::Rebuild() {
  ShowLines();
  if (CGRoot->IsVisible()) LoopListView->JumpTo(LoopListView->Count() - 1);
}

bool CharRoom::IsFollowing() const {
  // With the panel closed nothing counts as unread.
  if (!CGRoot->IsVisible()) return true;
  // A view 600 high over content of 2400 shows a share of 0.25. The lower bound of 1 avoids
  // dividing by zero for an empty list.
  const float shownShare = LoopListView->GetNode()->Height() / std::max(LoopListView->content->Height(), 1.0f);
  return ChatRules::IsFollowing(LoopListView->VerticalPosition(), shownShare);
}

void CharRoom::WatchScrolling() {
  constexpr float kRestingSpeed = 10, kNearNewest = 0.05f;
  const bool isScrolling = LoopListView->IsDragging() || std::abs(LoopListView->velocity.y) > kRestingSpeed;
  // The exchange stores this frame's state and returns the last one's, so this is true just for
  // the frame in which the movement ends.
  const bool hasStopped = std::exchange(wasScrolling_, isScrolling) && !isScrolling;
  // The wheel moves the list without any speed.
  if (LoopListView->VerticalPosition() < kNearNewest && (hasStopped || (!isScrolling && IsFollowing()))) SetNewCount(0);
}

void CharRoom::SetNewCount(int count) {
  newCount_ = count;
  TrfNewChat->SetActive(count > 0);
  // 49 reads "+49"; from 50 on the sign is "+∞", as no more lines than that are kept.
  if (count > 0) TextNewChatCount->SetText(count >= kMostLines ? "+∞" : fmt::format("+{}", count));
}

void CharRoom::UpdateChatHisTime() {
  for (const auto& [index, item] : LoopListView->ShownItems()) item->Require<ChatItem>()->UpdateHisTime();
}

void CharRoom::ShowBanner(const std::string& text) {
  // A banner that arrives while another runs is dropped, not queued.
  if (text.empty() || TextScrollValue->IsVisible()) return;
  TextScrollValue->SetText(text);
  TextScrollValue->GetNode()->SetAnchoredPosition({0, kBannerY});
  TextScrollValue->SetVisible(true);
  // The text travels the room's width plus its own, so it leaves completely. A room 720 wide and a
  // text of 280 make 1000, or 10 seconds at this speed.
  const float distance = GetNode()->Width() + TextScrollValue->PreferredWidth();
  banner_ = Tween::AnchorPosX(TextScrollValue, -distance, distance / kBannerSpeed)
                .Ease(Ease::Linear)
                .Delay(1)
                .OnComplete(this, [this] { TextScrollValue->SetVisible(false); });
}

void CharRoom::OpenView() {
  backKey_.Take({this, &CharRoom::CloseView});
  CGRoot->SetVisible(true);
  SetNewCount(0);
  Rebuild();
  // Opening and closing share slide_, and each ends the other first, or both would pull at the
  // panel when the player taps quickly.
  slide_.Kill();
  slide_ = Tween::Sequence(this)
               .Append(Tween::AnchorPosX(RectMove, 0, kSlideSeconds))
               .Join(Tween::Fade(CGRoot, 1, kSlideSeconds))
               .OnComplete(this, [this] { ShowCloseButtons(true); });
}

void CharRoom::CloseView() {
  slide_.Kill();
  slide_ = Tween::Sequence(this)
               .Append(Tween::AnchorPosX(RectMove, kClosedX, kSlideSeconds))
               .Join(Tween::Fade(CGRoot, 0, kSlideSeconds))
               .OnComplete(this, [this] { HidePanel(); });
}

void CharRoom::HidePanel() {
  slide_.Kill();
  // Alpha and position are set outright because connecting and disconnecting come here without a
  // slide.
  CGRoot->SetAlpha(0);
  CGRoot->SetVisible(false);
  RectMove->SetAnchoredPosition({kClosedX, 0});
  SetNewCount(0);
  ShowPicker(false);
  ShowCloseButtons(false);
  backKey_.GiveBack();
}

void CharRoom::ShowPicker(bool show) { TrfPopView->SetActive(show); }

void CharRoom::ShowCloseButtons(bool show) {
  for (const Ref<Node>& node : {BtnClose, BtnClose_B, ImageMask}) node->SetActive(show);
}

}  // namespace velkars
