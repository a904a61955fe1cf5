/*
 * Declares the single chat room component, which the chat views reach through Shared(). The home
 * preview reads its messages through Lines() and opens the panel with OpenView(), the emoticon
 * buttons send through ChatSendImage(), and the panel's rows take their frames from ImageDic. The
 * socket is kept apart in a ChatConnection.
 */
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/Tween.h"
#include "engine/ui/BackKey.h"
#include "social/chat/ChatInfo.h"
#include "social/chat/ChatViews.h"

namespace velkars {

class CanvasGroup;
class ChatConnection;
class InputField;
class RecyclingList;

// The world chat: its last lines, the sliding panel, and the banner that crosses every scene.
class CharRoom : public Component {
 public:
  static inline Ref<CharRoom> Instance;  // None until it is first needed.
  static Ref<CharRoom> Shared();

  void ConnectServer();
  void DisConnectServer();
  bool IsConnected() const;

  void OpenView();
  void CloseView();
  void Rebuild();
  void ChatSendImage(const std::string& imageName);
  // The newest line is at the back, and the home preview counts from that end. This is the live
  // deque, so don't hold on to its elements while lines come and go.
  const std::deque<ChatInfo>& Lines() const { return chatInfoList_; }

  void Bind(Binder& bind) override;

  // Set by the preview itself each time it is enabled.
  Ref<HomeViewChatController> homeViewChatController;
  // Keyed by the text of an emoticon line. ChatItem looks it up with at(), which throws for a
  // missing key.
  std::map<std::string, SpriteFrames> ImageDic;

 private:
  void Init();
  void OnFrame() override;
  void OnFocus(bool focused) override;
  void OnQuit() override;

  void ChatSend();
  bool IsTooSoon() const;
  void SendLine(const std::string& text);
  void AddChat(const std::string& frame);
  void MakeRoom();
  void Append(ChatInfo line);
  void ShowLines();
  void ShowBanner(const std::string& text);
  bool IsFollowing() const;
  void WatchScrolling();
  void SetNewCount(int count);
  void UpdateChatHisTime();
  void ShowPicker(bool show);
  void ShowCloseButtons(bool show);
  void HidePanel();

  Ref<ChatConnection> Connection;
  Ref<Text> TextScrollValue, TextNewChatCount;
  Ref<Node> TrfNewChat, TrfMaskNull, BtnClose, BtnClose_B, ImageMask, RectMove, TrfPopView, TrfPopGroup;
  Ref<InputField> ChatInput;
  Ref<CanvasGroup> CGRoot;
  Ref<RecyclingList> LoopListView;

  std::deque<ChatInfo> chatInfoList_;
  BackKeyHold backKey_{this};
  Tween slide_, banner_;
  double LastSendTime = -120;
  int newCount_ = 0;
  bool wasScrolling_ = false;
};

}  // namespace velkars
