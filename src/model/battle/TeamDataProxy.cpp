/*
 * Reads the saved teams into a copy, pairing texts with names by index, and stores it after the
 * last one has parsed.
 */
#include "model/battle/TeamDataProxy.h"

#include "model/RowLists.h"

namespace velkars {

void TeamDataProxy::SetTeamData(std::string_view teamsText, std::string_view namesText) {
  StageTeamData read = teams_;
  const std::vector<std::string> texts = row::Parts(teamsText, '|', read.Teams.size());
  const std::vector<std::string> names = row::Parts(namesText, ',', read.Teams.size());
  for (size_t i = 0; i < read.Teams.size(); ++i) read.Teams[i].SetTeamData(texts[i], names[i]);
  teams_ = std::move(read);
}

}  // namespace velkars
