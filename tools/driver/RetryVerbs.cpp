#include <optional>
#include <string>
#include <utility>

#include "app/Shortcuts.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "sample/server/Server.h"
#include "tools/driver/Driver.h"
#include "tools/driver/ServerVerbs.h"
#include "tools/driver/UiProbe.h"

namespace velkars {
namespace {

// The dialogs that offer to send a lost request again, by their text, and the button that does it.
struct RetryOffer {
  const char* popup;
  const char* textKey;
  const char* button;
};
constexpr RetryOffer kOffers[] = {
    {"OptionPopwin/Popup", "K006", "OptionPopwin/Popup/BtnConfirm"},
    {"GeneralPopwin/Popup", "K006", "GeneralPopwin/Popup/BtnClose"},
    {"GeneralPopwin/Popup", "399", "GeneralPopwin/Popup/BtnClose"},
};

// Where a press of the player's answer waits for its release on the next frame.
std::optional<Vec2> offerPress;

bool IsFailingFirst() { return !Driver::Option("server-fail-first").value_or("").empty(); }

std::optional<Vec2> OfferedRetry() {
  for (const RetryOffer& offer : kOffers) {
    for (Node* content : Driver::FindAll(std::string(offer.popup) + "/Content")) {
      const Text* text = content->Get<Text>();
      if (!text || text->GetText() != CodeText(offer.textKey)) continue;
      for (Node* button : Driver::FindAll(offer.button)) {
        if (const auto point = UiProbe::ReachablePoint(*button)) return point;
      }
    }
  }
  return std::nullopt;
}

// As a player on a bad line would: each offer to try again is taken as soon as it can be tapped.
void AnswerOffers() {
  if (offerPress) {
    Input::Feed({.type = WindowEvent::Type::PointerUp, .position = *std::exchange(offerPress, std::nullopt)});
  } else if (IsFailingFirst() && (offerPress = OfferedRetry())) {
    Input::Feed({.type = WindowEvent::Type::PointerDown, .position = *offerPress});
  }
}

void FailFirst(const std::string& fault) {
  DriverServer().FailFirstAnswers(fault);
  Driver::SetOption("server-fail-first", fault == "off" ? "" : fault);
}

[[maybe_unused]] const bool kRetryVerbsRegistered = [] {
  // After the server's start, which a restart repeats.
  Driver::AddStartHook(11, [] {
    if (IsFailingFirst()) FailFirst(*Driver::Option("server-fail-first"));
  });
  Driver::AddFrameHook(AnswerOffers);
  return Driver::AddVerb("server fail first", [](const DriverLine& line) { FailFirst(line.Word(0)); });
}();

}  // namespace
}  // namespace velkars
