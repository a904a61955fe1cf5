#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Image;
struct SupportData;
class SupportEditorWin;
class Text;

// One of the six secretary slots.
class SupportEditorCard : public Component {
 public:
  void SetData(const SupportData& data);
  void ShowShare(int weightSum);
  void SetCharId(const std::string& dollId);
  bool IsLeader() const;
  void SetLeader(bool isLeader);
  // A paid slot keeps its doll when the membership ends, but she is no longer drawn.
  bool IsExpired() const;
  int ActiveWeight() const { return charId.empty() || IsExpired() ? 0 : weight; }

  void Bind(Binder& bind) override;

  int Index = 0;
  std::string charId;
  int weight = 0;
  Ref<Node> TrfArrow;

 private:
  SupportEditorWin& Editor() const;
  const char* LockEvent() const;
  bool CheckLock() const;
  bool RefuseExpired() const;

  void OnBtnChangeCharClick();
  void OnBtnDeleClick();
  void OnBtnSetClick();
  void OnBtnChangeNumberClick();
  void OnBtnChangeSkinClick();
  void OnBtnLockClick();

  Ref<Image> ImageChar;
  Ref<Text> TextName, TextNumber, TextNumberPre;
  Ref<Node> TrfCard, TrfWaitAdd, TrfLock, TrfLeader, TrfSet, TrfDele, TrfExpire;
};

}  // namespace velkars
