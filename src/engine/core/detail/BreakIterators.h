#pragma once

#include <unicode/brkiter.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Error.h"

namespace velkars::detail {

using MakeBreakIterator = icu::BreakIterator* (*)(const icu::Locale&, UErrorCode&);

// Loading the rules takes far longer than reading a text, so each thread keeps one iterator of each kind. `rules`
// names them in the error when they cannot be loaded.
template <MakeBreakIterator Make>
icu::BreakIterator& ThreadBreakIterator(const icu::Locale& locale, std::string_view rules) {
  thread_local const std::unique_ptr<icu::BreakIterator> iterator = [&] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(Make(locale, status));
    if (U_FAILURE(status) || !made) Fail("The {} rules cannot be loaded: {}", rules, u_errorName(status));
    return made;
  }();
  return *iterator;
}

// An iterator set on UTF-16 units while this lives: it refers to the units rather than copying them, so it lets go of
// them before they go. `reading` says what the text could not be, in the error.
class BreakIteratorOver {
 public:
  BreakIteratorOver(icu::BreakIterator& iterator, std::u16string_view units, std::string_view reading)
      : iterator_(iterator) {
    UErrorCode status = U_ZERO_ERROR;
    shown_ = utext_openUChars(nullptr, units.data(), static_cast<int64_t>(units.size()), &status);
    iterator_.setText(shown_, status);
    if (U_FAILURE(status)) {
      utext_close(shown_);
      Fail("The text cannot be {}: {}", reading, u_errorName(status));
    }
  }
  ~BreakIteratorOver() {
    static const icu::UnicodeString kNothing;
    iterator_.setText(kNothing);
    utext_close(shown_);
  }
  BreakIteratorOver(const BreakIteratorOver&) = delete;
  BreakIteratorOver& operator=(const BreakIteratorOver&) = delete;

  icu::BreakIterator* operator->() const { return &iterator_; }

 private:
  icu::BreakIterator& iterator_;
  UText* shown_ = nullptr;
};

}  // namespace velkars::detail
