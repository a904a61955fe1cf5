/*
 * Splits a bracketed list of trigger ids and writes each trigger's name, or the usual text, into
 * the three condition lines.
 */
#include "ui/popup/CampaignSystemWinTipPanel.h"

#include "app/Game.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(CampaignSystemWinTipPanel);

void CampaignSystemWinTipPanel::Bind(Binder& bind) { BIND(bind, TextWinS, TextWin, TextLost, ShowPanel, ClosePanel); }

void CampaignSystemWinTipPanel::SetData(const std::string& winFactor) {
  std::vector<std::string> triggerIds = Split(RemoveChars(winFactor, "[]"), ',');
  // Pads a short list with empty ids, so that indexes 0 to 2 exist: "[12]" becomes "12" and two
  // empty ids, which show the usual texts.
  triggerIds.resize(3);
  const auto condition = [&](int index, std::string_view usual) {
    const auto* trigger = Lookup(Model().CampaignSystemDataProxy()->MoblistTriggerDataDic, triggerIds[index]);
    return (winFactor.empty() ? "" : "  ") + (trigger ? trigger->triggerName : CodeText(usual));
  };
  TextWinS->SetText(condition(0, "DefaultWinSTip"));
  TextWin->SetText(condition(1, "DefaultWinTip"));
  TextLost->SetText(condition(2, "DefaultLostTip"));
}

}  // namespace velkars
