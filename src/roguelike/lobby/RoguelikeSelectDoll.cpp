/*
 * Runs the lobby's team plane: it shows the stored team in card slots, switches between a chosen
 * and a random team, and starts the run. SetUI refreshes everything, filling the slots and then
 * calling SetSelectCharMode, which settles ErrorCode and the look of the start button. ErrorCode
 * links the steps: CheckUseItem sets it from the cost, SetSelectCharMode adjusts it for the team,
 * and ToMap either shows its tip or enters the map. Changes to the team are saved through
 * UpdatePlayerData notifications.
 */
#include <algorithm>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "engine/core/Strings.h"
#include "engine/render/RenderAttributes.h"
#include "engine/scene/Theme.h"
#include "engine/ui/Ui.h"
#include "model/GameDataCache.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/Item.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeDollRecords.h"
#include "model/roguelike/RoguelikeZon.h"
#include "roguelike/RoguelikeSceneController.h"
#include "roguelike/base/RoguelikeBaseProject.h"
#include "roguelike/lobby/RoguelikeSelectMap.h"
#include "ui/dolls/DollHold.h"
#include "ui/team/MemberFace.h"

namespace velkars {

REGISTER_COMPONENT(RoguelikeSelectMap_SelectDoll);
REGISTER_COMPONENT(RoguelikeSelectMap_SelectDoll_Card);

namespace {

constexpr float kBackBob = 20;

// Gives null when the scene controller is not shown, so callers test the result before using it.
RoguelikeSceneController* RoguelikeSelectDollRoot() { return GameMediator::Shown<RoguelikeSceneController>(); }
Ref<RoguelikeSelectMap> Lobby() {
  RoguelikeSceneController* root = RoguelikeSelectDollRoot();
  return root ? root->SelectMap() : Ref<RoguelikeSelectMap>();
}

}  // namespace

// The team is stored as ids joined by dots, so "a.b" gives two dolls. Both "N" and an empty text
// mean no team.
std::vector<std::string> RogueLobbyTeam(const std::string& stored) {
  if (stored.empty() || stored == "N") return {};
  return Split(stored, '.');
}

// The reverse of RogueLobbyTeam. An empty team is written as "N", and an id must not contain a dot
// or it would come back as two.
std::string RogueLobbyTeamValue(const std::vector<std::string>& team) { return team.empty() ? "N" : Join(team, "."); }

int RogueFeaturedCount(int today) {
  int count = 0;
  for (const auto& [id, data] : Model().RoguelikeData()->RoguelikeCharBaseDataDic) {
    // A WeekDay of 0 means that the doll is featured on no day, so it is left out whatever today
    // is.
    if (data->WeekDay != 0 && data->WeekDay == today) ++count;
  }
  return count;
}

// The plane.

void RoguelikeSelectMap_SelectDoll::Bind(Binder& bind) {
  BIND(bind, CG_Root, RT_Root, ButtonBack, ButtonIn, ButtonSprite, UseSprite, ItemTip, ModeInfo, UseItem_Icon,
       UseItem_Text, CharList_Select, CharList_Random, ModeSwitch, Button_ChangeMode, ModeText, CardList, ToMap,
       ChangeMode, OnBack);
}

void RoguelikeSelectMap_SelectDoll::Init() {
  // The way back bobs towards the zones and back, for as long as the plane lives.
  const float rest = ButtonBack->GetNode()->AnchoredPosition().x;
  // Swings between the position found at Init and 20 units beyond it, one second each way.
  Anim_BackButton = Tween::Sequence(this)
                        .Insert(0, Tween::AnchorPosX(ButtonBack->GetNode(), rest + kBackBob, 1))
                        .Insert(1, Tween::AnchorPosX(ButtonBack->GetNode(), rest, 1))
                        .Loops(-1);
}

void RoguelikeSelectMap_SelectDoll::OnBack() {
  if (auto lobby = Lobby()) lobby->ChangeDollOrMap(false);
}

// With isCreate the cost and the stored team are read again and the cards fade in. Without it the
// slots are redrawn from SelectDoll as it stands in memory.
void RoguelikeSelectMap_SelectDoll::SetUI(bool isCreate) {
  if (isCreate) {
    CheckUseItem();
    SelectDoll = RogueLobbyTeam(Model().PlayerData()->getPlayerData(RoguelikeSelectMap::kTeamKey));
    Anim_ShowCard.Kill();
    Anim_ShowCard = Tween::Sequence(this);
    for (int i = 0; i < static_cast<int>(CardList.size()); ++i) {
      CanvasGroup& group = *CardList[i]->CG_Root;
      group.SetAlpha(0);
      group.GetNode()->SetLocalScale(1.2f);
      // Each card starts 0.1 after the one before: the third, at i = 2, begins at 0.4.
      Anim_ShowCard.Insert(0.2f + 0.1f * i, Tween::Fade(CardList[i]->CG_Root, 1, 0.2f))
          .Insert(0.2f + 0.1f * i, Tween::Scale(group.GetNode(), 1, 0.2f));
    }
  }
  const int today = GameDataCache::Instance().GetDayofWeek();
  const int chosen = static_cast<int>(SelectDoll.size());
  for (int i = 0; i < static_cast<int>(CardList.size()); ++i) {
    // Chosen dolls fill the first slots, the next one offers "ADD" and the rest stay blank. With
    // two chosen, slot 2 is the "ADD" slot; a full team leaves none.
    CardList[i]->SetCard(i < chosen ? SelectDoll[i] : i == chosen ? "ADD" : "", today);
  }
  // Comes last because it needs both the ErrorCode from CheckUseItem and the current SelectDoll.
  SetSelectCharMode(Model().RoguelikeData()->SelectCharMode, false);
}

void RoguelikeSelectMap_SelectDoll::CheckUseItem() {
  // Starts from ready, which also drops an earlier "no doll" code. Without a known zone there is
  // no cost to check and the code stays so.
  ErrorCode = kLobbyReady;
  const RoguelikeSceneController* root = RoguelikeSelectDollRoot();
  const RoguelikeZon* zone = root ? RogueZone(root->SelectedMapId) : nullptr;
  if (!zone) return;
  ErrorCode = ShowRogueCost(*zone, UseItem_Icon[0], UseItem_Text[0], UseItem_Text[1], ItemTip);
}

// Applies a mode to the plane and stores it in the data proxy, where ChangeMode and the next SetUI
// read it back.
void RoguelikeSelectMap_SelectDoll::SetSelectCharMode(bool isRandom, bool animated) {
  Anim_ChangeMode.Kill();
  CharList_Select->SetActive(!isRandom);
  CharList_Random->SetActive(isRandom);
  ModeInfo->SetSprite(UseSprite.at(isRandom ? 1 : 0));
  ModeText->SetText(CodeText(isRandom ? "roguelike.team_random" : "roguelike.team_chosen"));
  // Dark on the bright face of the random team, light on the dark face of the chosen dolls.
  ModeText->SetColor(Theme::GetColor(isRandom ? "ink" : "text"));
  // The face stops just short of the track's ends (half the track, 30, less half a face, 14).
  const float y = isRandom ? -14.0f : 14.0f;
  if (animated) {
    Anim_ChangeMode = Tween::Sequence(this)
                          .Insert(0, Tween::AnchorPosY(ModeSwitch, y, 0.25f))
                          .Insert(0, Tween::Fade(Button_ChangeMode[0]->Get<CanvasGroup>(), isRandom ? 0 : 1, 0.25f))
                          .Insert(0, Tween::Fade(Button_ChangeMode[1]->Get<CanvasGroup>(), isRandom ? 1 : 0, 0.25f));
  } else {
    ModeSwitch->SetAnchoredPosition({ModeSwitch->AnchoredPosition().x, y});
    Button_ChangeMode[0]->Get<CanvasGroup>()->SetAlpha(isRandom ? 0 : 1);
    Button_ChangeMode[1]->Get<CanvasGroup>()->SetAlpha(isRandom ? 1 : 0);
  }
  Model().RoguelikeData()->SelectCharMode = isRandom;
  // Only a chosen team needs dolls, so going random lifts that one refusal and leaves a cost
  // refusal standing.
  if (isRandom && ErrorCode == kLobbyNoDoll) ErrorCode = kLobbyReady;
  // The test for a code below 0 keeps an earlier refusal from being overwritten: with both the
  // cost and the team lacking, the tip is about the cost.
  if (!isRandom && ErrorCode < 0 && SelectDoll.empty()) ErrorCode = kLobbyNoDoll;
  ButtonIn->Background()->SetSprite(ButtonSprite.at(ErrorCode >= 0 ? 1 : 0));
  // A refused start still takes the tap that says why.
  ButtonIn->SetLooksUnavailable(ErrorCode >= 0);
}

void RoguelikeSelectMap_SelectDoll::ChangeMode() { SetSelectCharMode(!Model().RoguelikeData()->SelectCharMode, true); }

void RoguelikeSelectMap_SelectDoll::ToMap() {
  Ref<RoguelikeSelectMap> lobby = Lobby();
  if (!lobby) return;
  // Codes from 0 up are refusals, and the code itself selects the tip. The button stays tappable
  // for this reason.
  if (ErrorCode >= 0) return lobby->ShowTip(ErrorCode);
  const int featured = RogueFeaturedCount(GameDataCache::Instance().GetDayofWeek());
  // Saves today's number of featured dolls under the lobby's key before the map is entered.
  NotificationHandler::Send("UpdatePlayerData", {RoguelikeSelectMap::kFeaturedKey, std::to_string(featured)});
  lobby->InRoguelikeMap();
}

// Called by a card once its shrinking has ended. An id that is not in the team changes nothing and
// saves nothing.
void RoguelikeSelectMap_SelectDoll::DelectDoll(const std::string& charId) {
  const auto found = std::ranges::find(SelectDoll, charId);
  if (found == SelectDoll.end()) return;
  SelectDoll.erase(found);
  // Redraws from memory: reading the stored team here could bring the doll back, since the new one
  // is only sent below.
  SetUI(false);
  NotificationHandler::Send("UpdatePlayerData", {RoguelikeSelectMap::kTeamKey, RogueLobbyTeamValue(SelectDoll)});
}

// A slot.

void RoguelikeSelectMap_SelectDoll_Card::Bind(Binder& bind) {
  BIND(bind, CG_Root, Card_Null, Card_Add, Card, UpTip, BtnDelete, BtnCard, Face, DelectDoll, ButtonClick);
}

void RoguelikeSelectMap_SelectDoll_Card::ButtonClick() {
  if (auto* root = RoguelikeSelectDollRoot()) root->LoadPanel(RoguelikeSceneController::kSelectDollPanel);
}

// Puts one of three faces on a slot: blank for an empty id, the add sign for "ADD", otherwise the
// doll. Exactly one of them is active afterwards.
void RoguelikeSelectMap_SelectDoll_Card::SetCard(const std::string& charId, int today) {
  if (!AddEffect) {
    AddEffect = Tween::Sequence(this)
                    .Insert(0, Tween::Fade(Card_Add->Get<CanvasGroup>(), 0.7f, 1))
                    .Insert(1, Tween::Fade(Card_Add->Get<CanvasGroup>(), 1, 1))
                    .Loops(-1)
                    .KeepAlive();
  }
  // Has to be read before CharId and the active faces are overwritten below. It lets the add sign
  // pop up only where a doll has just left.
  const bool wasDoll = Card->IsActive() && !CharId.empty() && CharId != "ADD";
  TmpAnim.Kill();
  if (charId == "ADD" && wasDoll) {
    Card_Add->SetLocalScale(0.0f);
    TmpAnim = Tween::Scale(Card_Add, 1, 0.2f);
  } else {
    // A stopped pop may have left the sign at a partial size, so the full scale is set again.
    Card_Add->SetLocalScale(1.0f);
  }
  CharId = charId;
  CG_Root->interactable = !charId.empty();
  const bool isDoll = !charId.empty() && charId != "ADD";
  Card_Null->SetActive(charId.empty());
  Card_Add->SetActive(charId == "ADD");
  Card->SetActive(isDoll);
  if (charId == "ADD") {
    AddEffect.Play();
  } else {
    AddEffect.Pause();
  }
  UpTip->SetActive(isDoll && Model().RoguelikeData()->IsFeatured(charId, today));
  // Only a doll's face opens her details on a long press.
  auto* hold = BtnCard->GetNode()->Require<DollHold>();
  hold->SetEnabled(isDoll);
  // Slots are reused, so the id is cleared to keep the last doll from staying attached to the long
  // press.
  hold->CharId = isDoll ? charId : "";
  hold->Open = [](const std::string& id) {
    if (auto* root = RoguelikeSelectDollRoot()) root->LoadPanel(RoguelikeSceneController::kOutCharInfoPanel, {id});
  };
  if (isDoll) SetCharData(charId);
}

void RoguelikeSelectMap_SelectDoll_Card::SetCharData(const std::string& charId) {
  const Doll* doll = Model().DollData()->GetDollData(charId);
  // The slot keeps the face it had; only the log tells of an id without a doll.
  if (!doll) return Log::Error("未取到CharId:{}", charId);
  // The face stays as it was; the slot still counts as filled.
  if (!Model().DollData()->GetArmsData(doll->NowArmsID)) return Log::Error("未取到doll.NowArmsID:{}", doll->NowArmsID);
  Face->Show(*doll);
}

void RoguelikeSelectMap_SelectDoll_Card::DelectDoll() {
  // Input is ignored while the card shrinks, which keeps a second tap from starting another
  // removal. The completion below must lift this again.
  IgnoreUserAction(true);
  Tween::Scale(GetNode(), 0, 0.2f).OnComplete(this, [this] {
    IgnoreUserAction(false);
    // The slot's node is reused for the next doll or the add sign, so its scale is restored before
    // the plane redraws it.
    GetNode()->SetLocalScale(1.0f);
    if (auto lobby = Lobby()) lobby->SelectDollPlane->DelectDoll(CharId);
  });
}

}  // namespace velkars
