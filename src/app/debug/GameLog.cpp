#include "engine/core/Files.h"
#include "engine/device/Storage.h"
#include "engine/scene/Application.h"
#include "engine/ui/Ui.h"

namespace velkars {

namespace {

// A bound for the texts collected over a whole run.
constexpr size_t kMostKeptErrors = 200;

struct GameLogMessage {
  std::string LogString, StackTrace;
};

// A component that hears of every logged error, on the main thread.
class ErrorListener : public Component {
 protected:
  virtual void HandleLog(const GameLogMessage& message) = 0;

  void OnWake() override {
    const auto handle = Owned([this](const GameLogMessage& message) { HandleLog(message); });
    listener_ = Log::AddListener([handle](const LogEntry& entry) {
      if (entry.level != LogLevel::Error) return;
      Application::Post(
          [handle = handle, message = GameLogMessage{entry.message, entry.stackTrace}]() mutable { handle(message); });
    });
  }
  void OnDestroy() override { Log::RemoveListener(listener_); }

 private:
  int listener_ = 0;
};

// Shows one error with its stack trace.
class LogWin : public Component {
 public:
  void OpenView(const GameLogMessage& message) {
    LogString->SetText(message.LogString);
    StackTrace->SetText(message.StackTrace);
    SetVisible(true);
  }
  void CloseView() { SetVisible(false); }

  void Bind(Binder& bind) override { BIND(bind, LogString, StackTrace, CloseView); }

 private:
  Ref<Text> LogString, StackTrace;
};

// Keeps every error, and opens the window for each.
class GameLog : public ErrorListener {
 public:
  void Bind(Binder& bind) override { BIND(bind, win); }

  std::deque<GameLogMessage> LogList;

 private:
  void HandleLog(const GameLogMessage& message) override {
    LogList.push_back(message);
    win->OpenView(message);
  }

  Ref<LogWin> win;
};

// Lists the kept errors.
class LogHistory : public Component {
 public:
  void Bind(Binder& bind) override { BIND(bind, content, LogContent, CardItem, logCache, ViewRoot, OnBtnLog); }

 private:
  void OnBtnLog() { ViewRoot->IsActive() ? CloseView() : OpenView(); }

  void OpenView() {
    for (const GameLogMessage& message : logCache->LogList) {
      Button* card = Clone(CardItem, content);
      card->SetVisible(true);
      card->GetNode()->GetInChildren<Text>(Search::All)->SetText(message.LogString);
      card->Clicked.Connect(this,
                            [this, message] { LogContent->SetText(message.LogString + "\n" + message.StackTrace); });
    }
    ViewRoot->SetActive(true);
  }

  void CloseView() {
    content->DestroyChildren();
    LogContent->SetText("");
    ViewRoot->SetActive(false);
  }

  Ref<Node> content, ViewRoot;
  Ref<Text> LogContent;
  Ref<Button> CardItem;
  Ref<GameLog> logCache;
};

// Collects the run's error texts, and the latest lines of them.
class OutLog : public ErrorListener {
 public:
  static constexpr size_t kMostLines = 20;

  static void Log(const std::vector<std::string>& values) {
    if (Application::IsQuitting()) return;
    if (mLines.size() > kMostLines) mLines.clear();
    mLines.push_back(Join(values, ", "));
  }

  static inline std::vector<std::string> mLines, mWriteTxt;

 private:
  // The file of an earlier run says nothing of this one.
  void OnStart() override { Files::Remove(outpath_); }

  void HandleLog(const GameLogMessage& message) override {
    if (mWriteTxt.size() < kMostKeptErrors) mWriteTxt.push_back(message.LogString);
    Log({message.LogString});
  }

  const std::string outpath_ = Storage::PersistentPath("outLog.txt");
};

}  // namespace

REGISTER_COMPONENT(LogWin);
REGISTER_COMPONENT(GameLog);
REGISTER_COMPONENT(LogHistory);
REGISTER_COMPONENT(OutLog);

}  // namespace velkars
