#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/roguelike/RoguelikeDataProxy.h"

namespace velkars {

class Json;
struct RoguelikeSettlement;

// The reply steps that the run's requests share.
namespace roguelike {

RoguelikeDataProxy& Rogue();
// "userroguelikemap" into the map record of its id.
void StoreMap(const Json& reply, RoguelikeDataProxy::RoomTypes types = RoguelikeDataProxy::RoomTypes::Keep);
std::shared_ptr<RoguelikeSettlement> SettlementOf(const Json& row);
// Applies a table when the reply has it.
void IfPresent(const Json& reply, std::string_view key, void (RoguelikeDataProxy::*apply)(const Json&));
void IfPresent(const Json& reply, std::string_view key, const std::string& mapId,
               void (RoguelikeDataProxy::*apply)(const std::string&, const Json&));

}  // namespace roguelike
}  // namespace velkars
