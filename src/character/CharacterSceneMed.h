#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velkars {

struct Settlement;

// How the upgrade panel reopens after a reply or a return to the scene.
enum class OpenUpgradeState { JumpReturn, UpgradeReturn, RankUpReturn, NormalIn, AutoUpgradeReturn, NONE };

// What the character scene keeps across its loads. The mediator fills it from "ChangeCharacterScene", the root reads it
// on entry and writes the doll back when the scene is left; the growth panels keep their own state here too.
struct CharacterSceneState {
  static inline std::string OpenPanel;  // Empty: the doll list.
  static inline std::string CharId;
  static inline std::string LastCharId;
  static inline int OpenRightState = 1;  // The info view's tab: 1 attributes, 2 skills and jobs.
  static inline int OpenLeftState = 0;   // The info view's left column: 0 main, 1 equipment, 2 CT slots, 3 suits.
  // A saved panel stack, bottom first, that the next entry rebuilds.
  static inline std::optional<std::vector<std::string>> tempStackArray;

  static inline bool IsRemodelCardChange = false;
  static inline int RemodelCardChangeIndex = -1;
  static inline bool IsRemodelCardUnLock = false;
  static inline int RemodelCardUnLockIndex = -1;
  static inline std::string TmpUpgradeID;
  static inline std::string CurArmsID;
  static inline OpenUpgradeState OpenUpState = OpenUpgradeState::NONE;
  static inline int CurRankIndex = 0;
  static inline int TargetRankIndex = 0;
  static inline int LatestRankIndex = 0;
  static inline int GetShopCount = 0;
  static inline bool CanClosePopShop = false;
};

// The tip of a quick purchase: the good by its name and count, or, for a good without a name, the first amount or
// else the first item that the settlement brings. Empty when there is nothing to tell.
std::string QuickPurchaseTip(const Settlement& settlement, const std::string& shopName, int count);

}  // namespace velkars
