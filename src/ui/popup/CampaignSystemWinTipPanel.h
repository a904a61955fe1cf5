#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velkars {

class Text;

// The three conditions of a campaign-system battle ("Prefabs/Common/WinTipPanel").
class CampaignSystemWinTipPanel : public Component {
 public:
  // "[perfect,win,defeat]", as trigger ids. One that is empty, missing or unknown shows the usual condition.
  void SetData(const std::string& winFactor);
  void ShowPanel() { SetVisible(true); }
  void ClosePanel() { SetVisible(false); }
  void Bind(Binder& bind) override;

 private:
  Ref<Text> TextWinS, TextWin, TextLost;
};

}  // namespace velkars
