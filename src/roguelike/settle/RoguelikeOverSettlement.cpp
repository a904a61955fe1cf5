/*
 * Presents the result of a finished run: score lines, total, grade and reward cards, revealed step
 * by step with sounds. ScoreLines turns the score into plain rows and SetPointLabel draws each of
 * them. OpenView fills in all contents first, then moves the parts to their starting places and
 * builds one tween sequence from there. The sounds run as separate routines timed to match that
 * sequence, so whoever stops one must stop the other. CloseView does both and hands over to
 * MapOver.
 */
#include "roguelike/settle/RoguelikeOverSettlement.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "model/items/ItemsDataProxy.h"
#include "model/player/PlayerDataProxy.h"
#include "model/player/Settlement.h"
#include "model/roguelike/RoguelikeBase.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeMap.h"
#include "model/roguelike/RoguelikeRewards.h"
#include "roguelike/hud/RoguelikeTopBar.h"
#include "roguelike/hud/RoguelikeUIControl.h"
#include "roguelike/map/RogueMapControl.h"
#include "roguelike/map/RogueRes.h"
#include "ui/items/ItemBox.h"
#include "ui/items/PopItemDesController.h"
#include "ui/text/ImageNumber.h"

namespace velkars {

REGISTER_COMPONENT(Roguelike_OverSettlement);

namespace {

// Pictures of the panel, as the template lists them.
enum Picture {
  kScoresBoss = 0,  // +1 without a boss defeat; the same for the three below.
  kItemsBoss = 2,
  kTitleBoss = 4,
  kTitleEffectBoss = 6,
  kGrade1 = 8,
  kResourceLine = 11,
  kBossLine = 12,
  kRandomLine = 13,
  kAddedLine = 14,
  kWonderLine = 15,
};

// The distance between two score lines, and also how far the list moves up when there are too
// many.
constexpr float kLineStep = 45;
// With 6 lines the list stays still; the seventh makes it move during the reveal and lets the
// player scroll afterwards.
constexpr int kMostUnscrolled = 6;

}  // namespace

// Works from its arguments and the localized texts, without touching a node. The order of the rows
// is their order on the panel, and an icon of -1 means none.
std::vector<RoguelikeScoreLine> Roguelike_OverSettlement::ScoreLines(const RoguelikeScore& score, bool isQiGuan,
                                                                     int mapLevel, const std::string& addedOf,
                                                                     int wonderScore) {
  std::vector<RoguelikeScoreLine> lines;
  // A resource list that is too short counts as 0 for the missing entries.
  const auto left = [&score](size_t index) {
    return index < score.BaseResource.size() ? score.BaseResource[index] : 0;
  };
  // Railway is not scored, so it has no line.
  const std::pair<int, int> weighed[] = {{0, 4}, {1, 6}, {2, 4}, {4, 8}};
  // Amounts of 3, 2, 0, 9 and 1 give three lines: 3 * 4 = 12, 2 * 6 = 12 and 1 * 8 = 8. The 0
  // draws nothing, and index 3 is not in the table.
  for (const auto& [resource, weight] : weighed) {
    if (left(resource) >= 1) {
      lines.push_back({kResourceLine, resource, std::to_string(left(resource)), left(resource) * weight});
    }
  }
  // A random start takes precedence, so at most one of these two lines appears.
  if (score.RandomStartScore >= 1) {
    lines.push_back({kRandomLine, -1, ResMgr::GetCodeTxt("provak_RLM_70", "启用"), score.RandomStartScore});
  } else if (score.CharAddNum >= 1) {
    lines.push_back({kAddedLine, -1, fmt::format("{}/{}", score.CharAddNum, addedOf), score.CharAddScore});
  }
  if (score.BossDefeatScore >= 1) {
    // The localized text holds a prefix, an underscore and the level names. At map level 2 the
    // fallback text gives 击破困难. Without an underscore the whole text is used and no level is
    // added.
    const std::string text = ResMgr::GetCodeTxt("provak_RLM_71", "击破_简单,困难,高难");
    const size_t cut = text.find('_');
    const std::vector<std::string> levels = SplitList(cut == std::string::npos ? "" : text.substr(cut + 1));
    // Levels below 1 take the first name and those above 3 the third. A translation with fewer
    // names leaves the level blank instead of reading past the list.
    const int level = std::clamp(mapLevel - 1, 0, 2);
    const std::string name = level < static_cast<int>(levels.size()) ? levels[level] : std::string();
    lines.push_back({kBossLine, -1, text.substr(0, cut) + name, score.BossDefeatScore});
  }
  if (isQiGuan) {
    // Depends on the flag alone, so a wonder missing from the table still gets its line, with the
    // score of 0 that OpenView passes.
    lines.push_back({kWonderLine, -1, ResMgr::GetCodeTxt("provak_RLM_85", "封包前加需求！"), wonderScore, 2});
  }
  return lines;
}

// Ranks 1, 2 and 3 give sprites 8, 9 and 10. Ranks outside are clamped, so 0 gives 8 and 5 gives
// 10, and the sprites of the score lines from 11 on are not reached.
int Roguelike_OverSettlement::GradeSprite(int rank) { return kGrade1 - 1 + std::clamp(rank, 1, 3); }

void Roguelike_OverSettlement::Bind(Binder& bind) {
  BIND(bind, CloseButton, CloseEffect, ScoresBox, ItemBox, BackGround_ScoresBox, BackGround_ItemBox, Title_Name,
       Title_Effect, ScoresList, PointLabelList, TotalScores, PingJia, ItemRoot, UseSprite, CloseView);
}

void Roguelike_OverSettlement::Init() { GetNode()->SetActive(false); }

// Hides the top bar, which CloseView shows again. key_ takes CloseView directly, so it does not
// depend on the close button, which appears only after the reveal.
void Roguelike_OverSettlement::SetCurPanel() {
  GetNode()->SetActive(true);
  GetNode()->SetAsLastSibling();
  key_.Take({this, &Roguelike_OverSettlement::CloseView});
  RogueUI().MyTopBar()->Hide(true);
}

void Roguelike_OverSettlement::OpenView(Callback<> Before, const std::vector<std::shared_ptr<Settlement>>& ItemList2,
                                        const RoguelikeScore& ScoreData, bool isQiGuan) {
  OpenFrom(std::move(Before));
  RogueMap().EventMask->SetActive(false);

  CloseEffect->SetColor(Color(1, 1, 1, 1));
  // The pulse loops without end, so one left from an earlier opening has to be stopped before the
  // next begins.
  Anim_CloseEffect.Kill();
  Anim_CloseEffect =
      Tween::Sequence(this).Append(Tween::Fade(CloseEffect, 0.3f, 1)).Append(Tween::Fade(CloseEffect, 1, 1)).Loops(-1);
  CloseButton->SetActive(false);

  // An offset into the picture pairs, not a flag for the boss: 0 after a defeat, 1 without. The
  // title is thus sprite 4 or 5.
  const int boss = ScoreData.BossDefeatScore >= 1 ? 0 : 1;
  BackGround_ScoresBox->SetSprite(UseSprite[kScoresBoss + boss]);
  BackGround_ItemBox->SetSprite(UseSprite[kItemsBoss + boss]);
  Title_Name->SetSprite(UseSprite[kTitleBoss + boss]);
  Title_Effect->SetSprite(UseSprite[kTitleEffectBoss + boss]);
  TotalScores->SetNumber(ScoreData.TotalScore);
  PingJia->SetSprite(UseSprite[GradeSprite(ScoreData.ScoreRank)]);

  const RoguelikeMap* map = RogueMap().SelectMap();
  const RoguelikeBaseProject* wonder = Lookup(Model().RoguelikeData()->RoguelikeBaseProjectDic, "SKU022");
  const std::vector<RoguelikeScoreLine> lines =
      ScoreLines(ScoreData, isQiGuan, map ? map->MapLevel : 1, Model().PlayerData()->getPlayerData("i_RL_SCM"),
                 wonder ? wonder->ScoreAdd : 0);
  for (size_t i = 0; i < lines.size(); ++i) SetPointLabel(static_cast<int>(i), lines[i]);
  // Scrolling by hand is off during the reveal, because the sequence may move the content itself;
  // the final callback allows it again if needed.
  ScoresList->vertical = false;
  ScoresList->content->SetAnchoredPosition(Vec2(0, 0));
  for (size_t i = lines.size(); i < PointLabelList.size(); ++i) PointLabelList[i]->SetActive(false);

  // Old cards must go before the new ones come, since the child count right after decides whether
  // there are rewards to reveal.
  RogueMap().GiveBackItems(ItemRoot);
  AddRewards(ItemList2);
  const bool rewards = ItemRoot->ChildCount() > 0;

  // The reveal.
  const auto count = static_cast<int>(lines.size());
  // The total appears at the moment the last line starts: 5 lines give 0.8 + 0.4 = 1.2 seconds,
  // and no lines give 0.7.
  const float total = 0.8f + 0.1f * static_cast<float>(count - 1);
  BackGround_ScoresBox->GetNode()->SetAnchoredPosition(Vec2(10.1f, 8.4f));
  ScoresBox->SetAlpha(0);
  Title_Name->GetNode()->SetAnchoredPosition(Vec2(80, -76.7f));
  Title_Effect->GetNode()->SetAnchoredPosition(Vec2(-70, -72.5f));
  Title_Name->SetColor(Color(1, 1, 1, 0));
  Title_Effect->SetColor(Color(1, 1, 1, 0));
  // Lines wait invisibly to the right at x 430 and slide to 303. The third one sits at -21 - 2 *
  // 45 = -111.
  for (int i = 0; i < count; ++i) {
    Node* line = PointLabelList[i].Get();
    line->SetAnchoredPosition(Vec2(430, -21 - kLineStep * static_cast<float>(i)));
    line->GetOrAdd<CanvasGroup>()->SetAlpha(0);
  }
  TotalScores->GetNode()->SetLocalScale(1.5f);
  TotalScores->GetNode()->GetOrAdd<CanvasGroup>()->SetAlpha(0);
  PingJia->GetNode()->SetLocalScale(1.5f);
  PingJia->SetColor(Color(1, 1, 1, 0));
  // The columns take their places on their backgrounds, which slide apart when there are rewards.
  BackGround_ItemBox->GetNode()->SetActive(rewards);
  if (rewards) {
    BackGround_ItemBox->GetNode()->SetAnchoredPosition(Vec2(517.8f, 8.4f));
    ItemBox->SetAlpha(0);
  }

  Anim_Show.Kill();
  // Sounds still waiting from an earlier opening would otherwise play into this one.
  for (RoutineHandle& sound : sounds_) sound.Stop();
  soundCount_ = 0;
  Tween show = Tween::Sequence(this).Insert(0, Tween::Fade(ScoresBox, 1, 0.5f));
  PlayerSound(0.3f, 1, 0, "Button_inlay");
  show.Insert(0.3f, Tween::Fade(Title_Name, 1, 0.5f))
      .Insert(0.3f, Tween::Fade(Title_Effect, 1, 0.5f))
      .Insert(0.3f, Tween::AnchorPosX(Title_Name, -10.7f, 0.5f))
      .Insert(0.3f, Tween::AnchorPosX(Title_Effect, 0, 0.5f));
  // One sound for each line, with the same start and gap as the line tweens below; the two sets of
  // numbers must change together.
  PlayerSound(0.8f, count, 0.1f, "Button_flip_C");
  for (int i = 0; i < count; ++i) {
    Node* line = PointLabelList[i].Get();
    const float at = 0.8f + 0.1f * static_cast<float>(i);
    show.Insert(at, Tween::AnchorPosX(line, 303, 0.5f)).Insert(at, Tween::Fade(line->Require<CanvasGroup>(), 1, 0.5f));
  }
  // Moves the list up by a single line, however many there are beyond the sixth.
  if (count > kMostUnscrolled) show.Insert(1.1f, Tween::AnchorPosY(ScoresList->content, kLineStep, 0.5f));
  Node* totalNode = TotalScores->GetNode();
  PlayerSound(total, 1, 0, "Button_check_B");
  show.Insert(total, Tween::Scale(totalNode, 1, 0.8f))
      .Insert(total, Tween::Fade(totalNode->Require<CanvasGroup>(), 1, 0.8f));
  PlayerSound(total + 0.7f, 1, 0, "Button_unlock_B");
  show.Insert(total + 0.7f, Tween::Scale(PingJia->GetNode(), 1, 0.8f))
      .Insert(total + 0.7f, Tween::Fade(PingJia, 1, 0.8f));
  // The score column moves aside half a second before the rewards come in: with 5 lines at 2.7 and
  // 3.2 seconds.
  if (rewards) {
    show.Insert(total + 1.5f, Tween::AnchorPosX(BackGround_ScoresBox, -272.22f, 0.5f))
        .Insert(total + 2, Tween::AnchorPosX(BackGround_ItemBox, 338.05f, 0.5f))
        .Insert(total + 2, Tween::Fade(ItemBox, 1, 0.5f));
  }
  // Runs after the last tween, so the close button comes 1.5 seconds after the total starts, or
  // 2.5 with rewards. With 5 lines that is at 2.7 or 3.7 seconds.
  Anim_Show = show.AppendCallback(this, [this, count] {
    ScoresList->vertical = count > kMostUnscrolled;
    CloseButton->SetActive(true);
  });
}

// Clones the first label until the index exists, so the list must start with at least one. The
// children are, in order, icon, name and score.
void Roguelike_OverSettlement::SetPointLabel(int index, const RoguelikeScoreLine& line) {
  while (index >= static_cast<int>(PointLabelList.size())) {
    Node* first = PointLabelList[0].Get();
    PointLabelList.emplace_back(first->Clone(first->Parent()));
  }
  Node* label = PointLabelList[index].Get();
  label->SetActive(true);
  label->Require<Image>()->SetSprite(UseSprite[line.background]);
  auto* icon = label->Child(0)->Require<Image>();
  const std::vector<SpritePtr>& icons = RogueMap().ResRoot->Icon_Base;
  // Rejects both -1 and an index beyond the icon list. The node is then hidden rather than
  // removed, which keeps the positions of the other children.
  const bool hasIcon = line.icon >= 0 && line.icon < static_cast<int>(icons.size());
  icon->GetNode()->SetActive(hasIcon);
  if (hasIcon) {
    icon->SetSprite(icons[line.icon]);
    icon->SetNativeSize();
  }
  auto* name = label->Child(1)->Require<Text>();
  name->GetNode()->SetAnchoredPosition(Vec2(line.nameX, 4.7f));
  name->SetText(line.name);
  label->Child(2)->Require<Text>()->SetText(std::to_string(line.score));
}

// At least once, then again after each gap until the count is reached.
void Roguelike_OverSettlement::PlayerSound(float start, int count, float gap, std::string sound) {
  // The handles are kept so that OpenView and CloseView can stop waiting sounds. The slots are
  // used in turn, and once all are taken the oldest handle is overwritten.
  RoutineHandle& slot = sounds_[soundCount_++ % std::size(sounds_)];
  // The values are parameters and not captures, because the routine outlives this temporary
  // lambda: parameters are copied into the coroutine, while captures would be gone after the first
  // wait.
  slot = StartRoutine([](float start, int count, float gap, std::string sound) -> Routine {
    co_await Seconds(start);
    AudioManager::PlayerSoundEffects(sound);
    // The first sound has been played already, so a count of 3 from 0.8 with a gap of 0.1 sounds
    // at 0.8, 0.9 and 1.0.
    for (int played = 1; played < count; ++played) {
      co_await Seconds(gap);
      AudioManager::PlayerSoundEffects(sound);
    }
  }(start, count, gap, std::move(sound)));
}

// Items get a card for each entry, so the same item in two settlements appears twice. Currencies
// are summed over all settlements and get one card each.
void Roguelike_OverSettlement::AddRewards(const std::vector<std::shared_ptr<Settlement>>& settlements) {
  if (settlements.empty()) return;
  Settlement sum;
  for (const auto& settlement : settlements) {
    for (const ItemSimpleData& item : settlement->UserItems) {
      const Item* known = Model().ItemData()->GetItem(item.ItemID);
      // An item missing from the table has nothing to draw and is left out.
      if (!known) continue;
      ItemSmallBox* card = RogueMap().TakeItemCard(ItemRoot.Get(), 0.8f);
      card->SetItemData(known);
      card->SetCount(item.AddNum);
      // The id is copied into the handler, since the settlement it came from may be gone by the
      // time of the tap.
      card->BtnCard->Clicked.Set(card, [id = item.ItemID] { PopItemDesController::Shared()->OpenView(id); });
    }
    // Two settlements with 100 and 50 Oil end in one card of 150. Token also takes in TokenMoney.
    sum.Oil += settlement->Oil;
    sum.Iron += settlement->Iron;
    sum.Diamond += settlement->Diamond;
    sum.IntenCoin += settlement->IntenCoin;
    sum.BuildCoin += settlement->BuildCoin;
    sum.Token += settlement->Token + settlement->TokenMoney;
  }
  const std::pair<Currency, int> currencies[] = {{Currency::Oil, sum.Oil},
                                                 {Currency::Iron, sum.Iron},
                                                 {Currency::Diamond, sum.Diamond},
                                                 {Currency::IntenCoin, sum.IntenCoin},
                                                 {Currency::BuildCoin, sum.BuildCoin},
                                                 {Currency::Token, sum.Token}};
  for (const auto& [currency, amount] : currencies) {
    if (amount == 0) continue;
    ItemSmallBox* card = RogueMap().TakeItemCard(ItemRoot.Get(), 0.8f);
    card->SetCurrency(currency, amount);
    card->DescribeOnTap();
  }
}

// May come in the middle of the reveal, so the sequence, the pulse and the waiting sounds are all
// stopped. MapOver comes last, when the panel is closed and the top bar is back.
void Roguelike_OverSettlement::CloseView() {
  CloseToBefore();
  Anim_Show.Kill();
  Anim_CloseEffect.Kill();
  for (RoutineHandle& sound : sounds_) sound.Stop();
  RoguelikeUIControl& ui = RogueUI();
  ui.MyTopBar()->Hide(false);
  RogueMap().MapOver();
}

}  // namespace velkars
