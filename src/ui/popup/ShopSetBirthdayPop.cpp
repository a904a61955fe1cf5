/*
 * Lets the player pick a birth year and month by scrolling two lists or by stepper buttons, both
 * of which write choice_ and print it through ShowChoice. Entering checks the choice and swaps the
 * picker for a confirmation page, and agreeing closes the popup and sends "SetBirthday". Init has
 * to run after Bind and before OpenView, because it sets the limits and builds the year entries.
 */
#include "ui/popup/ShopSetBirthdayPop.h"

#include <cmath>

#include "app/Game.h"
#include "app/KeltoHelper.h"
#include "engine/ui/Ui.h"
#include "ui/scroll/ScrollRectEx.h"

namespace velkars {
namespace {

constexpr float kEntryHeight = 30;
constexpr float kSnapSeconds = 0.2f;
constexpr float kOpenSeconds = 0.3f;

// The content stands at this when the entry of that index is the chosen one.
float ListPosition(int index) { return static_cast<float>(index) * kEntryHeight; }

// Rounds to the closest entry: an offset of 74 gives index 2, and 76 gives 3. The result can lie
// outside the list, so callers clamp it.
int NearestIndex(const Node& content) {
  return static_cast<int>(std::floor(content.AnchoredPosition().y / kEntryHeight + 0.5f));
}

}  // namespace

void BirthdayChoice::AddYear() {
  CurrrYear = std::min(CurrrYear + 1, MaxYear);
  // Reaching the last year can leave the month in the future, so it is cut back: with MaxMonth 5,
  // December becomes May.
  if (CurrrYear == MaxYear) CurrMonth = std::min(CurrMonth, MaxMonth);
}

void BirthdayChoice::SubYear() {
  CurrrYear = std::max(CurrrYear - 1, kFirstYear);
  if (CurrrYear == MaxYear) CurrMonth = std::min(CurrMonth, MaxMonth);
}

void BirthdayChoice::AddMonth() {
  CurrMonth = CurrMonth == 12 ? 1 : CurrMonth + 1;
  if (CurrrYear == MaxYear) CurrMonth = std::min(CurrMonth, MaxMonth);
}

void BirthdayChoice::SubMonth() {
  // January wraps to December, which the next line limits in the last year: with MaxMonth 5,
  // January steps to May.
  CurrMonth = CurrMonth == 1 ? 12 : CurrMonth - 1;
  if (CurrrYear == MaxYear) CurrMonth = std::min(CurrMonth, MaxMonth);
}

// The current month itself is refused: when today is in May 2020, April 2020 passes and May 2020
// does not.
bool BirthdayChoice::IsValid() const { return CurrrYear < MaxYear || CurrMonth < MaxMonth; }

// Only months are compared, so the whole birth month counts as reached: in May 2020, May 2000
// gives 20 and June 2000 gives 19.
int BirthdayChoice::Age() const { return MaxYear - CurrrYear - (MaxMonth < CurrMonth ? 1 : 0); }

std::string BirthdayChoice::RequestText() const { return fmt::format("{:04}{:02}", CurrrYear, CurrMonth); }

REGISTER_COMPONENT(ShopSetBirthdayPop);

void ShopSetBirthdayPop::Bind(Binder& bind) {
  PopupWindow::Bind(bind);
  BIND(bind, YearList, MonthList, TextYearItem, TrfYear, TrfMonth, RectRoot, RectRoot2, TrfRoot, TrfPop, TextDes,
       TextChosen, BtnEnter, BtnAgree, BtnDisAgree, MinYear, DefYear);
  BIND(bind, OnBtnAddYClick, OnBtnSubYClick, OnBtnAddMClick, OnBtnSubMClick, OnBtnEnterClick, OnBtnAgreeClick,
       OnBtnDisAgreeClick, CloseView);
}

void ShopSetBirthdayPop::Init() {
  YearList->stopScrollCallback = Owned([this](Node* list) { stopScrollCallback(list); });
  MonthList->stopScrollCallback = Owned([this](Node* list) { stopScrollCallback2(list); });
  const DateTime today = KeltoHelper::GetNowTime();
  choice_ = {.MaxYear = today.year, .MaxMonth = today.month, .CurrrYear = DefYear, .CurrMonth = 1, .MinYear = MinYear};
  // An entry's place in the list is its year minus MinYear, which OpenView and stopScrollCallback
  // both rely on.
  for (int year = MinYear; year <= choice_.MaxYear; ++year) {
    Node* entry = TextYearItem->Clone(TrfYear);
    entry->SetActive(true);
    entry->Require<Text>()->SetText(std::to_string(year));
  }
  BtnEnter->Clicked.Connect(this, &ShopSetBirthdayPop::OnBtnEnterClick);
  BtnDisAgree->Clicked.Connect(this, &ShopSetBirthdayPop::OnBtnDisAgreeClick);
  BtnAgree->Clicked.Connect(this, &ShopSetBirthdayPop::OnBtnAgreeClick);
  ShowChoice();
}

void ShopSetBirthdayPop::OpenView() {
  TrfRoot->SetActive(true);
  TrfPop->SetActive(false);
  Present({this, [] {}});
  backKey_.TakeForExit();
  // The lists take their places once they have been laid out.
  After(0, [this] {
    RectRoot->SetAnchoredPosition({0, ListPosition(choice_.CurrrYear - MinYear)});
    RectRoot2->SetAnchoredPosition({0, ListPosition(choice_.CurrMonth - 1)});
  });
  TrfRoot->SetLocalScale(Vec3(0));
  Tween::Scale(TrfRoot, 1, kOpenSeconds);
}

void ShopSetBirthdayPop::CloseView() {
  Dismiss(Owned([this] { GetNode()->Destroy(); }));
}

void ShopSetBirthdayPop::stopScrollCallback(Node*) {
  // A list dragged past its end would round to an index without an entry.
  const int index = std::clamp(NearestIndex(*RectRoot), 0, choice_.MaxYear - MinYear);
  // The month is not limited here as it is by the steppers. A future month stays chosen until
  // OnBtnEnterClick refuses it.
  choice_.CurrrYear = MinYear + index;
  Tween::AnchorPosY(RectRoot, ListPosition(index), kSnapSeconds);
  ShowChoice();
}

void ShopSetBirthdayPop::stopScrollCallback2(Node*) {
  const int index = std::clamp(NearestIndex(*RectRoot2), 0, 11);
  choice_.CurrMonth = index + 1;
  Tween::AnchorPosY(RectRoot2, ListPosition(index), kSnapSeconds);
  ShowChoice();
}

void ShopSetBirthdayPop::OnBtnAddYClick() {
  choice_.AddYear();
  ShowChoice();
}

void ShopSetBirthdayPop::OnBtnSubYClick() {
  choice_.SubYear();
  ShowChoice();
}

void ShopSetBirthdayPop::OnBtnAddMClick() {
  choice_.AddMonth();
  ShowChoice();
}

void ShopSetBirthdayPop::OnBtnSubMClick() {
  choice_.SubMonth();
  ShowChoice();
}

void ShopSetBirthdayPop::ShowChoice() {
  TextChosen->SetText(CodeText("shop.birthday.chosen", choice_.CurrrYear, choice_.CurrMonth));
}

void ShopSetBirthdayPop::OnBtnEnterClick() {
  if (!choice_.IsValid()) return Toast(CodeText("254"));
  TextDes->SetText(KeltoHelper::ReplaceSlash(CodeText(choice_.RuleKey(), choice_.CurrrYear, choice_.CurrMonth)));
  TrfRoot->SetActive(false);
  TrfPop->SetActive(true);
}

void ShopSetBirthdayPop::OnBtnDisAgreeClick() {
  TrfRoot->SetActive(true);
  TrfPop->SetActive(false);
}

void ShopSetBirthdayPop::OnBtnAgreeClick() {
  // Taken before closing, since CloseView leads to the destruction of the popup that holds
  // choice_.
  const std::string birthday = choice_.RequestText();
  CloseView();
  NotificationHandler::Send("SetBirthday", {birthday});
}

}  // namespace velkars
