#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/RowFormats.h"
#include "model/doll/DollInfo.h"

namespace velkars {

struct Arms;
struct RoguelikeArmsBaseData;
struct RoguelikeArmsImprovement;
struct RoguelikeCharBaseData;
struct RoguelikeEquipment;
struct UserRoguelikeArms;
struct UserRoguelikeChar;

// A snapshot of one run doll's battle values; it goes stale when the run changes.
struct RoguelikeDollInfo : DollInfo {
  static constexpr int kCurrentLevel = -1;

  // Answers none when the run lacks the doll or its arms.
  static std::shared_ptr<RoguelikeDollInfo> GetRoguelikeDollInfo(const std::string& charId, int level = kCurrentLevel);
  std::vector<int> GetAllJob() const;
  std::vector<int> GetUnLockJob() const;
  std::vector<int> GetLockJob() const;
  Arms* GetArmsData() const;
  std::array<const RoguelikeArmsImprovement*, 3> GetArmsImprovement() const;
  // The held arms that the doll may switch to, last first.
  std::vector<std::string> GetArmsListCanUse() const;

  std::string charid;
  std::string SkinID;
  int CharType = 0;
  float ArmsCount = 0;
  const RoguelikeCharBaseData* CharBaseData = nullptr;
  std::shared_ptr<UserRoguelikeChar> CharData;
  const RoguelikeArmsBaseData* ArmsBaseData = nullptr;
  std::shared_ptr<UserRoguelikeArms> ArmsData;

 private:
  bool FindRecords();
  void SetIdentity();
  void SetBaseAttributes();
  void AddGrowth();
  void ApplyJob();
  void AddEquipment(const RoguelikeEquipment& equipment);
  void AddSkills(const CountMap& skills);
};

}  // namespace velkars
