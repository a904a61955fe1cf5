#include "app/Game.h"
#include "app/RequestCommand.h"
#include "model/doll/Arms.h"
#include "model/doll/Doll.h"
#include "model/doll/DollSimpleData.h"
#include "model/doll/DollsDataProxy.h"
#include "model/favor/FavoriteProxy.h"
#include "model/favor/UserFavorite.h"

namespace velkars {

namespace {

void StoreFavor(const Json& row) {
  const std::string& dollId = row.Text("dollId");
  const auto before = Model().FavoriteData()->FindUserFavorite(dollId);
  const Arms* arms = Model().DollData()->GetArmsData(Model().DollData()->getDolls(dollId).NowArmsID);
  const int level = row.Int("favoriteLevel");
  if (arms && level != (before ? before->FavoriteLevel : 0)) Toast(CodeText("433", arms->ArmsName, level));
  Model().FavoriteData()->updateUserFavorite(row);
}

class FavoriteByTouchCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("favorite/addFavoriteNumByTouch", {{"dollsid", note.Text()}}, "FavoriteTouthNameBack");
  }
  void OnSuccess(const Json& reply) override {
    if (const Json* row = reply.FindFilled("userFavorite")) StoreFavor(*row);
    if (const Json* counts = reply.FindFilled("userFavoriteNum")) Model().FavoriteData()->setUserUsedCount(*counts);
    Carry(reply.Int("addNumber"));
  }
  void OnFailure(const std::string&, const Json&) override { Carry(0); }
};

class ChangeArmsSkinByBgCommand : public RequestCommand {
  void Execute(const Notification& note) override {
    Post("actor/changeArmsSkin", {{"a", note.Text(0)}, {"i", note.Text(1)}}, "ChangeArmsSkinByBgCallBack");
  }
  void OnSuccess(const Json& reply) override {
    ArmsSimpleData arms;
    arms.SetData(reply["userarms"]);
    if (Arms* record = Model().DollData()->GetArmsData(Request().Text(0))) record->SetArmsData(arms);
  }
};

}  // namespace

REGISTER_COMMAND("FavoriteTouthName", FavoriteByTouchCommand);
REGISTER_COMMAND("ChangeArmsSkinByBg", ChangeArmsSkinByBgCommand);

}  // namespace velkars
