#pragma once

#include <memory>
#include <vector>

#include "engine/mvc/Facade.h"

namespace velkars {

class Json;
struct BattleCharInfo;
struct BattlePhaseRound;
struct EnvData;
struct RoguelikeBattleInfo;

// Holds the current battle between its requests and the battle scene.
class BattleSystemProxy : public Proxy {
 public:
  static constexpr char NAME[] = "BattleSystemProxy";
  enum class BattleMode { Noraml, Roguelike, BossRush, Faker };
  enum class Outcome { Undecided, Won, Lost };

  BattleSystemProxy() : Proxy(NAME) {}

  // Reads the start object but for its rounds, which the start command parses.
  void InitBattleData(const Json& battleData, BattleMode mode);
  // Fills in the units' display names and marks the bosses.
  void UpdateBattleCharData();
  void ResetUserState();

  BattleMode CurMode = BattleMode::Noraml;
  // How the battle at hand ended, once it has: its settlement may come after the battle scene has gone.
  Outcome OverStatus = Outcome::Undecided;
  int Mp = 0;
  bool PlayerFirst = false;
  std::vector<const EnvData*> TerrianList;
  std::vector<const EnvData*> WeatherList;
  int Agentflag = 0;
  std::vector<std::shared_ptr<BattleCharInfo>> DollList;
  std::vector<std::shared_ptr<BattleCharInfo>> EnemyList;
  std::vector<std::shared_ptr<BattlePhaseRound>> BattlePhasesList;
  std::shared_ptr<RoguelikeBattleInfo> RogueLikeInfo;
  // The start replies of the battle, as text, for a report of what went wrong.
  std::vector<std::string> m_logs;
};

}  // namespace velkars
