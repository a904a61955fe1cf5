#pragma once

#include <gtest/gtest.h>

#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "model/RunClock.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/model/SampleModel.h"

namespace velkars {

// JSON written with single quotes, which spares the escapes.
inline Json ParseRow(std::string_view text) { return Json::Parse(text, Json::Dialect::AllowSingleQuotes); }

inline void WriteDataFile(const std::string& path, const Json& json) {
  Files::WriteAtomically(path, Crypto::Base64Encode(Gzip(json.Dump())));
}

// The sample data, on a run clock that the test moves.
class ModelTest : public testing::Test {
 protected:
  ModelTest() {
    RunClock::SetSource([] { return seconds; });
  }

  static inline double seconds = 0;
  GameMainModel& model = LoadSampleModel();
};

}  // namespace velkars
