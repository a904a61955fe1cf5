/*
 * Seeds an account's profile according to its kind and lets the player change the name, icon, look
 * and background kept in it. The setters check the request with Require before they write the
 * profile. SetName serves both the first naming and a later rename, so both follow the same rules.
 * The "dayChanged" flag ties the periodic refresh to the calendar: the new-day hook raises it,
 * Refresh reports it, and a login or AcknowledgeDayChange clears it.
 */
#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Unicode.h"
#include "engine/core/Utf8.h"
#include "sample/server/Module.h"

// The profile, the stored key-value pairs and the periodic refresh.
namespace velkars::standin {
namespace {

constexpr char kInvalidName[] = "211";
constexpr char kNameTaken[] = "212";
constexpr char kAlreadyNamed[] = "213";
// Both bounds are in the units of ShownLength, so a single kanji is just long enough and ten kanji
// or twenty Latin letters are the most.
constexpr int kShortestShownName = 2, kLongestShownName = 20;
// Besides the ASCII marks, the punctuation that the game refuses in a name.
constexpr std::u32string_view kRefusedPunctuation = U"·…—！￥（）『』【】‘’“”；：。，、？《》";
// PlayerSeed picks by remainder, so changing the number of names changes the name and level that a
// given uid is seeded with.
constexpr const char* kOtherNames[] = {"霧島ハルカ", "夜汽車", "こはく隊長", "北窓のミナト", "アオバト", "三日月工房"};

bool IsNamed(Account& account) { return !account.Profile().Text("gamename").empty(); }

void Develop(Account& account, const char* name, int level, const Price& resources) {
  account.Profile()["gamename"] = name;
  account.SetLevel(level);
  account.Earn(resources);
}

void PlayerSeed(Account& account) {
  // This replaces the whole profile, so it must run before Develop writes the name into it. The
  // icon comes out as 1 or 2, the two that SetIcon accepts: uid 7 gives 1 + 7 % 2 = 2.
  Json& profile = account.Profile() = Json::Object({{"playerid", account.Uid()},
                                                    {"academyid", "1"},
                                                    {"icon", 1 + account.Uid() % 2},
                                                    {"charid", ""},
                                                    {"maxCharCollection", 200},
                                                    {"itemStack", 9999},
                                                    {"silentstate", "False"},
                                                    {"backgroundRes", ""},
                                                    {"isReadBossRush", "0"},
                                                    {"signeddata", ""}});
  for (const char* key : {"exp", "headId", "reversionsecond", "tokensum", "canSign", "silentendtimeT"})
    profile[key] = 0;
  // With six names, uid 10 gives 10 % 6 = 4, hence the fifth name and, in the last case below,
  // level 18 + 11 * 4 = 62.
  const int other = account.Uid() % std::ssize(kOtherNames);
  switch (account.Kind()) {
    case AccountKind::New:
      // The empty name keeps IsNamed false, which InitPlayer requires. The other kinds start with
      // a name and are refused there.
      return Develop(account, "", 1, {1500, 1000, 3000, 200, 100, 300, 0});
    case AccountKind::Novice:
      return Develop(account, "見習い代理人", 3, {1800, 1200, 5000, 300, 150, 600, 0});
    case AccountKind::Veteran:
      return Develop(account, "白嶺の代理人", 60, {9000, 80000, 900000, 60000, 30000, 24000, 5000});
    case AccountKind::Other:
      return Develop(account, kOtherNames[other], 18 + 11 * other, {3000, 3000, 30000, 1000, 500, 500, 0});
  }
}

// Letters, digits, "-", "." and "_", as the game lets a player type them: no blank, no other mark, nothing that turns
// round the direction of what follows the name wherever it is shown, and no control character.
bool MayStandInName(char32_t character) {
  constexpr std::u32string_view kAllowedMarks = U"-._";
  // The ASCII branch lists what is allowed, the other one what is refused. The bound also keeps
  // the argument of isalnum within the range for which it is defined.
  if (character < 0x80) {
    return std::isalnum(static_cast<int>(character)) || kAllowedMarks.find(character) != kAllowedMarks.npos;
  }
  return kRefusedPunctuation.find(character) == kRefusedPunctuation.npos && !Unicode::IsBlank(character) &&
         !Unicode::IsControl(character) && !Unicode::IsBidiControl(character);
}

// Kana, kanji and what lies beyond the basic plane take the room of two letters.
int ShownLength(const std::u32string& characters) {
  int length = 0;
  for (const char32_t character : characters) {
    // "Ab霧" measures 1 + 1 + 2 = 4. A character outside these ranges but within the basic plane,
    // such as an accented Latin letter, counts one.
    const bool isWide = (character >= 0x3040 && character <= 0x30FF) || (character >= 0x4E00 && character <= 0x9FA5);
    length += isWide || character > 0xFFFF ? 2 : 1;
  }
  return length;
}

void SetName(Account& account, const std::string& name) {
  // The rules apply to characters and not to bytes, so the name is decoded before it is checked or
  // measured.
  const std::u32string characters = Utf8::Decode(name);
  const int length = ShownLength(characters);
  Require(Unicode::HasVisible(characters) && std::ranges::all_of(characters, MayStandInName) &&
              length >= kShortestShownName && length <= kLongestShownName,
          kInvalidName);
  Require(AccountsWith("profile", "gamename", name).empty(), kNameTaken);
  account.Profile()["gamename"] = name;
}

Json SetIcon(Account& account, const std::string& icon) {
  Require(icon == "1" || icon == "2", kBadRequest);
  account.Profile()["icon"] = icon;
  return Json::Object({{"icon", icon}});
}

Json InitPlayer(Request& request) {
  Account& account = request.Player();
  // Only the first naming is free: once a name is there, it changes through Rename, which takes an
  // item.
  Require(!IsNamed(account), kAlreadyNamed);
  SetName(account, request.Text("n"));
  SetIcon(account, request.Text("i"));
  return Json::Object({{"userresources", account.UserResources()}});
}

Json Rename(Request& request) {
  // The name is checked and stored before the item is taken, so a refused name costs nothing.
  SetName(request.Player(), request.Text("gamename"));
  request.Player().TakeItem(Config().Text("changeNameItemId"), 1);
  return Json::Object({{"gameName", request.Text("gamename")}});
}

// An id that is no item at all stands for the default look.
bool IsOwnedLook(Account& account, const std::string& itemId, std::string_view array) {
  // False means the default look and is no error. Any other id must belong to the expected item
  // table and be held by the account, or the request is refused here.
  if (itemId.empty() || itemId == "0" || itemId == "Default") return false;
  Require(ItemInfo(itemId).Text("array") == array && account.ItemCount(itemId) > 0);
  return true;
}

Json SetAppearance(Request& request) {
  const std::string& itemId = request.Text("itemid");
  request.Player().Profile()["headId"] = IsOwnedLook(request.Player(), itemId, "itemAppearance") ? itemId : "0";
  return {};
}

Json SetBackground(Request& request) {
  const std::string& itemId = request.Text("itemid");
  const std::string shown = IsOwnedLook(request.Player(), itemId, "itemMainsceneBackground") ? itemId : "Default";
  request.Player().Profile()["backgroundRes"] = shown;
  return Json::Object({{"itemId", shown}});
}

Json StorePair(Request& request) {
  const std::string &key = request.Text("pdk"), &value = request.Text("pdv");
  // Neither part may hold a comma. One search of the joined text covers both, since joining cannot
  // create a single character that was in neither. An empty value is accepted, an empty key is
  // not.
  Require(!key.empty() && !Contains(key + value, ","), kBadRequest);
  request.Player()["playerdata"][key] = value;
  return {};
}

Json Refresh(Request& request) {
  Account& account = request.Player();
  Json state = Json::Object({{"serverTime", Now()}, {"isRefresh", account.State().IntOr("dayChanged")}});
  // The counters start at zero so that the reply carries them all. They must be set before
  // AddToRefresh, where a module puts in its real count, as the quests do with "questsComplete".
  for (const char* key : {"questsComplete", "emailNumber", "isCopTE", "isCopMP", "studioIsComplete"}) state[key] = 0;
  Json reply = Json::Object({{"playerstate", state}});
  Modules::AddToRefresh(account, reply);
  reply["userresources"] = account.UserResources();
  return reply;
}

// Refresh leaves the flag up, so every refresh goes on reporting the new day until this call or a
// login.
Json AcknowledgeDayChange(Request& request) {
  request.Player()["dayChanged"] = 0;
  return {};
}

void PlayerAddToLogin(Account& account, Json& reply) {
  // A login brings the whole of the new day's state.
  account["dayChanged"] = 0;
  // An account without a name gets its resources from InitPlayer instead, once it has been named.
  if (IsNamed(account)) reply["userresources"] = account.UserResources();
}

void PlayerAddToSnapshot(Account& account, Json& snapshot) {
  snapshot["name"] = account.Profile()["gamename"];
  // The amounts are told apart by position alone, in the order of the Resource values.
  for (int index = 0; index < kResourceCount; ++index) snapshot["resources"].Append(account.Amount(Resource(index)));
}

// Both icon routes end in SetIcon and differ in the form field that they read, "i" or "icon".
const Module kPlayer =
    ModuleBuilder("player", -30)
        .OnSeed(PlayerSeed)
        .OnNewDay([](Account& account) { account["dayChanged"] = 1; })
        .OnLogin(PlayerAddToLogin)
        .OnSnapshot(PlayerAddToSnapshot)
        .Route("VelkarsServer/logi/init", InitPlayer)
        .Route("VelkarsServer/logi/updateIcon", [](Request& form) { return SetIcon(form.Player(), form.Text("i")); })
        .Route("VelkarsServer/player/updateGameIcon",
               [](Request& form) { return SetIcon(form.Player(), form.Text("icon")); })
        .Route("VelkarsServer/player/updateGameName", Rename)
        .Route("VelkarsServer/player/updateUserHeadId", SetAppearance)
        .Route("VelkarsServer/player/updateUserBackgroundId", SetBackground)
        .Route("VelkarsServer/logi/updatePlayerData", StorePair)
        .Route("VelkarsServer/player/playerdata", Refresh)
        .Route("VelkarsServer/player/playerrefreshtime", AcknowledgeDayChange);

}  // namespace
}  // namespace velkars::standin
