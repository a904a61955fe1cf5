#pragma once

#include <map>
#include <string>

namespace velkars {

// The campaign event whose clearing opens each feature.
struct UnlockEvent {
  static constexpr char UnlockDaily[] = "EVE0101105";
  static constexpr char UnlockMainCity[] = "EVE0102110";
  static constexpr char UnlockTrain[] = "EVE0103102";
  static constexpr char UnlockSearch[] = "EVE0103107";
  static constexpr char UnlockQuest[] = "EVE0101102";
  static constexpr char UnlockStory[] = "EVE0102110";
  static constexpr char UnlockFactory[] = "EVE0101104";
  static constexpr char UnlockMop[] = "EVE0103105";
  static constexpr char UnlockFriend[] = "EVE0102110";
  static constexpr char UnlockChangeName[] = "EVE0102110";
  static constexpr char UnlockChangeBG[] = "EVE0102110";
  static constexpr char UnlockChangeSkin[] = "EVE0102110";
  static constexpr char UnlockCharRoom[] = "EVE0702110";
  static constexpr char UnlockCampaignSystem[] = "EVE0102110";
  static constexpr char UnlockWorkshop[] = "EVE0102110";

  static inline const std::map<std::string, std::string> UnlockDic = {{"Search", UnlockSearch}, {"Daily", UnlockDaily}};

  // These take an event id or a key of UnlockDic. An event that the campaign lacks is not cleared.
  static bool IsCleared(const std::string& event);
  // The toast that names the stage to clear.
  static void ToastLocked(const std::string& event);
};

}  // namespace velkars
