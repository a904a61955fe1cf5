#pragma once

#include <string_view>

#include "sample/server/core/Account.h"

namespace velkars::standin {

// Puts together the "battledata" that a referee starts from. A doll's `point` is 0 for the rear and 1 for the front.
class Muster {
 public:
  Muster();

  // With the arms she wears and the units it has left.
  Muster& Doll(Account& account, std::string_view dollId, int point);
  // A list of "CampaignNpclistSet".
  Muster& LentTeam(std::string_view listId);
  // "enemy,count,slot|…", with slots 0 to 3 on the ground and the rest in the sky. A strength of 0 is a first stage.
  Muster& Enemies(std::string_view mobData, int strength);
  // The ground environment covers the middle of the field.
  Muster& Environments(std::string_view groundId, std::string_view skyId);

  Json start;

 private:
  void Place(std::string_view side, Json unit, int cell);
};

}  // namespace velkars::standin
