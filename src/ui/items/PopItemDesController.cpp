/*
 * Turns a thing's id, key or record into a name, a description and sometimes an owned count, and
 * shows them in one shared note beside the pointer. The opening methods differ only in how they
 * find those texts. Most of them go through the three-argument OpenView, which cleans the
 * description, while OpenChar and OpenChar_RogueLike call Show themselves. Show fills the texts,
 * presents the popup, then places and scales it. A failed lookup returns before Show, so a note
 * already open stays as it was.
 */
#include "ui/items/PopItemDesController.h"

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/ui/Input.h"
#include "model/BaseDataLibrary.h"
#include "model/doll/Doll.h"
#include "model/doll/DollsDataProxy.h"
#include "model/items/ItemsDataProxy.h"
#include "model/skill/Skill.h"

namespace velkars {

REGISTER_COMPONENT(PopItemDesController);

PopItemDesController* PopItemDesController::Shared() {
  return GameManager::SharedPopup<PopItemDesController>("PopItemDes");
}

void PopItemDesController::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, TextName, TextDes, TextNum, RectRoot, Scroll, CloseView);
}

void PopItemDesController::OpenView(const std::string& name, const std::string& description, std::optional<int> owned) {
  Show(name, KeltoHelper::ReplaceSpaceAndSlash(description), owned);
}

void PopItemDesController::Show(const std::string& name, const std::string& description, std::optional<int> owned) {
  TextName->SetText(name);
  TextDes->SetText(description);
  // An owned count of 0 is still printed; only a missing one blanks the text, which also clears
  // the count of an earlier note.
  TextNum->SetText(owned ? fmt::format("{}: {}", CodeText("247"), *owned) : "");
  Present({this, &PopItemDesController::CloseView});
  Scroll->ScrollToStart();
  PlaceAtTouch();
  RectRoot->SetLocalScale(Vec3(0));
  Tween::Scale(RectRoot, 1, 0.1f).Unscaled();
}

// It hangs from the touch towards the middle of the screen.
void PopItemDesController::PlaceAtTouch() {
  const Vec2 touch = Input::PointerPosition(), offset = touch - Screen::Size() / 2.f;
  // On a 1920x1080 screen a touch at (300, 900) has the offset (-660, 360) and gets the pivot (0,
  // 1). A touch exactly on either centre line gets (1, 0).
  RectRoot->SetPivot(Vec2(offset.x < 0 && offset.y != 0 ? 0 : 1, offset.y > 0 && offset.x != 0 ? 1 : 0));
  // A touch that cannot be mapped into the parent puts the note at the parent's local origin.
  RectRoot->SetLocalPosition(Vec3(Canvas::ScreenToLocal(*RectRoot->Parent(), touch).value_or(Vec2(0)), 0));
}

void PopItemDesController::OpenView(const Item& item) { OpenView(item.Name, item.Dec, item.NowNum); }

void PopItemDesController::OpenView(const std::string& itemId) {
  if (const Item* item = Model().ItemData()->GetItem(itemId)) OpenView(*item);
}

void PopItemDesController::OpenCurrency(Currency currency) {
  // Paid tokens are named as tokens; only the amount says which.
  const Currency named = currency == Currency::TokenMoney ? Currency::Token : currency;
  OpenView(CurrencyName(named), CurrencyDescription(currency), CurrencyHeld(currency));
}

void PopItemDesController::OpenRes(int index) {
  const auto currency = static_cast<Currency>(index);
  if (currency == Currency::BuildCoin) return OpenView(CurrencyName(currency), "", CurrencyHeld(currency));
  // Indexes outside this range open nothing. The cap at Token means that a paid token asked for by
  // index shows the count of Token, while the overload by key keeps them apart.
  if (currency >= Currency::Oil && currency <= Currency::TokenMoney) OpenCurrency(std::min(currency, Currency::Token));
}

void PopItemDesController::OpenRes(std::string_view key) {
  if (const auto currency = CurrencyOf(key)) OpenCurrency(*currency);
}

void PopItemDesController::OpenExp() { OpenView(CodeText("RESEXP_NAME"), CodeText("RESEXP_DES")); }

void PopItemDesController::OpenChar(const std::string& dollId) {
  // A doll's own text keeps its spaces.
  if (const Doll* doll = Model().DollData()->GetDollData(dollId)) {
    Show(doll->CharName, KeltoHelper::ReplaceSlash(doll->CharDec), std::nullopt);
  }
}

void PopItemDesController::OpenCharDrop(const std::string& dollId) {
  // Unlike the text in OpenChar, this one passes through ReplaceSpaceAndSlash.
  if (const Doll* doll = Model().DollData()->GetDollData(dollId)) OpenView(doll->CharName, doll->CharDecDrop);
}

void PopItemDesController::OpenChar_RogueLike(const std::string& dollId) {
  if (const Doll* doll = Model().DollData()->GetDollData(dollId)) {
    Show(doll->CharName, CodeText("provak_RLM_29"), std::nullopt);
  }
}

void PopItemDesController::OpenSkillDes(const std::string& skillId, int level) {
  // An unknown skill arrives as null, which the pointer overload ignores.
  OpenSkillDes(BaseDataLibrary::Instance().GetSkillData(skillId, level));
}

void PopItemDesController::OpenSkillDes(const Skill* skill) {
  if (skill) OpenView(skill->Name, skill->Dec);
}

}  // namespace velkars
