/*
 * Draws chat messages as rows of the panel and as a two-line preview on the home screen, and
 * animates emoticons in rows and picker buttons. SetItemData() fills a row from a ChatInfo, and
 * EmoticonPlayer then steps through lSprites on every frame. The views find the room through
 * CharRoom::Shared(), which supplies the lines and emoticon frames and takes the taps.
 */
#include "social/chat/ChatViews.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/render/RenderAttributes.h"
#include "engine/render/RichText.h"
#include "social/chat/CharRoom.h"

namespace velkars {

namespace {

constexpr float kTextHeight = 114, kEmoticonHeight = 160, kSystemHeight = 37.6f;

// Moves a node to the same place at the left or the right of its parent.
void PutAtSide(NodeArg node, bool isRight) {
  // Taking the absolute offset makes the move repeatable: an x of -30 becomes 30 at the left and
  // -30 again at the right, whichever side the node was on before.
  const Vec2 corner{isRight ? 1 : 0, 1}, position = node->AnchoredPosition();
  node->SetAnchors(corner, corner);
  node->SetPivot(corner);
  node->SetAnchoredPosition({std::abs(position.x) * (isRight ? -1 : 1), position.y});
}

}  // namespace

REGISTER_COMPONENT(ChatItem);
REGISTER_COMPONENT(ChatImageItem);
REGISTER_COMPONENT(ChatSmallItem);
REGISTER_COMPONENT(HomeViewChatController);

void EmoticonPlayer::Bind(Binder& bind) { BIND(bind, ImageEmoticon, lSprites, fSep); }

void EmoticonPlayer::Play(size_t frame) {
  if (lSprites.empty()) return;
  // An index past the end restarts the loop, so OnFrame() can simply ask for curFrame + 1.
  curFrame = frame < lSprites.size() ? frame : 0;
  fDelta = 0;
  ImageEmoticon->SetSprite(lSprites[curFrame]);
}

void EmoticonPlayer::OnFrame() {
  // Play() resets the timer, so a slow frame advances the animation by one picture at most.
  if (!lSprites.empty() && (fDelta += Time::Delta()) > fSep) Play(curFrame + 1);
}

void ChatItem::Bind(Binder& bind) {
  EmoticonPlayer::Bind(bind);
  BIND(bind, TrfSysPanel, TrfPanel, TrfIconPanel, TrfTalkBg, ImageIcon, ImageChatType, TextName, TextTime, TextValue,
       TextSysValue);
}

void ChatItem::SetItemData(const ChatInfo& line) {
  chatInfo_ = line;
  // A row can be filled again with another line. Without this, the previous emoticon would go on
  // animating, since OnFrame() runs whenever there are frames.
  lSprites.clear();
  const bool isChat = line.Type == ChatInfo::kChat;
  TrfSysPanel->SetActive(!isChat);
  TrfPanel->SetActive(isChat);
  TrfIconPanel->SetActive(isChat);
  GetNode()->SetHeight(!isChat ? kSystemHeight : line.IsEmoticon ? kEmoticonHeight : kTextHeight);
  if (!isChat) return TextSysValue->SetText(KeltoHelper::ReplaceSpace(line.Value));

  ImageIcon->SetSprite(ResMgr::GetIcon("Icon_TBHead_" + line.PhoneId));
  TakeSide(line.Own);
  TextName->SetText(line.Name);
  TextValue->SetText(line.Value);
  UpdateHisTime();
  TrfTalkBg->SetVisible(!line.IsEmoticon);
  ImageEmoticon->SetVisible(line.IsEmoticon);
  // The frames must be in place before Play(0), which does nothing on an empty list.
  if (line.IsEmoticon) lSprites = CharRoom::Shared()->ImageDic.at(line.Value);
  Play(0);
}

void ChatItem::TakeSide(bool isOwn) {
  // The panel and the time go to the side opposite the icon, name and emoticon. For the player's
  // own line the icon is at the right and the time at the left.
  for (const NodeArg node : std::initializer_list<NodeArg>{TrfPanel, TextTime}) PutAtSide(node, !isOwn);
  for (const NodeArg node : std::initializer_list<NodeArg>{TrfIconPanel, ImageChatType, TextName, ImageEmoticon}) {
    PutAtSide(node, isOwn);
  }
  TextName->EditStyle().align = isOwn ? TextAlign::Right : TextAlign::Left;
  TextTime->EditStyle().align = isOwn ? TextAlign::Left : TextAlign::Right;
  TrfTalkBg->SetSprite(isOwn ? "Kit/Selected" : "Kit/Raised");
}

void ChatItem::UpdateHisTime() {
  // Works from the stored copy, so the age can be refreshed without passing the line again. Other
  // kinds show no time.
  if (chatInfo_.Type != ChatInfo::kChat) return;
  const int minutes = ChatRules::MinutesOld(Time::Now() - chatInfo_.BornTime);
  TextTime->SetText(minutes ? fmt::format("<color=#DE9905>{}</color>{}", minutes, CodeText("158")) : CodeText("157"));
}

void ChatImageItem::Bind(Binder& bind) {
  EmoticonPlayer::Bind(bind);
  BIND(bind, imageName, OnClick);
}

void ChatImageItem::OnClick() {
  if (!imageName.empty()) CharRoom::Shared()->ChatSendImage(imageName);
}

void ChatSmallItem::Bind(Binder& bind) { BIND(bind, SpriteArray, ImageChatType, TextValue); }

void ChatSmallItem::SetItemData(const ChatInfo& line) {
  const bool isChat = line.Type == ChatInfo::kChat;
  // Player text is escaped before the colour tags are added; the other way round, the tags would
  // be escaped too.
  std::string text = isChat ? EscapeMarkup(line.Value) : line.Value;
  if (isChat && line.IsEmoticon) text = "<color=#FFC509FF>" + text + "</color>";
  if (isChat) text = EscapeMarkup(line.Name) + ":" + text;
  ImageChatType->SetSprite(SpriteArray.at(isChat ? 0 : 1));
  TextValue->SetText(KeltoHelper::ReplaceSpace(text));
}

void HomeViewChatController::Bind(Binder& bind) {
  BIND(bind, ChatSmallItem0, ChatSmallItem1, EmptyNote, OnBtnOpenChatViewClick);
}

void HomeViewChatController::OnEnable() {
  if (!GameManager::Instance) return;
  CharRoom::Shared()->homeViewChatController = this;
  Rebuild();
}

void HomeViewChatController::Rebuild() {
  const std::deque<ChatInfo>& lines = CharRoom::Shared()->Lines();
  size_t age = 0;
  // Age 1 is the newest line. With 5 lines the items show lines[4] and lines[3]; with one line the
  // second item is hidden, and the size check keeps the index from running below zero.
  for (const Ref<ChatSmallItem>& item : {ChatSmallItem0, ChatSmallItem1}) {
    item->SetVisible(++age <= lines.size());
    if (age <= lines.size()) item->SetItemData(lines[lines.size() - age]);
  }
  EmptyNote->SetActive(lines.empty());
}

void HomeViewChatController::OnBtnOpenChatViewClick() { CharRoom::Shared()->OpenView(); }

}  // namespace velkars
