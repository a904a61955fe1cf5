#include "sample/server/Module.h"

namespace velkars::standin {
namespace {

// No account has a run.
Json Info(Request&) { return Json::Object({{"userroguelikemaps", Json::Array()}}); }

const Module kRoguelike = ModuleBuilder("roguelike").Route("VelkarsServer/roguelike/getRoguelikeInfo", Info);

}  // namespace
}  // namespace velkars::standin
