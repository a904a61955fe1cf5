#include "base/factory/OrderSceneMed.h"

#include "app/Game.h"
#include "base/factory/OrderViews.h"

namespace velkars {

enum class OrderAnswerView { None, Refresh, PutIn };

// What a reply's code shows and redraws. No popup when the title is empty.
struct OrderAnswer {
  std::string_view code;
  std::string_view title, text;
  OrderAnswerView view;
};

namespace {

using enum OrderAnswerView;

// The server's "501" is shown with its code, its other codes by texts of their own.
constexpr OrderAnswer kNewOrder[] = {{"1", "", "", Refresh},
                                     {"101", "91", "92", Refresh},
                                     {"102", "", "", Refresh},
                                     {"103", "91", "94", Refresh},
                                     {"501", "", "", Refresh}};
constexpr OrderAnswer kSubmit[] = {{"1", "", "", PutIn}, {"101", "96", "97", Refresh}, {"501", "", "", Refresh}};
constexpr OrderAnswer kCancel[] = {{"1", "", "", Refresh}, {"101", "95", "97", Refresh}, {"501", "", "", Refresh}};
constexpr OrderAnswer kFast[] = {{"1", "", "", Refresh}, {"501", "", "", None}};

}  // namespace

OrderSceneMed::OrderSceneMed() : GameMediator("OrderSceneMed") {
  On("ChangeOrderScene", [](const Notification& note) { AutoOrderArmsId = note.Count() == 1 ? note.Text(0) : ""; });
  OnReply("InOrderScene");
  Answering("NewOrderCallBack", kNewOrder, true);
  Answering("OrderSubmitCallBack", kSubmit, true);
  Answering("OrderCancelCallBack", kCancel, true);
  Answering("OrderFastCallBack", kFast, false);
}

void OrderSceneMed::Answering(std::string_view name, std::span<const OrderAnswer> answers, bool updatesTopBar) {
  OnReply(name, [answers, updatesTopBar](const Notification& note) {
    const std::string& code = note.Code();
    const auto found = std::ranges::find(answers, std::string_view(code), &OrderAnswer::code);
    const OrderAnswer* answer = found == answers.end() ? nullptr : &*found;
    if (answer && code == "501") ShowMessage(CodeText("1") + code, CodeText("81"));
    if (answer && !answer->title.empty()) ShowMessage(CodeText(answer->title), CodeText(answer->text));
    OrderSceneController* root = Shown<OrderSceneController>();
    OrderViewController* list = root ? root->OrderView() : nullptr;
    if (list && answer && answer->view == Refresh) list->InitOrderList();
    if (list && answer && answer->view == PutIn) list->PutInCallBack();
    // A code of no answer still ends the request that the box marked as under way.
    if (list && !answer) list->OtherIndex = OrderViewController::kNone;
    if (updatesTopBar) TopBarManager::Instance().UpdateTopBar();
  });
}

REGISTER_MEDIATOR(OrderSceneMed);

}  // namespace velkars
