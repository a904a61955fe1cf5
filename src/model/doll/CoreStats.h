#pragma once

#include <array>
#include <span>

namespace velkars {

using PowerATs = std::array<float, 3>;

// The battle values that dolls, arms, improvements and upgrades all carry and that simply add up.
struct CoreStats {
  int Hp = 0;
  int Reac = 0;
  int PowerAG = 0;
  int PowerAA = 0;
  int Dodge = 0;
  int AP = 0;
  int Armor = 0;
  int Hit = 0;
  int Luck = 0;

  void Add(const CoreStats& other);
  void Subtract(const CoreStats& other);
  CoreStats WithoutLuck() const;
  bool operator==(const CoreStats&) const = default;
};

// Adds as many powers as `bonus` has, which may be none.
void AddPowerAT(PowerATs& powers, std::span<const float> bonus);

}  // namespace velkars
