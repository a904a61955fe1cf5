#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkars {

struct Doll;
struct NpcBaseInfo;

// One of those who go: a doll of the player's or a lent unit.
struct SortieMember {
  const Doll* doll = nullptr;
  const NpcBaseInfo* npc = nullptr;
  int row = 0;
  int point = 0;
};

// Of a saved team, or of the active stage's agent team or fixed team.
std::vector<SortieMember> SortieMembers(int teamId);

// The item that each battle of an event stage costs.
struct Ticket {
  std::string itemId;
  int count = 0;
};
std::optional<Ticket> TicketOfActiveStage();

// What a sortie to the active stage costs a team, and whether it may go.
struct SortieCheck {
  // How the agent team differs from its record, the most pressing first.
  enum class Note { None, OnMopup, OtherArms, FewerUnits, OtherJob };

  explicit SortieCheck(int teamId);
  bool CanGo() const { return !isEmpty && !NoDoll && !NoRes && !NoItem && note == Note::None; }
  // The code texts that explain the flags, in the order they are shown. An empty saved team has none.
  std::vector<std::string> Refusals() const;

  int oil = 0;
  bool isFixedCost = false;
  std::optional<Ticket> ticket;
  bool isEmpty = false, NoDoll = false, NoRes = false, NoItem = false;
  Note note = Note::None;
};

// Why a team that has passed its check still cannot start that many battles; empty when it can.
std::string SortieRefusal(int teamId, int battles);

// What it takes to dress the agent team in the class suits of its record.
struct SuitSwitch {
  SuitSwitch();

  bool isNeeded = false;
  int oil = 0;
  bool itemNotFull = false, resNotFull = false;
};

}  // namespace velkars
