#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/quest/Quest.h"

namespace velkars {

class Json;
class Texture;
struct BossRushEventBattle;
struct CampaignCombatEvent;
struct Notice;
struct Settlement;
struct VoteCount;

// A type of daily stage.
struct DailyEventType {
  void SetDataFromJson(const Json& json);

  int type = 0, EventLable = 1;
  std::string Describe;
  // Index 1 to 7 is Monday to Sunday.
  std::array<bool, 8> UnlockDays{};
};

// What the client remembers between scenes and that belongs to no proxy. An empty id is none.
class GameDataCache {
 public:
  static GameDataCache& Instance();

  void LoadMapDic();
  void SetNoticeList(std::vector<std::shared_ptr<Notice>> notices) { noticeList = std::move(notices); }
  void LoadDailyEventList();
  // Monday is 1 and Sunday 7; the game's day starts at 05:00 in its time zone.
  int GetDayofWeek() const;
  int GetDayofWeek(int64_t instant) const;
  // The game day at a reading of the run clock, in days since 1970; none while the server's clock is unknown.
  std::optional<int64_t> GameDayAt(double runSeconds) const;
  void SendCampClearInfo(const std::string& eventId);

  // Before and after a battle, to keep track of the stage that it opens.
  void INBATTLE();
  void BATTLEOVER();
  // A series of agent battles that ends with no reward popup, by a refusal, a lost session or a settlement landing
  // away: its count, its repeat and its totals go, so that the next battle neither counts on nor shows them.
  void BreakOffSeries();
  // Another account has signed in on this device: what the last one played, saw and was greeted with goes, so that
  // the new one opens on its own stages and gets its own first greeting. A sign-in of the same account keeps it all.
  void ForgetAccount();
  void UpdateChapterDic();
  void UpdateLastEventDic();
  void ReadChapterDic();
  void ReadLastEventDic();

  // The plain and the monster vote share the cache, so it keeps the activity whose counts it holds.
  void InitVoteDic(const std::vector<VoteCount>& counts, std::string activity = {});
  // The cache holds that activity's counts, read at most that many seconds ago.
  bool HoldsVotesOf(const std::string& activity, double seconds) const;
  void UpdateAoteInfo(const std::string& dollId, int64_t count);
  // A monster vote's info: the totals replace the cache only once it is older than keepSeconds or holds another
  // activity's, so that the player's own votes stay counted meanwhile; the mark and the milestones always replace
  // theirs.
  void SetMonsterVoteInfo(const std::vector<VoteCount>& counts, std::string mark, std::vector<QuestSimpleData> quests,
                          int keepSeconds, const std::string& activity = {});
  // The NPC team of the active stage, when it is a scripted one and the settlement brought no doll.
  std::optional<std::string> IsNpcBattle(const Settlement& settlement) const;
  int GetMultiple(int eventType) const;
  // States all that the map scene is to open on entry. Every request for the scene states it whole, as one whose
  // scene never arrives, left by a back tap during the load, would otherwise open its panel at a later entry.
  void AimMap(std::string panel, std::string eventQuest = {}, bool daily = false);

  // Carries a key and a text for the request "UpdatePlayerData".
  std::function<void(const std::string&, const std::string&)> SaveRequested;
  // Carries the position in CampaignClearList of a stage whose clear the publisher wants to hear of.
  std::function<void(int)> StageCleared;
  // Hours from UTC; the game root sets it.
  int TargetTimeZone = 9;

  bool isInSupplementSheet = false, IsInAcademy = false, MopResult = false, IsInQuest = false, RepeatBattle = false;
  bool isFirstLogin = true, isRTB = false, newMail = true, EnterSearch = false;
  bool JumpToDaily = false, JumpToMusic = false, JumpToCS = false;
  std::string JmpDollFileArmsID, JumpToMapInfo, JumpToEventQuest, JumpToEvent;
  std::string LastZoneID, DollFileArmsID, DollFileSkinID, LastArmsId, LastUpgradeID, StoryCollectionId;
  std::string ItemConversion;
  std::vector<std::string> FavorableReShowPopCharList, ZoneIDList;
  std::optional<std::vector<int>> HomeBanners;
  std::vector<std::shared_ptr<Notice>> noticeList;
  int buildIndex = 0, AgentCount = 1, PassState = -1, BossRushBattle = -1;
  std::vector<std::shared_ptr<Settlement>> listTotalSettlement;
  std::shared_ptr<Texture> CacheTex;
  std::shared_ptr<const BossRushEventBattle> BossRushEventCache;

  double LastVoteTime = 0;
  std::string VoteMark;
  std::optional<OrderedMap<std::string, std::shared_ptr<VoteCount>>> VoteDic;
  std::string VoteDicActivity;
  int64_t VoteCountTotal = 0;
  std::vector<QuestSimpleData> VoteQuestList;  // The monster vote's milestones, by id as text.

  bool isunlockbeforebattle = false, UnlockNewEpisode = false, UnlockNewLevel = false;
  std::string unlockeventid;
  OrderedMap<std::string, std::string> ChapterDic;
  OrderedMap<std::string, OrderedMap<int, std::string>> LastEventDic;
  // The ends of the ten campaigns, then four tutorial battles.
  OrderedMap<std::string, bool> CampaignClearList;

  const DailyEventType* DailyType = nullptr;
  int64_t timestampdaily = 0;
  OrderedMap<int, DailyEventType> DailyTypeDic;
  std::vector<CampaignCombatEvent*> DailyEventCache;
  std::string LastEnteredDayEvent;

 private:
  GameDataCache();
  void RememberMainStage(const CampaignCombatEvent& stage);
  void RememberSideStory(const CampaignCombatEvent& stage);
};

}  // namespace velkars
