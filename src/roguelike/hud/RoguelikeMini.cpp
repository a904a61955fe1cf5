/*
 * Runs the small HUD that stands in for a minimised event box or defender choice. Showing a part
 * starts its fade and pulses, then copies what the full view holds at that moment; later changes
 * there are not followed. The buttons pass their work to the main HUD, so both HUDs share one info
 * mode and one set of panels. CloseMini fades the part out and tells the run's UI to leave the
 * mini mode.
 */
#include "roguelike/hud/RoguelikeMini.h"

#include "app/Game.h"
#include "engine/core/Utf8.h"
#include "engine/ui/Ui.h"
#include "roguelike/hud/RoguelikeMainUI.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/room/RoguelikeEventBox.h"
#include "roguelike/team/RoguelikeGarrison.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_MainUI_Mini_Event);
REGISTER_COMPONENT(Roguelike_MainUI_Mini_Battle);
REGISTER_COMPONENT(Roguelike_MainUI_Mini);

void Roguelike_MainUI_Mini_Part::Bind(Binder& bind) { BIND(bind, MyCanvasGroup, Button_Effect, BackGround_Effect); }

void Roguelike_MainUI_Mini_Part::Init() {
  // Both pulses are built together, so testing the first is enough. The colours are set to opaque
  // beforehand because the loops start from full alpha.
  if (!Anim_Button) {
    Button_Effect->SetColor(Color(1, 1, 1, 1));
    Anim_Button = Tween::Sequence(this)
                      .Append(Tween::Fade(Button_Effect, 0.5f, 1))
                      .Append(Tween::Fade(Button_Effect, 1, 1))
                      .Loops(-1)
                      .Pause();
    BackGround_Effect->SetColor(Color(1, 1, 1, 1));
    Anim_Effect = Tween::Sequence(this)
                      .Append(Tween::Fade(BackGround_Effect, 0.2f, 1.5f))
                      .Append(Tween::Fade(BackGround_Effect, 1, 1.5f))
                      .Loops(-1)
                      .Pause();
  }
  GetNode()->SetActive(false);
}

// Starts invisible and waits 0.2 s before a 0.2 s fade, so the part takes clicks 0.4 s after the
// call.
void Roguelike_MainUI_Mini_Part::ShowPanel() {
  MyCanvasGroup->SetAlpha(0);
  MyCanvasGroup->blocksRaycasts = false;
  // Dropping the earlier fade also matters after a quick close: its completion would switch off
  // the node that is being shown.
  Anim_ChangeMini.Kill();
  Anim_ChangeMini = Tween::Fade(MyCanvasGroup, 1, 0.2f).Delay(0.2f).OnComplete(this, [this] {
    MyCanvasGroup->blocksRaycasts = true;
  });
  GetNode()->SetActive(true);
  Anim_Button.Restart();
  Anim_Effect.Restart();
}

// Blocks clicks at once, but keeps the node active and pulsing until the fade has ended.
void Roguelike_MainUI_Mini_Part::ClosePanel() {
  MyCanvasGroup->blocksRaycasts = false;
  Anim_ChangeMini.Kill();
  Anim_ChangeMini = Tween::Fade(MyCanvasGroup, 0, 0.2f).OnComplete(this, [this] {
    GetNode()->SetActive(false);
    Anim_Button.Pause();
    Anim_Effect.Pause();
  });
}

void Roguelike_MainUI_Mini_Event::Bind(Binder& bind) {
  Roguelike_MainUI_Mini_Part::Bind(bind);
  BIND(bind, EventBG, Event_Title, Event_Dec);
}

void Roguelike_MainUI_Mini_Event::ShowEvent(const Image* background, const std::string& title,
                                            const std::string& description) {
  // Without a background the previous picture stays.
  if (background) EventBG->SetSprite(background->GetSprite());
  Event_Title->SetText(title);
  Event_Dec->SetText(ShortDescription(description));
}

std::string Roguelike_MainUI_Mini_Event::ShortDescription(const std::string& description) {
  return Utf8::CutToWidth(description, 60, "……");
}

void Roguelike_MainUI_Mini_Battle::Bind(Binder& bind) {
  Roguelike_MainUI_Mini_Part::Bind(bind);
  BIND(bind, MaxPoint, PointList, PointList_Max);
}

void Roguelike_MainUI_Mini_Battle::ShowPoints(const std::string& most, const std::vector<bool>& standing,
                                              const std::vector<bool>& lit) {
  MaxPoint->SetText(most);
  // The lists may differ in length, and a missing entry counts as false. With five slots and three
  // entries in standing, the last two slots are hidden.
  for (size_t i = 0; i < PointList_Max.size(); ++i) {
    PointList_Max[i]->SetActive(i < standing.size() && standing[i]);
    if (i < PointList.size()) PointList[i]->SetEnabled(i < lit.size() && lit[i]);
  }
}

void Roguelike_MainUI_Mini::Bind(Binder& bind) {
  BIND(bind, OrderFactorySetTip, ChangeMode, MiniEvent, MiniBattle, ChangeInfoMode, OpneFactory, OpneHangar, CloseMini);
}

void Roguelike_MainUI_Mini::Init() {
  GetNode()->SetActive(false);
  MiniEvent->Init();
  MiniBattle->Init();
  // The main HUD sets the order mark on both HUDs, so the rule for it stays in one place.
  RogueUI().MainUI->UpdateTip();
  // The info button shows the mode in force from the start, not only after the next change.
  ChangeMode->SetSprite(RogueUI().MainUI->InfoModeSprite(Prefs::GetInt("RogueInfoMode", 0) == 1));
}

// Reads the texts back from the event box, which must therefore be filled before it is minimised.
void Roguelike_MainUI_Mini::ShowMiniEvent() {
  MiniEvent->ShowPanel();
  const Roguelike_EventBox& box = *RogueUI().MyEventBox();
  MiniEvent->ShowEvent(box.Text_EventBG.Get(), box.Text_EventName->GetText(), box.Text_EventDec->GetText());
}

void Roguelike_MainUI_Mini::ShowMiniBattle() {
  MiniBattle->ShowPanel();
  const Roguelike_SelectGuard& choice = *RogueUI().MySelectGuard();
  std::vector<bool> standing, lit;
  for (size_t i = 0; i < choice.PointList_Max.size(); ++i) {
    // A point stands if its node is active, and is lit if its image is enabled; ShowPoints applies
    // the two in the same way.
    standing.push_back(choice.PointList_Max[i]->GetNode()->IsActive());
    lit.push_back(i < choice.PointList.size() && choice.PointList[i]->IsEnabled());
  }
  MiniBattle->ShowPoints(choice.MaxPoint->GetText(), standing, lit);
}

// The -1 asks for a toggle, and the main HUD then updates the picture on both buttons.
void Roguelike_MainUI_Mini::ChangeInfoMode() { RogueUI().MainUI->ChangeInfoMode(-1); }

void Roguelike_MainUI_Mini::OpneFactory() { RogueUI().MainUI->OpenOrderFactory(); }

void Roguelike_MainUI_Mini::OpneHangar() { RogueUI().MainUI->OpenGeNaKu(); }

// isEvent must name the part that is open, as the other one is left untouched. CloseMiniMode is
// called right away, while the part is still fading.
void Roguelike_MainUI_Mini::CloseMini(bool isEvent) {
  if (isEvent) {
    MiniEvent->ClosePanel();
  } else {
    MiniBattle->ClosePanel();
  }
  RogueUI().CloseMiniMode();
}

}  // namespace velkars
