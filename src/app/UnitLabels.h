#pragma once

#include <cstdint>
#include <string>

// Icon names, labels and filter masks of unit types. An unknown type has the empty icon name.
namespace velkars {

// 9999, then 12K, then 25M: whole thousands and millions, rounded down.
std::string ShortAmount(int64_t amount);
// The word that names a unit type in icon and text keys, such as "Bomber".
std::string UnitTypeName(int unitType);
std::string ChangeUnitTypeforIconName(int unitType);
std::string ChangeUnitTypeforIconName(int enemyType, int resistance);
std::string ChangeUnitWeightforIconName(int weight);
std::string ChangeUnitWeightSmallforIconName(int weight);
std::string RoguelikeJobIconName(int jobId);
// The roguelike's jobs, 101 to 999, have icons of their own.
std::string JobIconName(int jobId);
std::string GetArmType(int armClass, int armWeight, bool isEnemy = false);

// Bit 16 + class, bit 8 + variant and bit nationality; a filter passes an arms when it holds all three.
uint32_t GetArmsInfoSortMask(const std::string& armsId);
bool SortArmsInfoByMask(const std::string& armsId, uint32_t mask);
bool SortCharInfoByMask(const std::string& dollId, uint32_t mask);
// One bit a job; a filter passes when it shares any.
uint32_t GetArmsJobSortMask(const std::string& armsId);
uint32_t GetCharJobSortMask(const std::string& dollId);
bool SortArmsJobByMask(const std::string& armsId, uint32_t mask);
bool SortCharJobByMask(const std::string& dollId, uint32_t mask);

uint32_t SetUintBit(uint32_t value, int index, bool flag);
uint32_t GetUintBit(uint32_t value, int index);

}  // namespace velkars
