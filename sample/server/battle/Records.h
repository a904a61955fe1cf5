/*
 * Wraps battle output in JSON: SkillRecord describes one use of a skill by its user, and Action
 * files a finished list of records under the actor's tag, taking the list over by move.
 */
#pragma once

#include <string_view>

#include "sample/server/battle/Fighter.h"

namespace velkars::standin {

inline Json SkillRecord(std::string_view kind, const Fighter& user, std::string_view skillId, int mp = 0) {
  return Json::Object({{"obj", kind},
                       {"attackid", user.tag},
                       {"skillid", skillId},
                       {"skillLevel", 1},
                       {"mps", mp},
                       {"triggerType", 0}});
}

inline Json Action(const Fighter& actor, Json records) {
  return Json::Object(
      {{"attackid", actor.tag}, {"mps", 0}, {"action", 0}, {"state", 0}, {"datas", std::move(records)}});
}

}  // namespace velkars::standin
