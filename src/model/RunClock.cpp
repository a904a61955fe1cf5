/*
 * Gives seconds from a replaceable source, at first the wall clock counted from the first time
 * that it is asked.
 */
#include "model/RunClock.h"

#include "engine/core/DateTime.h"

namespace velkars {
namespace {

double WallSeconds() {
  static const int64_t start = WallClock::NowMs();
  return static_cast<double>(WallClock::NowMs() - start) / kSecondMs;
}

double (*currentSource)() = WallSeconds;

}  // namespace

double RunClock::Seconds() { return currentSource(); }

void RunClock::SetSource(double (*source)()) { currentSource = source; }

}  // namespace velkars
