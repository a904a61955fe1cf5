/*
 * Receives the server's replies for the church scene and drives its panels from them. On entry it
 * opens the draw or build panel, unless another view only brought a doll's result along. The three
 * kinds of draw reply share OnDraw, which reports the draw, sorts out dolls this client does not
 * know and starts the presentation. Failures end in a message or directly back at the draw panel,
 * whose reopening requests the pool list again. The group to select and the view the player came
 * from are kept between notifications and used up when read.
 */
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/sdk/SDKMgr.h"
#include "model/GameDataCache.h"
#include "model/player/Settlement.h"
#include "model/recruit/DrawResult.h"
#include "recruit/church/ChurchSceneController.h"
#include "recruit/church/DrawPanelController.h"
#include "recruit/church/RecruitRecords.h"
#include "recruit/construction/BuildPanel.h"
#include "recruit/draw/DrawRecordPops.h"
#include "recruit/draw/DrawTenSettlement.h"
#include "recruit/draw/TransitionAnim.h"
#include "ui/reveal/GetViewController.h"

namespace velkars {
namespace {

// Reopens the draw panel, which asks for the pools again.
void BackToDrawPanel() {
  // May run from a message's close callback after the scene has gone, so a missing church is
  // simply ignored.
  ChurchSceneController* church = GameMediator::Shown<ChurchSceneController>();
  if (!church) return;
  church->ScpDrawPanelCtr()->OpenView();
  TopBarManager::Instance().UpdateTopBar();
  TopBarManager::Instance().ShowTopBar();
}

void ShowGenericError(const std::string& code, std::function<void()> onClose) {
  ShowMessage(CodeText("1") + code, CodeText("81"), std::move(onClose));
}

// The draw errors that have their own text, and "501", are told; of the rest only a pick-up draw tells its code.
void ShowDrawError(ChurchSceneController& church, const std::string& code, int lastOwnCode, bool isPickUp) {
  // A code that is no number becomes 0 and matches no own text. With a last own code of 105, "103"
  // shows tarmeln_0061, while "106" is outside the range; the preview draw passes 106 and so has a
  // text for it.
  const int number = TryParseInt(code).value_or(0);
  if (number >= 101 && number <= lastOwnCode)
    return ShowMessage(CodeText("tarmeln_0066"), CodeText(fmt::format("tarmeln_{:04}", number - 101 + 59)),
                       BackToDrawPanel);
  if (code == "501" || isPickUp) return ShowGenericError(code, BackToDrawPanel);
  // Told nothing, the player still needs the way out that the confirmation hid, and the draw panel that a draw again
  // from the settlement closed.
  if (!church.ScpDrawPanelCtr()->IsVisible()) return BackToDrawPanel();
  // The draw panel is still on show here, so bringing back the top bar is enough and the pools are
  // not requested again.
  TopBarManager::Instance().UpdateTopBar();
  TopBarManager::Instance().ShowTopBar();
}

// Attribution events of a draw, on the maker's channel only.
void ReportDraw(const ChurchSceneController& church, bool acceptedNovice) {
  if (SDKMgr::Instance->mSdkChannel != SDKChannel::Pellmar) return;
  ChannelBridge& bridge = SDKMgr::Instance->Bridge();
  if (acceptedNovice) bridge.ReportEvent("GetCardFirst");
  static constexpr std::pair<std::string_view, int> kPoolEvents[] = {
      {"A01010", 1}, {"A00201", 2}, {"A00210", 3}, {"A00501", 4}, {"A00510", 5},
      {"A00601", 6}, {"A00610", 7}, {"A00401", 8}, {"A00410", 9}, {"A00101", 10}};
  if (const auto& pool = church.CurCharpool) {
    for (const auto& [poolId, number] : kPoolEvents) {
      // A listed pool sends its numbered event in addition to the general one: A00210 reports
      // GetCard3 and then GetCard. A pool that is not listed reports only GetCard.
      if (pool->ID == poolId) bridge.ReportEvent(fmt::format("GetCard{}", number));
    }
  }
  bridge.ReportEvent("GetCard");
}

// Turns the church's replies into what the player sees, and releases the queue for each.
class ChurchSceneMed : public GameMediator {
 public:
  ChurchSceneMed() : GameMediator("ChurchSceneMed") {
    ShowErrorsWith(ShowGenericError);
    On("ChangeChurchScene", [this](const Notification& note) {
      // Only a notification with exactly one value, and that a text, names a group; anything else
      // clears an id left from before.
      const std::string* text = note.Count() == 1 ? note.GetBody().at(0).FindText() : nullptr;
      groupId_ = text ? *text : "";
    });
    OnReply("InChurchScene", [this](const Notification& note) { OnEnter(note); });
    // A view elsewhere that hands over a doll's result comes to the church without opening a panel.
    OnReply("ChangeToGetView", [this](const Notification& note) {
      const BuildResult* result = note.Find<BuildResult>(0);
      br_ = result ? std::optional<BuildResult>(*result) : std::nullopt;
      // Set before the scene change is sent, because OnEnter reads it to decide whether a panel is
      // opened.
      fromView_ = note.Count() > 1 ? note.Text(1) : "";
      NotificationHandler::Send("ChangeChurchScene");
    });
    OnReply<ChurchSceneController>(
        "GetCharPoolListBack",
        [this](ChurchSceneController& church, const Notification& note) { OnPoolList(church, note); });
    OnReply<ChurchSceneController>("CharPoolSubmitBack", [](ChurchSceneController& church, const Notification& note) {
      OnDraw(church, note, 105);
    });
    OnReply<ChurchSceneController>("CharPoolStartBack", [](ChurchSceneController& church, const Notification& note) {
      OnDraw(church, note, 105);
    });
    OnReply<ChurchSceneController>(
        "PreviewSubmitCharPoolBack",
        [](ChurchSceneController& church, const Notification& note) { OnDraw(church, note, 106); });
    OnSuccess("StartUserConstructionBack", [](const Notification&) {
      TopBarManager::Instance().UpdateTopBar();
      PanelManager::Instance().PanelBack();
    });
    OnSuccess<ChurchSceneController>("UserConstructionOverBack", OnCollected);
    OnSuccess<ChurchSceneController>("ConstructionOverFastBack",
                                     [](ChurchSceneController& church, const Notification&) {
                                       church.ScpBuildPanelCtr()->FirstPage().ShowPage(false);
                                     });
    OnReply("CharPoolSetUpCallBack", OnTargetChanged);
    OnReply("CharPoolBackRepickDollCallBack", OnTargetChanged);
    OnReply<ChurchSceneController>("GetCPPListBack", [](ChurchSceneController& church, const Notification& note) {
      if (note.Succeeded()) church.ScpPopProbabilityCtr()->OpenPop(note.Get<Json>(1));
    });
    OnReply<ChurchSceneController>("GetDrawCardLogCallBack",
                                   [](ChurchSceneController& church, const Notification& note) {
                                     if (note.Succeeded()) church.ScpPopDrawRecordCtr()->OpenPop(note.Get<Json>(1));
                                   });
    OnReply("ItemPoolSubmitBack", [](const Notification& note) {
      if (note.Code() == "101") return ShowMessage(CodeText("tarmeln_0015"), CodeText("tarmeln_0016"));
      ChurchSceneController* church = Shown<ChurchSceneController>();
      if (note.Succeeded() && church)
        church->ScpDrawSettlementCtr()->OpenView(note.Get<std::vector<ItemSimpleData>>(1));
    });
  }

 private:
  void OnEnter(const Notification& note) {
    ChurchSceneController& church = *RootOf<ChurchSceneController>(note);
    church.Init();
    // These views bring their own result, so no panel is loaded. The marker is replaced at once;
    // otherwise the next ordinary visit would also come up without a panel.
    if (fromView_ == "QuestView" || fromView_ == "CheckInPop" || fromView_ == "StoreScene") {
      fromView_ = "OverFrom";
      return;
    }
    // Index 0 stands for the draw panel and 1 for the build panel; any other value loads neither.
    const int index = GameDataCache::Instance().buildIndex;
    if (index == 0) church.LoadPanel("DrawPanel");
    if (index == 1) church.LoadPanel("BuildPanel");
  }

  void OnPoolList(ChurchSceneController& church, const Notification& note) {
    // Any code but success is the generic error, so that the panel never waits for a list that will not come.
    if (!note.Succeeded()) {
      // Completes the panel's loading before the message appears; closing the message then leaves
      // for the main scene.
      church.ScpDrawPanelCtr()->OnListFailed();
      return ShowGenericError(note.Code(), [] {
        GameManager::Instance->EndBlurEffect();
        NotificationHandler::Send("ChangeMainScene");
      });
    }
    // The exchange empties the id, so a requested group is selected once. Later lists pass an
    // empty id and the panel stays on the group it had.
    church.ScpDrawPanelCtr()->SetCharPoolGroupList(note.Get<PoolGroups>(1), std::exchange(groupId_, ""));
  }

  // Serves the ordinary, pick-up and preview replies, told apart by the notification's name. They
  // differ in the highest code with its own text, in the extra values a pick-up reply carries, and
  // in whether the draw is reported.
  static void OnDraw(ChurchSceneController& church, const Notification& note, int lastOwnCode) {
    const bool isPreview = note.Name() == "PreviewSubmitCharPoolBack", isPickUp = note.Name() == "CharPoolStartBack";
    if (!note.Succeeded()) return ShowDrawError(church, note.Code(), lastOwnCode, isPickUp);
    const auto& results = note.Get<DrawResults>(1);
    if (isPickUp) church.ScpDrawPanelCtr()->OnPickUpDrawn(note.Bool(3), ParseDouble(note.Text(2)));
    // An accepted preview was shown already; its settlement is closing and reopens the draw panel.
    const bool acceptedNovice = !isPreview && church.IsNovice;
    if (!isPreview) ReportDraw(church, acceptedNovice);
    // Cleared only on acceptance. A preview leaves the flag set, and that is how the later submit
    // reply is recognised as the accepted novice draw.
    if (acceptedNovice) church.IsNovice = false;
    DrawResults known;
    std::ranges::copy_if(results, std::back_inserter(known), &BuildResultEx::IsKnown);
    // Equal sizes mean that no result was filtered out. With ten results of which nine are known,
    // the code below names the missing doll first and then presents the nine.
    if (known.size() == results.size()) {
      if (!acceptedNovice) PresentDraw(church, known, isPreview);
      return;
    }
    // The draw stands on the server: the player is told, then shown the dolls that this client can show.
    std::vector<std::string> unknown;
    for (const BuildResult& result : results) {
      if (!BuildResultEx::IsKnown(result)) unknown.push_back(result.DollID);
    }
    TellUnknownDolls(unknown, [known = std::move(known), isPreview, acceptedNovice] {
      if (acceptedNovice) return;
      // The message may outlive the scene, so the church is looked up again instead of being
      // captured. The known dolls are moved into the callback for the same reason: the reply is
      // gone by then.
      ChurchSceneController* shown = Shown<ChurchSceneController>();
      if (!shown || known.empty()) return BackToDrawPanel();
      PresentDraw(*shown, known, isPreview);
    });
  }

  static void PresentDraw(ChurchSceneController& church, const DrawResults& results, bool isPreview) {
    const DrawResult result(results, isPreview);
    // The cards are prepared before the transition starts, since a skip opens the settlement
    // through OpenViewFromSkip, which is given no result of its own.
    church.ScpDrawSettlementCtr()->PrepareCards(result);
    church.ScpTransitionCtr()->StartTransitionAnim(results.size() == 1 ? 0 : 1, result);
  }

  static void OnCollected(ChurchSceneController& church, const Notification& note) {
    const auto& settlement = note.Get<std::shared_ptr<Settlement>>(1);
    Build1stPage& page = church.ScpBuildPanelCtr()->FirstPage();
    // With no doll in the settlement there is nothing to reveal and the page is refreshed at once.
    if (settlement->BuildResults.empty() && !settlement->BuildResult) return page.ShowPage(true);
    // A single result takes precedence over the list, of which only the first entry is revealed.
    const BuildResult& result = settlement->BuildResult ? *settlement->BuildResult : settlement->BuildResults.front();
    // A doll that is only told of leaves the page under the notice.
    if (BuildResultEx::IsKnown(result)) page.HidePage();
    GetViewController::Shared()->Reveal(result, {&page, [&page] { page.ShowPage(true); }});
  }

  // Success and failure both lead back to the draw panel, which requests the list anew and so
  // shows the target the server holds; a failure shows its code first.
  static void OnTargetChanged(const Notification& note) {
    if (note.Succeeded()) return BackToDrawPanel();
    ShowGenericError(note.Code(), BackToDrawPanel);
  }

  std::string groupId_;
  std::string fromView_;
  std::optional<BuildResult> br_;
};
REGISTER_MEDIATOR(ChurchSceneMed);

}  // namespace
}  // namespace velkars
