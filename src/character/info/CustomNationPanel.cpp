/*
 * Shows the nations that the current doll's arms may take and sends the player's pick as a
 * request. OpenView finds the arms through the scene root's CharId and keeps it in armsdata, which
 * the other methods then read. A click changes nothing on screen by itself: the marks move when
 * UpdateNation runs and reads the arms again.
 */
#include "character/info/CustomNationPanel.h"

#include "app/Game.h"
#include "app/GameMediator.h"
#include "character/CharacterSceneController.h"
#include "character/info/CharacterInfoParts.h"
#include "engine/render/RenderAttributes.h"
#include "model/doll/DollsDataProxy.h"

namespace velkars {

namespace {

// Added to a nation's number to get its text code, so nation 1 reads text "382".
constexpr int kTextBeforeNations = 381;

}  // namespace

REGISTER_COMPONENT(SelectNationBtn);
REGISTER_COMPONENT(CustomNationPanel);

void SelectNationBtn::Bind(Binder& bind) { BIND(bind, ImgNation, TrfSelect); }

void SelectNationBtn::SetNation(int nation) {
  nationIndex_ = nation;
  // Nations count from 1 and their icons from 0: nation 1 uses Icon_Nation_0.
  ImgNation->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Nation_{}", nation - 1)));
  ImgNation->SetVisible(true);
}

void SelectNationBtn::SetSelected(bool selected) {
  isSelected_ = selected;
  TrfSelect->SetActive(selected);
}

void CustomNationPanel::Bind(Binder& bind) { BIND(bind, ImgCurrentNation, TxtCurrentNation, NationBtnArray, BtnBack); }

void CustomNationPanel::Init(CharacterInfoCtrl& column) {
  column_ = &column;
  for (const auto& button : NationBtnArray) {
    // The nation is read at the click, not captured here, because OpenView gives the buttons new
    // nations each time.
    button->Get<Button>()->Clicked.Connect(this, [this, button] { SelectNation(button->NationIndex()); });
  }
  BtnBack->Clicked.Connect(this, &CustomNationPanel::CloseView);
}

void CustomNationPanel::OpenView() {
  auto* root = GameMediator::Shown<CharacterSceneController>();
  const Doll* doll = root ? Model().DollData()->GetDollData(root->CharId) : nullptr;
  armsdata = doll ? Model().DollData()->GetArmsData(doll->NowArmsID) : nullptr;
  // Leaves before the back key is taken, so a failed opening has nothing to give back.
  if (!armsdata) return;
  SetVisible(true);
  key_.Take({this, &CustomNationPanel::CloseView});
  ShowCurrent();
  const std::vector<int>& choices = armsdata->NationalityChoices;
  for (size_t i = 0; i < NationBtnArray.size(); ++i) {
    SelectNationBtn& button = *NationBtnArray[i];
    // Three choices show the first three buttons; the rest are hidden and keep their old nation.
    button.SetVisible(i < choices.size());
    if (i >= choices.size()) continue;
    button.SetNation(choices[i]);
    button.SetSelected(choices[i] == armsdata->Nationality());
  }
}

void CustomNationPanel::ShowCurrent() {
  const int nation = armsdata->Nationality();
  ImgCurrentNation->SetSprite(ResMgr::GetIcon(fmt::format("Icon_Nation_{}", nation - 1)));
  TxtCurrentNation->SetText(CodeText(std::to_string(nation + kTextBeforeNations)));
}

void CustomNationPanel::UpdateNation() {
  if (!armsdata || !IsVisible()) return;
  ShowCurrent();
  for (const auto& button : NationBtnArray) {
    // Inactive buttons are skipped, as their nation may date from another arms.
    if (button->IsActiveAndEnabled()) button->SetSelected(button->NationIndex() == armsdata->Nationality());
  }
}

void CustomNationPanel::CloseView() {
  // Pairs with the Take in OpenView.
  key_.GiveBack();
  if (column_) column_->UpdateNation();
  SetVisible(false);
}

void CustomNationPanel::SelectNation(int nation) {
  if (armsdata) NotificationHandler::Send("UpdateNationality", {armsdata->ArmsID, std::to_string(nation)});
}

}  // namespace velkars
