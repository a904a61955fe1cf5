#include "bossrush/words/BossRushWordCard.h"

#include "app/Game.h"
#include "engine/render/RenderAttributes.h"
#include "engine/ui/Ui.h"
#include "model/bossrush/BossRushDataProxy.h"

namespace velkars {

REGISTER_COMPONENT(BossRushWordCard);

void BossRushWordCard::Bind(Binder& bind) {
  BIND(bind, ImgWord, SelectRoot, ArrowSprites, BGSprites);
  BIND_OPTIONAL(bind, ImgArrow, ImgBG, ImgDot, TxtWordName, TxtLv, BtnCard);
}

const BossRushEventWord* BossRushWordCard::FindWord(std::string_view id, int level) {
  const auto* levels = Model().BossRushData()->WordEventDic.Find(std::string(Trim(id)));
  return levels ? Lookup(*levels, level) : nullptr;
}

bool BossRushWordCard::Fill(const std::string& id, int lv) {
  const std::string trimmed(Trim(id));
  if (!Model().BossRushData()->WordEventDic.Find(trimmed)) {
    Log::Error("未找到wordid:  {}", id);
    return false;
  }
  WordData = FindWord(trimmed, lv);
  if (!WordData) {
    Log::Error("the word {} has no level {}", trimmed, lv);
    return false;
  }
  ImgWord->SetSprite(ResMgr::GetIcon(WordData->Icon));
  SelectRoot->SetActive(false);
  return true;
}

void BossRushWordCard::SetWordData(const std::string& id, int lv) {
  if (!Fill(id, lv)) return;
  const std::string trimmed(Trim(id));
  const int kind = trimmed.starts_with("P") ? 0 : trimmed.starts_with("N") ? 1 : -1;
  if (kind >= 0 && ImgArrow && kind < std::ssize(ArrowSprites)) ImgArrow->SetSprite(ArrowSprites[kind]);
  if (kind >= 0 && ImgBG && kind < std::ssize(BGSprites)) ImgBG->SetSprite(BGSprites[kind]);
  if (ImgArrow) ImgArrow->SetVisible(true);
  if (TxtWordName) {
    TxtWordName->SetVisible(true);
    TxtWordName->SetText(WordData->EventName);
  }
}

void BossRushWordCard::SetWordDataNoName(const std::string& id, int lv) {
  if (!Fill(id, lv)) return;
  if (ImgArrow) ImgArrow->SetVisible(false);
  if (TxtWordName) TxtWordName->SetVisible(false);
}

void BossRushWordCard::SetWordDataSmall(const std::string& id, int lv) {
  const BossRushEventWord* word = FindWord(id, lv);
  if (!word) return;
  WordData = word;
  ImgWord->SetSprite(ResMgr::GetIcon(word->Icon));
  const CountMap& owned = Model().BossRushData()->BadWordDic;
  if (const int* level = owned.Find(std::string(Trim(id)))) SetLv(*level);
}

void BossRushWordCard::SetLv(int lv) {
  if (!TxtLv) return;
  TxtLv->SetText(fmt::format("Lv.{}", lv));
  TxtLv->SetVisible(true);
}

void BossRushWordCard::OnSelect() {
  Selected = !Selected;
  SelectRoot->SetActive(Selected);
}

void BossRushWordCard::SetSelect(bool b) { SelectRoot->SetActive(b); }

}  // namespace velkars
