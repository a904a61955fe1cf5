#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "engine/mvc/Facade.h"
#include "model/RowFormats.h"
#include "model/player/PlayerState.h"

namespace velkars {

// One secretary slot.
struct SupportData {
  std::string SupportCharId;
  bool IsLeader = false;
  int SupportWeight = 0;
};

// The part of the player that belongs to one account.
struct PlayerProfile {
  velkars::PlayerState PlayerState;
  int Uid = -1, InitToken = -1;
  std::string Nick, Icon, HeadId, CreateTime, AcademyId;
  int Lv = 0, Exp = 0, UpExp = 0;
  std::string SupportDollId, RamdomDollId;
  std::array<SupportData, 6> SupportDataArray;
  int ItemStack = 0, MaxCharCollection = 0, ReversionSecond = 0, CanSign = 0;
  CountMap SignedData;
  OrderedMap<std::string, std::string> PlayerDataMap;
  int OilCount = 0, IronCount = 0, GoldCount = 0, IntenCoin = 0, BulidCoin = 0, Token = 0, TokenMoney = 0;
  int TokenHistory = 0;
  bool SilentState = false;
  int64_t SilentEndTime = 0;
  std::string IsReadBossRush, Background, Code;
  double LastUpdateTime = 0;
  bool IsUpdateing = false;
};

// The signed-in player's profile, wallet and secretaries.
class PlayerDataProxy : public Proxy, public PlayerProfile {
 public:
  static constexpr char NAME[] = "PlayerDataProxy";
  static constexpr int kMaxLevel = 100;

  PlayerDataProxy() : Proxy(NAME) {}

  void SetPlayerDataByJson(const Json& json);
  void OnLogout();
  void ResetUserState();
  bool IsNeedUpdate(double refreshIntervalSeconds) const;

  void putPlayerData(const std::string& key, const std::string& value) { PlayerDataMap[key] = value; }
  std::string getPlayerData(const std::string& key) const;
  void SetSupportDoll(const std::string& dollId) { SupportDollId = dollId; }
  void SetGender(const std::string& gender) { Icon = gender; }
  void SetAppearance(const std::string& itemId) { HeadId = itemId; }
  void SetIsReadBossRushId(int value) { IsReadBossRush = std::to_string(value); }

  // Both raise at most one level, and answer whether they did.
  bool AddExp(int exp);
  bool IsLvup();

  void AddOil(int value) { OilCount = AddSaturated(OilCount, value); }
  void AddIron(int value) { IronCount = AddSaturated(IronCount, value); }
  void AddDiamond(int value) { GoldCount = AddSaturated(GoldCount, value); }
  void AddInten(int value) { IntenCoin = AddSaturated(IntenCoin, value); }
  void AddBulidCoin(int value) { BulidCoin = AddSaturated(BulidCoin, value); }
  void AddToken(int value) { Token = AddSaturated(Token, value); }
  void AddTokenMoney(int value) { TokenMoney = AddSaturated(TokenMoney, value); }
  void SetOil(int value) { OilCount = value; }
  void SetToken(int value) { Token = value; }
  void SetTokenMoney(int value) { TokenMoney = value; }
  void AddRes(std::span<const int> price, int times = 1);
  void AddRes(int oil, int iron, int gold, int inten, int build, int token, int tokenMoney);
  // Mirrors a payment that the server has accepted. Bought tokens make up for missing free ones.
  void UseRes(std::span<const int> price, int times = 1);
  // The same, where the paid-token slot takes either kind: paid tokens first, free ones for the rest.
  void UseResEitherToken(std::span<const int> price, int times = 1);
  ResourceAmounts Resources() const;
  // What pays each slot of a price: as Resources, but slot 5 takes free and paid tokens together.
  ResourceAmounts PriceHoldings() const;
  int TokenAll() const { return Token + TokenMoney; }
  // -1 for a name that cannot be a price.
  int GetResByTypestr(std::string_view type) const;
  int GetMaxOilCount() const { return Lv * 150 + 2000; }
  void AddFriendPoint(int count);

  // The login reply's secretary group; null when it has none.
  void SetSupportData(const Json* group);
  void SetSupportData(std::string_view charIds, std::string_view weights);
  void RamdomSupport();
  // The secretary that a draw from 0 to 100 stands for.
  std::string SupportForDraw(int draw) const;
  bool SupportLeft();
  bool SupportRight();

  // Carries the new level to the publisher's bridge.
  std::function<void(int)> LevelRaised;

 private:
  bool IsSlotOpen(size_t slot) const;
  int CurrentSlot() const;
  bool MoveSupport(int start, int step);
};

}  // namespace velkars
