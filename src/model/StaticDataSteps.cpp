/*
 * Fills the model from a folder of JSON files by running a fixed array of steps in order. Each
 * step names its files and pairs each with a reader, which stores the parsed rows in a proxy, a
 * cache or the library. DataFiles opens and parses the file, calls the reader, and puts the file's
 * name in front of a failure. The steps pass nothing to one another directly: a later one finds
 * earlier results in the shared model objects, so moving a step can break those after it.
 * LoadStaticData runs the array in one go, while StaticDataSteps exposes it for running step by
 * step.
 */
#include "model/StaticDataSteps.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/core/DamagedFiles.h"
#include "engine/core/JsonRows.h"
#include "model/BaseDataLibrary.h"
#include "model/FileTool.h"
#include "model/GameDataCache.h"
#include "model/GameMainModel.h"
#include "model/TableReading.h"
#include "model/activity/ActivityDataProxy.h"
#include "model/base/TrainExpeditionDataProxy.h"
#include "model/base/WorkshopDataProxy.h"
#include "model/bossrush/BossRushDataProxy.h"
#include "model/campaign/CampaignDataProxy.h"
#include "model/campaign/CollecteStoryDataProxy.h"
#include "model/campaign/SearchDataProxy.h"
#include "model/campaign/StoryContentDataProxy.h"
#include "model/campaignsystem/CampaignSystemDataProxy.h"
#include "model/city/BuildDataProxy.h"
#include "model/config/GameConfig.h"
#include "model/doll/DollsDataProxy.h"
#include "model/doll/UpGradeDataProxy.h"
#include "model/dorm/DormDataProxy.h"
#include "model/dorm/MyroomDataProxy.h"
#include "model/enemy/NpcDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/items/ItemCraft.h"
#include "model/items/ItemsDataProxy.h"
#include "model/quest/Quest.h"
#include "model/quest/SignedGroup.h"
#include "model/roguelike/RoguelikeDataProxy.h"
#include "model/roguelike/RoguelikeZon.h"
#include "model/scout/ScoutDataProxy.h"
#include "model/story/StoryLibrary.h"
#include "model/text/StringsCache.h"
#include "model/vote/Vote.h"

namespace velkars {

namespace {

GameMainModel& StaticDataStepsModel() { return GameMainModel::Instance(); }
BaseDataLibrary& Library() { return BaseDataLibrary::Instance(); }

// Binds a method to an object as a file reader. The reader keeps a bare pointer, so the receiver
// must outlive it. The steps call this while they run, so building the step array touches no model
// object.
template <class Receiver>
DataFiles::Reader Into(Receiver* receiver, void (Receiver::*read)(const Json&)) {
  return [receiver, read](const Json& json) { (receiver->*read)(json); };
}

DataFiles::Reader IntoLibrary(void (BaseDataLibrary::*read)(const Json&)) { return Into(&Library(), read); }

// The table is held by reference, and is emptied only when the reader runs. An optional file that
// is missing therefore leaves the table as it was. Rows are added one by one, so a bad row leaves
// those before it in the table. AddRows is used with its default, which refuses a repeated key.
template <class Record, class Key, class KeyOf>
DataFiles::Reader IntoTable(RecordTable<Record, Key>& table, void (Record::*read)(const Json&), KeyOf key) {
  return [&table, read, key](const Json& rows) {
    table.clear();
    AddRows(table, rows, read, key);
  };
}

void ReadCampaignSet(const DataFiles& files) {
  CampaignDataProxy* campaigns = StaticDataStepsModel().CampaignData();
  files.Read("CampaignSet", Into(campaigns, &CampaignDataProxy::InstCampaignBaseDataFromJson));
  files.Read("CombateventCountSet", Into(campaigns, &CampaignDataProxy::InstCampaignCombateventCountDataFromJson));
  files.Read("CombateventMainCountSet",
             Into(campaigns, &CampaignDataProxy::InstCampaignCombateventMainCountDataFromJson));
}

void ReadSignedGroups(const Json& rows) {
  // Emptied before the rows are parsed, so a bad row leaves no groups at all, neither old nor new.
  Library().SignedGroupDataDic.clear();
  for (const auto& group : ReadSharedRows(rows, &SignedGroup::SetDataFromJson))
    Library().SignedGroupDataDic.emplace(group->Code, group);
}

void ReadGameConfig(const Json& json) {
  Library().GameConfig->SetBaseDataFromJson(json);
  // The limit is copied out of the config, so this has to follow the line that reads it.
  Library().SetMaxCharLevel(Library().GameConfig->MaxCharLevel);
}

void ReadLevelsAndVoteGroups(const DataFiles& files) {
  files.Read("CharLevelSet", IntoLibrary(&BaseDataLibrary::ReadCharLevelSet));
  // The lists are appended to, not emptied: the loader runs once a run.
  files.Read("votegroup", [](const Json& rows) {
    // The rows are all parsed before the first is appended, so a bad row leaves the list
    // unchanged. The shared pointers are then moved out of the temporary vector, not copied.
    std::ranges::move(ReadSharedRows(rows, &VoteGroupData::SetDataFromJson),
                      std::back_inserter(Library().VoteGroupDataList));
  });
}

void ReadVoiceTexts(const DataFiles& files) {
  StringsCache& cache = StringsCache::Instance();
  files.Read("CVDataSet", [&](const Json& rows) { StringsCache::ReadLineSets(rows, cache.StringsDic); });
  // Has to come after the read above. That read throws on a missing or damaged file, so the table
  // is not rebuilt in that case.
  cache.BuildCVNavigationTable();
}

void ReadSkinVoiceTexts(const DataFiles& files) {
  // The result is ignored on purpose of being optional: without the file the skin lines stay as
  // they are and loading goes on.
  files.ReadOptional("CVDataSet_Skin", [](const Json& rows) {
    StringsCache::ReadLineSets(rows, StringsCache::Instance().SkinStringsDic);
  });
}

// Hands each row to the event that it names; rows of unknown events are skipped.
template <class Find, class Read>
DataFiles::Reader IntoEvents(const char* idKey, Find find, Read read) {
  // The captures are copies, but `idKey` is copied as a pointer, so it must be a string literal or
  // something else that outlives the reader.
  return [=](const Json& rows) {
    ForEachRow(rows, [&](const Json& json) {
      if (auto* event = find(json.Text(idKey))) (event->*read)(json);
    });
  };
}

void ReadDailyTypes(const Json& rows) {
  auto& types = GameDataCache::Instance().DailyTypeDic;
  types.clear();
  // The entry is added under its key first and then filled where it lies, unlike AddRows, which
  // fills a record before adding it.
  ForEachRow(rows, [&](const Json& json) { types.Add(json.Int("EventType"), {}).SetDataFromJson(json); });
}

// Adds details to events that already exist, found through the campaign and story proxies. The
// steps for CampaignSet and StoryContentSet therefore have to run earlier: IntoEvents skips an id
// that it can't find, so the wrong order would lose rows without any error.
void ReadEventDetails(const DataFiles& files) {
  const auto stage = [](const std::string& id) { return StaticDataStepsModel().CampaignData()->GetBatEvent(id); };
  const auto spot = [](const std::string& id) { return StaticDataStepsModel().CampaignData()->GetResEvent(id); };
  const auto sideStage = [](const std::string& id) { return StaticDataStepsModel().StoryContentData()->GetEvent(id); };
  const auto readDetail = &CampaignCombatEvent::ReadAdditionalDataFromJson;
  files.Read("EventDetail_Main", IntoEvents("eventID", stage, readDetail));
  files.Read("EventDetail_Random", IntoEvents("eventID", stage, readDetail));
  // The daily file spells its id key "EventID", unlike the other detail files, and its rows have
  // their own reading method.
  files.Read("EventDetail_Day", IntoEvents("EventID", stage, &CampaignCombatEvent::ReadAdditionalDataFromJsonDaily));
  files.Read("EventTypeDetail", ReadDailyTypes);
  files.Read("EventDetail_Resource", IntoEvents("eventID", spot, &CampaignResEvent::SetEventDrop));
  files.Read("EventDetail_Episode", IntoEvents("eventID", sideStage, readDetail));
}

void ReadDormAndWorkshop(const DataFiles& files) {
  DormDataProxy* dorm = StaticDataStepsModel().RoomData();
  // One file serves two owners: the dorm takes a whole new config record, and the workshop then
  // reads its own settings from the same JSON.
  files.Read("PlaceConfigJson", [&](const Json& json) {
    // The record is filled apart and assigned when complete, so a failure while reading it keeps
    // the old config.
    dorm->ConfigData = ReadRecord(json, &RoomConfig::SetDataFromJson);
    StaticDataStepsModel().WorkshopData()->InitConfigDataFromJson(json);
  });
  files.Read("PlaceJson", Into(dorm, &DormDataProxy::ReadPlaceJson));
  files.Read("FurnitureInfoSet", Into(dorm, &DormDataProxy::ReadFurnitureInfoSet));
  files.Read("RoomInfoSet", Into(dorm, &DormDataProxy::ReadRoomInfoSet));
  files.Read("RoomStringSet", Into(dorm, &DormDataProxy::ReadRoomStringSet));
  // Handed to the workshop after it has taken its settings from PlaceConfigJson above.
  files.Read("StudioJson",
             Into(StaticDataStepsModel().WorkshopData(), &WorkshopDataProxy::InitWorkshopBaseDataFromJson));
}

void ReadStoryCollections(const DataFiles& files) {
  using Proxy = CollecteStoryDataProxy;
  Proxy* proxy = StaticDataStepsModel().CollecteStoryDataProxy();
  // The config decides whether the collections are read at all: without it the second file is not
  // even looked for.
  if (!files.ReadOptional("StoryCollectionConfigSet", Into(proxy, &Proxy::InstConfigDataFromJson))) return;
  files.ReadOptional("StoryCollectionSet", Into(proxy, &Proxy::InstBaseDataFromJson));
}

void ReadCampaignSystem(const DataFiles& files) {
  using Proxy = CampaignSystemDataProxy;
  // The first pair is written out in full so that the type of the braced ones after it can be
  // deduced.
  for (const auto& [name, read] : {std::pair{"CampaignSystemSet", &Proxy::InstBaseDataFromJson},
                                   {"CampaignSystemConfigSet", &Proxy::InstConfigDataFromJson},
                                   {"MoblistTriggerSet", &Proxy::InstMoblistTriggerFromJson},
                                   {"CampaignSystemFileSet", &Proxy::InstCampaignSystemFileFromJson},
                                   {"CampaignSystemExchangeOfficeSet", &Proxy::InstExchangeOfficeFromJson}}) {
    // The first missing file ends the loop. If CampaignSystemConfigSet is absent, the base set has
    // been read and the last three files are not tried. A damaged file throws instead of ending
    // the loop quietly.
    if (!files.ReadOptional(name, Into(StaticDataStepsModel().CampaignSystemDataProxy(), read))) return;
  }
}

void ReadMarriages(const DataFiles& files) {
  const auto read = Into(StaticDataStepsModel().FavoriteData(), &FavoriteProxy::SetMarriageData);
  // SetMarriageData runs in either case: without the file it gets a default-constructed Json,
  // where other optional readers are simply not called.
  if (!files.ReadOptional("CharMarrySet", read)) read(Json());
}

void ReadStoriesAndFixedTimes(const DataFiles& files) {
  // The library is given the folder, not a DataFiles reader, and must be opened before ReadJson.
  StoryLibrary::Instance().Open(files.Folder());
  StoryLibrary::Instance().ReadJson();
  files.ReadOptional("FixedTimeSet", [](const Json& rows) {
    std::ranges::move(ReadSharedRows(rows, &FixedTime::setBaseData), std::back_inserter(Library().FixedTimeList));
  });
}

// The index in this array is the step's number, so its 48 entries have to match kLastDataStep,
// which is 47. Entries 30 and 31 are the null ones at 0.72 and 0.75, which kTopBarStep and
// kThemePackStep point at. Adding or removing an entry before them means changing those constants
// too. A missing entry at the end would still compile, as an empty step, while an extra one would
// not.
const std::array<StaticDataStep, kLastDataStep + 1> kSteps{{
    {std::nullopt,
     [](const DataFiles& files) {
       files.Read("CharacterSet", Into(StaticDataStepsModel().DollData(), &DollsDataProxy::InstDollBaseDataFromJson));
     }},
    {0.0f,
     [](const DataFiles& files) {
       files.Read("ArmsSet", Into(StaticDataStepsModel().DollData(), &DollsDataProxy::InstArmsBaseDataFromJson));
     }},
    {0.03f, [](const DataFiles& files) { files.Read("SkillSet", IntoLibrary(&BaseDataLibrary::ReadSkillSet)); }},
    {0.06f,
     [](const DataFiles& files) { files.Read("ImprovementSet", IntoLibrary(&BaseDataLibrary::ReadImprovementSet)); }},
    {0.09f,
     [](const DataFiles& files) {
       UpGradeDataProxy* upgrades = StaticDataStepsModel().UpgradeData();
       // The table is cleared at the first row, gets one row per call, and is closed by
       // EndUpGradeRows. If a row fails, the closing call is not made and the rows before it stay.
       files.ReadRows(
           "UpgradeSet", [upgrades] { upgrades->ClearUpGrades(); }, Into(upgrades, &UpGradeDataProxy::AddUpGradeRow),
           [upgrades] { upgrades->EndUpGradeRows(); });
     }},
    {0.12f,
     [](const DataFiles& files) {
       files.Read("ItemSet", Into(StaticDataStepsModel().ItemData(), &ItemsDataProxy::ReSetItemBaseDataFromJson));
     }},
    {0.15f,
     [](const DataFiles& files) { files.Read("EnemyDataSet", IntoLibrary(&BaseDataLibrary::ReadEnemyDataSet)); }},
    {0.18f, ReadCampaignSet},
    {0.21f,
     [](const DataFiles& files) {
       files.Read("AcademySet", IntoTable(Library().AcademyDic, &Academy::SetBaseDataFromJson, &Academy::AcademyID));
     }},
    {0.24f,
     [](const DataFiles& files) {
       files.Read("SearchSet",
                  IntoTable(Library().SearchDataDic, &SearchOrder::SetDataFromJson, &SearchOrder::searchid));
     }},
    {0.27f,
     [](const DataFiles& files) {
       files.Read("QuestsSet", IntoTable(Library().QuestDataDic, &Quest::SetDataFromJson, &Quest::ID));
     }},
    {0.3f,
     [](const DataFiles& files) {
       files.Read("ItemPoolSet", IntoTable(Library().ItemPoolDataDic, &ItemPool::SetDataFromJson, &ItemPool::ID));
     }},
    {0.31f, [](const DataFiles& files) { files.Read("BuffSet", IntoLibrary(&BaseDataLibrary::ReadBuffSet)); }},
    {0.32f, [](const DataFiles& files) { files.Read("SignedSet", ReadSignedGroups); }},
    {0.33f, [](const DataFiles& files) { files.Read("GameConfigSet", ReadGameConfig); }},
    {0.34f, ReadLevelsAndVoteGroups},
    {0.35f,
     [](const DataFiles& files) {
       // Goes to the same proxy that took ArmsSet at step 1, so it has to stay behind that step.
       files.Read("ArmsDataDetail", Into(StaticDataStepsModel().DollData(), &DollsDataProxy::ReadArmsDataDetail));
     }},
    {0.36f, [](const DataFiles& files) { files.Read("JobSet", IntoLibrary(&BaseDataLibrary::ReadJobSet)); }},
    {0.4f,
     [](const DataFiles& files) {
       files.Read("ActorPoseDataSet", IntoLibrary(&BaseDataLibrary::ReadActorPoseDataSet));
     }},
    {0.42f,
     [](const DataFiles& files) { files.Read("EnvironmentSet", IntoLibrary(&BaseDataLibrary::ReadEnvironmentSet)); }},
    {0.45f,
     [](const DataFiles& files) {
       files.Read("ActivitySet",
                  Into(StaticDataStepsModel().ActivityData(), &ActivityDataProxy::InstActivityBaseDataFromJson));
     }},
    {0.48f,
     [](const DataFiles& files) {
       files.Read("MyroomDiarySet",
                  Into(StaticDataStepsModel().MyroomData(), &MyroomDataProxy::InstMyroomDiaryFromJson));
     }},
    {0.51f,
     [](const DataFiles& files) {
       files.Read("StoryContentSet", Into(StaticDataStepsModel().StoryContentData(),
                                          &StoryContentDataProxy::InstStoryContentBaseDataFromJson));
     }},
    {0.54f,
     [](const DataFiles& files) {
       files.Read("TrainExpeditionSet", Into(StaticDataStepsModel().TrainExpeditionData(),
                                             &TrainExpeditionDataProxy::InstTrainExpeditionBaseDataFromJson));
     }},
    {0.57f,
     [](const DataFiles& files) {
       files.ReadOptional("RoguelikeSet", Into(StaticDataStepsModel().RoguelikeData(),
                                               &RoguelikeDataProxy::InstRoguelikeBaseDataFromJson));
     }},
    {0.6f,
     [](const DataFiles& files) {
       files.Read("MainActivitySet",
                  Into(StaticDataStepsModel().ActivityData(), &ActivityDataProxy::InstMainActivityBaseDataFromJson));
     }},
    {0.63f,
     [](const DataFiles& files) {
       files.Read("CVDetailSet", Into(&StringsCache::Instance(), &StringsCache::ReadVoiceTypes));
     }},
    {0.66f, ReadVoiceTexts},
    {0.66f, ReadSkinVoiceTexts},
    {0.69f, ReadEventDetails},
    {0.72f, nullptr},
    {0.75f, nullptr},
    {0.78f,
     [](const DataFiles& files) {
       files.ReadOptional("RogueZoneData",
                          IntoTable(Library().RoguelikeZonDic, &RoguelikeZon::SetDataFromJson, &RoguelikeZon::MapId));
     }},
    {0.82f, ReadDormAndWorkshop},
    {0.86f, nullptr},
    {0.9f,
     [](const DataFiles& files) {
       files.Read("BuildSet", Into(StaticDataStepsModel().BuildSystem(), &BuildDataProxy::InstBuildBaseDataFromJson));
     }},
    {0.93f,
     [](const DataFiles& files) {
       files.Read("BattleNpcSet", Into(StaticDataStepsModel().NpcData(), &NpcDataProxy::SetNpcBaseInfoData));
     }},
    {0.96f,
     [](const DataFiles& files) {
       files.Read("CampaignNpclistSet", Into(StaticDataStepsModel().NpcData(), &NpcDataProxy::SetNpcTeamData));
     }},
    {0.97f,
     [](const DataFiles& files) {
       files.Read("CampaignEventRewardMultipleSet",
                  IntoTable(Library().CampaignEventRewardMultipleDic, &CampaignEventRewardMultiple::SetBaseDataFromJson,
                            &CampaignEventRewardMultiple::Type));
     }},
    {0.974f,
     [](const DataFiles& files) {
       files.ReadOptional("ItemCraftSet",
                          IntoTable(Library().ItemCraftDic, &ItemCraft::SetBaseDataFromJson, &ItemCraft::Craftid));
     }},
    {0.977f,
     [](const DataFiles& files) {
       files.ReadOptional("FavoriteSet",
                          Into(StaticDataStepsModel().FavoriteData(), &FavoriteProxy::SetBaseDataFromJson));
     }},
    {0.98f,
     [](const DataFiles& files) {
       files.Read("BossRushConfigSet",
                  Into(StaticDataStepsModel().BossRushData(), &BossRushDataProxy::LoadBossRushConfigSet));
     }},
    {0.981f, ReadStoryCollections},
    {std::nullopt, ReadCampaignSystem},
    {0.98f,
     [](const DataFiles& files) {
       files.Read("BossRushSet",
                  Into(StaticDataStepsModel().BossRushData(), &BossRushDataProxy::SetBossRushConfigFromJson));
     }},
    {0.982f, ReadMarriages},
    {0.988f,
     [](const DataFiles& files) {
       files.ReadOptional("SpySet",
                          Into(StaticDataStepsModel().ScoutData(), &ScoutDataProxy::InstScoutBaseDataFromJson));
     }},
    {1.0f, ReadStoriesAndFixedTimes},
}};

}  // namespace

void DataFiles::Read(const std::string& name, const Reader& reader) const {
  // Failures inside ReadOptional already carry the file's name and pass through unchanged, so only
  // the missing file is worded here.
  if (!ReadOptional(name, reader)) Fail("{}: the file is missing or empty", name);
}

bool DataFiles::ReadOptional(const std::string& name, const Reader& reader) const {
  const std::string path = folder_ + "/" + name;
  try {
    std::string text = FileTool::ReadOptionalFile(path);
    // A missing file may show up as an empty text or as the kNoFile marker, and both count as
    // absent.
    if (text.empty() || text == FileTool::kNoFile) return false;
    const Json json = Json::Parse(text);
    // The text is let go before the reader builds its records, so that both are never held with the tree.
    std::string().swap(text);
    reader(json);
    return true;
  } catch (const std::exception& exception) {
    // Errors thrown by the reader arrive here as well as parse errors, so a file that parses but
    // holds a bad row is reported too. A bad third row of QuestsSet reads "QuestsSet: row 3: ..."
    // once both wrappers have added their part. The report comes first because Fail leaves the
    // function.
    DamagedFiles::Report(path);
    Fail("{}: {}", name, exception.what());
  }
}

void DataFiles::ReadRows(const std::string& name, const std::function<void()>& begin, const Reader& row,
                         const std::function<void()>& end) const {
  const std::string path = folder_ + "/" + name;
  try {
    // `begun` tells whether `begin` has been called for a row, and `filled` whether any piece of
    // text has arrived. The second is what tells an empty file from an array without rows.
    bool begun = false, filled = false;
    size_t number = 0;
    const auto read = [&](const Json& json) {
      // The exchange returns the old flag and sets it, so `begin` runs before the first row and
      // not again for the next. Waiting for that row keeps the old table when the file is missing
      // or fails before it.
      if (!std::exchange(begun, true)) begin();
      ++number;
      try {
        row(json);
      } catch (const std::exception& exception) {
        Fail("row {}: {}", number, exception.what());
      }
    };
    JsonRows rows(read);
    // Each piece is fed on as it arrives, and the parser calls `read` for the rows that it
    // completes, so a row may span two pieces.
    const bool found = FileTool::ReadOptionalFileInPieces(path, [&](std::string_view piece) {
      filled = true;
      rows.Feed(piece);
    });
    // Thrown inside the try block, so here a missing file is also reported to DamagedFiles, which
    // Read does not do.
    if (!found || !filled) Fail("the file is missing or empty");
    // By now the rows of an array have been handed over. An empty array has triggered nothing, so
    // `begin` still has to run below, or the old table would survive.
    const Json whole = rows.Finish();
    // A document that is no array: a blank one has no rows, and any other is refused as ForEachRow refuses it.
    if (!begun) begin();
    ForEachRow(whole, read);
    // Reached only when every row has been read, so `end` can count on a complete table.
    end();
  } catch (const std::exception& exception) {
    DamagedFiles::Report(path);
    Fail("{}: {}", name, exception.what());
  }
}

// The span views a static array, so it stays valid for as long as the program runs.
std::span<const StaticDataStep> StaticDataSteps() { return kSteps; }

// Ignores the progress values and skips steps without a reader. The first failure ends the load
// and leaves what earlier steps stored.
void LoadStaticData(const std::string& folder) {
  const DataFiles files(folder);
  for (const StaticDataStep& step : kSteps) {
    if (step.read) step.read(files);
  }
}

}  // namespace velkars
