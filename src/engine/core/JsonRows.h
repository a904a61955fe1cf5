#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Json.h"

namespace velkars {

// Parses an array fed in pieces and hands on each item as soon as it is complete, so that neither the whole text nor
// the whole tree is ever held. Items read exactly as Json::Parse reads them.
class JsonRows {
 public:
  explicit JsonRows(std::function<void(const Json&)> take);
  JsonRows(const JsonRows&) = delete;
  JsonRows& operator=(const JsonRows&) = delete;
  ~JsonRows();

  void Feed(std::string_view piece);
  // Ends the text. A document that is no array is answered whole, for the caller to judge; an array answers null.
  Json Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace velkars
