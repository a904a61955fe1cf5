#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"
#include "model/RecordTable.h"

namespace velkars {

class Json;

// One entry of the diary tree.
struct MyroomDiary {
  void SetDataFromJson(const Json& row);

  int Id = 0;
  int Level = 0;
  int Parentid = 0;  // Below 1 at the top of the tree.
  std::string Name;
  std::string Icon;
  std::string Itemid;
  std::string Description;
  std::vector<MyroomDiary*> SonList;
};

// The player's state of one diary.
struct MyroomDiarySimpleData {
  void SetDataFromJson(const Json& row);

  int ID = 0;
  int State = 0;  // 1 until it has been read.
};

// The diaries of the bookshelf and which of them are new.
class MyroomDataProxy : public Proxy {
 public:
  static constexpr char NAME[] = "MyroomDataProxy";

  MyroomDataProxy() : Proxy(NAME) {}

  void ResetUserState();
  void InstMyroomDiaryFromJson(const Json& rows);
  void SetUserMyroomDiary(const Json& rows);
  // Marks one diary as read.
  void SetOne(int id);
  // Searches the trees of `list` for the record's parent, which must be exactly one level above it.
  static MyroomDiary* GetParent(const MyroomDiary& record, const std::vector<MyroomDiary*>& list);

  std::vector<MyroomDiary*> MyroomDiaryTreeList;
  RecordTable<MyroomDiarySimpleData, int> MyroomDiarySimpleDic;

 private:
  std::vector<std::shared_ptr<MyroomDiary>> myroomDiaryList_;
};

}  // namespace velkars
