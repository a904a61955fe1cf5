#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace velkars {

class Text;

// Tells that one mop-up has finished, and jumps to its stage.
class NoticeBarItem : public Component {
 public:
  void Show(const std::string& eventid);
  void Hide();
  void OnBtnCard();

  void Bind(Binder& bind) override;

  std::string EventID;
  bool isShown = false;

 private:
  Ref<Node> Root;
  Ref<Text> TxtNotice, TxtRound;
};

// The home screen's three bars ("Prefabs/Common/NoticeBars", 400 by 160).
class NoticeBarGroup : public Component {
 public:
  void UpdateNoticeBar(const std::vector<std::string>& finishedEvents);

  void Bind(Binder& bind) override;

  std::vector<Ref<NoticeBarItem>> BarList;
};

}  // namespace velkars
