/*
 * Shows what the finished train runs brought and, when it closes, warns about the lines that
 * stopped. OpenView turns the delivered lines into two name lists: the full one goes into the
 * title, the stopped one waits in StopLine. OverClick, which OpenView also hangs on the back key,
 * shows the waiting names, refreshes the top bar and the line panel, gives the key back and hides
 * the window.
 */
#include "roguelike/line/RoguelikeLineSettlement.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "engine/world/SpriteRenderer.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "model/roguelike/UserRoguelikeTrainLine.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/line/RoguelikeLineRules.h"
#include "roguelike/line/RoguelikeTrainLine.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_LineSettlement);

void Roguelike_LineSettlement::Bind(Binder& bind) { BIND(bind, ShowTitle, ResList, ResCount, OverClick); }

void Roguelike_LineSettlement::Init() { GetNode()->SetActive(false); }

void Roguelike_LineSettlement::OpenView(const std::shared_ptr<RoguelikeSettlement>& GetRes,
                                        const std::vector<std::shared_ptr<UserRoguelikeTrainLine>>& UpList) {
  // Only the lines of this delivery are named when it closes.
  std::vector<std::pair<int, int>> lines;
  for (const auto& line : UpList) {
    if (line) lines.emplace_back(line->TrainLineid, line->State);
  }
  StopLine = rogue_line::LineNames(lines, true);
  ShowTitle->SetText(FormatText(ResMgr::GetCodeTxt("provak_RLM_45", "<color=#FFC000>{0}</color>车队已完成运载"),
                                rogue_line::LineNames(lines, false)));
  const int gains[] = {GetRes->Part, GetRes->BuildingMaterial, GetRes->Victory, GetRes->Railway, GetRes->CmdMaterial};
  const auto& icons = RogueMap().ResRoot->Icon_Base;
  size_t slot = 0;
  // Gains above zero are packed into the front slots, but each icon follows the gain's own index:
  // {3, 0, 5, 0, 0} fills slot 0 with icon 0 and slot 1 with icon 2. The order of `gains` must
  // therefore match that of Icon_Base.
  for (size_t i = 0; i < std::size(gains) && slot < ResList.size(); ++i) {
    if (gains[i] <= 0) continue;
    ResList[slot]->GetNode()->Parent()->SetActive(true);
    ResList[slot]->SetSprite(i < icons.size() ? icons[i] : nullptr);
    ResCount[slot]->SetText(fmt::format("+{}", gains[i]));
    ++slot;
  }
  // The slots are reused, so those filled by a larger earlier delivery have to be hidden here.
  for (; slot < ResList.size(); ++slot) ResList[slot]->GetNode()->Parent()->SetActive(false);
  GetNode()->SetActive(true);
  key_.Take({this, &Roguelike_LineSettlement::OverClick});
}

void Roguelike_LineSettlement::OverClick() {
  if (!StopLine.empty())
    Toast(FormatText(ResMgr::GetCodeTxt("provak_RLM_46",
                                        "<color=#FFC000>{0}</color>车队因路线已改变，"
                                        "<color=#FFC000>无法技速发车</color>，请前往调整！"),
                     StopLine));
  RoguelikeUIControl& ui = RogueUI();
  ui.MyTopBar()->UpdateUI(false);
  ui.MainUI->MyLineInfo->UpdataLineStatus();
  key_.GiveBack();
  GetNode()->SetActive(false);
}

}  // namespace velkars
