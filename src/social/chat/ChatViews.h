#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "social/chat/ChatInfo.h"

namespace velkars {

class Image;
struct Sprite;
class Text;

using SpriteFrames = std::vector<std::shared_ptr<Sprite>>;

// Base of what plays an emoticon's frames on a picture.
class EmoticonPlayer : public Component {
 public:
  void Bind(Binder& bind) override;

  SpriteFrames lSprites;

 protected:
  void Play(size_t frame);
  void OnFrame() override;

  Ref<Image> ImageEmoticon;

 private:
  float fSep = 0.1f;
  float fDelta = 0;
  size_t curFrame = 0;
};

// One line of the chat panel.
class ChatItem : public EmoticonPlayer {
 public:
  void SetItemData(const ChatInfo& line);
  void UpdateHisTime();
  void Bind(Binder& bind) override;

 private:
  void TakeSide(bool isOwn);

  Ref<Node> TrfSysPanel, TrfPanel, TrfIconPanel;
  Ref<Image> TrfTalkBg, ImageIcon, ImageChatType;
  Ref<Text> TextName, TextTime, TextValue, TextSysValue;
  ChatInfo chatInfo_;
};

// One button of the emoticon picker.
class ChatImageItem : public EmoticonPlayer {
 public:
  void Bind(Binder& bind) override;

  std::string imageName;  // The text that is sent.

 private:
  void OnWake() override { Play(0); }
  void OnClick();
};

// One line of the home screen's preview.
class ChatSmallItem : public Component {
 public:
  void SetItemData(const ChatInfo& line);
  void Bind(Binder& bind) override;

 private:
  SpriteFrames SpriteArray;
  Ref<Image> ImageChatType;
  Ref<Text> TextValue;
};

// The two newest lines on the home screen ("Prefabs/Social/ChatPreview"). A tap opens the chat.
class HomeViewChatController : public Component {
 public:
  void Rebuild();
  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void OnBtnOpenChatViewClick();

  Ref<ChatSmallItem> ChatSmallItem0, ChatSmallItem1;
  Ref<Node> EmptyNote;
};

}  // namespace velkars
