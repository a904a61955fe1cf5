#include "sample/server/Module.h"

// The archives: which diaries have been read.
namespace velkars::standin {
namespace {

Json& ReadDiaries(Account& account) {
  Json& read = account["diariesRead"];
  if (read.IsNull()) read = Json::Object();
  return read;
}

// Every diary starts new; reading a page makes it old for good.
Json Diaries(Request& request) {
  Account& account = request.Player();
  Json rows = Json::Array();
  for (const Json& diary : Table("MyroomDiarySet")) {
    const bool read = ReadDiaries(account).Has(diary.Text("id"));
    rows.Append(Json::Object({{"myroomDiaryid", diary.Text("id")}, {"state", read ? 0 : 1}}));
  }
  return Json::Object({{"usermyroomdiarys", rows}});
}

Json ReadDiary(Request& request) {
  Account& account = request.Player();
  const std::string& id = request.Text("i");
  Row("MyroomDiarySet", "id", id);
  ReadDiaries(account)[id] = 1;
  return Json::Object();
}

const Module kArchive = ModuleBuilder("archive")
                            .Route("VelkarsServer/myroom/getUserMyroomDiarys", Diaries)
                            .Route("VelkarsServer/myroom/updateNewSign", ReadDiary);

}  // namespace
}  // namespace velkars::standin
