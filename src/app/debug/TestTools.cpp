#include "app/Game.h"
#include "app/GameMediator.h"
#include "app/RequestCommand.h"
#include "app/net/NetFunc.h"
#include "engine/anim/SkeletonView.h"
#include "engine/device/AppSettings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/world/Physics.h"
#include "model/battle/Team.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

// The tools of "TestScene", which the setting "isServerTest" opens in place of the login. They act in developer
// builds only, since no other build reads that setting.
namespace {

// Three buttons that send fixed requests past the queue.
class TestScript : public Component {
  void Bind(Binder& bind) override { BIND(bind, OnLogin, OnSaveOrRepeat, OnBattle); }

  void OnLogin() {
    const std::string account = AppSettings::GetString("testAccount");
    SendNotification("Login", {account, account});
    Log::Info("level:{}", Model().PlayerData()->getPlayerData("AAAA"));
    presses_ = 0;
  }

  void OnSaveOrRepeat() {
    if (presses_++ == 0) return SendNotification("UpdatePlayerData", {"AAAA", "SSSS"});
    SendNotification("NetReLink");
  }

  void OnBattle() {
    TeamSimpleData team;
    team.TeamId = 1;
    team.LeaderSlot = 1;
    team.GroundUnitIDList = {"DOL1007"};
    team.AirUnitIDList = {"DOL2008"};
    team.UnitDic = {{"DOL1007", 1}, {"DOL2008", 1}};
    SendNotification("Battle", {team});
  }

  int presses_ = 0;
};

// Posts any fields to any path, and ignores the reply.
class TestCtrl : public Component {
  struct IgnoreReply : NetCallBack {
    void updateData(const std::string&, const Json&) override {}
  };

  void Bind(Binder& bind) override { BIND(bind, InputFieldURL, InputFieldKey, InputFieldValue, OnSend); }

  void OnSend() {
    OrderedMap<std::string, std::string> fields;
    for (size_t index = 0; index < InputFieldKey.size(); ++index) {
      const std::string& key = InputFieldKey[index]->GetText();
      if (!key.empty()) fields.Add(key, InputFieldValue.at(index)->GetText());
    }
    SornForm form;
    for (const auto& [key, value] : fields) form.AddField(key, value);
    NetFunc::Instance().link("VelkarsServer/" + InputFieldURL->GetText(), form, std::make_shared<IgnoreReply>());
  }

  Ref<InputField> InputFieldURL;
  std::vector<Ref<InputField>> InputFieldKey, InputFieldValue;
};

// Logs the collider under the pointer.
class TestInputRaycast : public Component {
  void Bind(Binder& bind) override { BIND(bind, TopCamera); }

  void OnFrame() override {
    if (!Input::PointerHeld()) return;
    if (const auto hit = Physics::Raycast(TopCamera->ScreenPointToRay(Input::PointerPosition()))) {
      Log::Info("RaycastHit:{}", hit->node->Name());
    }
  }

  Ref<Camera> TopCamera;
};

// Covers the places that a phone's notch would, in every scene from now on.
class OpenSimulate : public Component {
  void OnStart() override {
    if (!Node::FindAnywhere("UISimulateNotch")) Instantiate("Prefabs/TestScene/UISimulateNotch")->MakePersistent();
  }
};

// Plays a skeleton's battle animations on keys.
class Test : public Component {
  void Bind(Binder& bind) override { BIND(bind, SA, SkinId, AnimA, AnimB); }

  void OnStart() override {
    ResMgr::GetArmSkeleton(SkinId, {this, [this](std::shared_ptr<SkeletonData> data) { SA->SetData(data); }});
  }

  void OnFrame() override {
    const struct {
      Key key;
      std::string first, then;
    } bindings[] = {{Key::Digit1, "miss1", "miss2"},
                    {Key::Digit2, "miss3", "march"},
                    {Key::Digit3, "melee0"},
                    {Key::Digit4, "march"},
                    {Key::Digit5, "shoot", "march"},
                    {Key::J, AnimA},
                    {Key::K, AnimB}};
    for (const auto& binding : bindings) {
      if (!Input::KeyDown(binding.key)) continue;
      SA->Play(0, binding.first, Repeat::Once);
      if (!binding.then.empty()) SA->Queue(0, binding.then, Repeat::Loop);
    }
  }

  Ref<SkeletonView> SA;
  std::string SkinId, AnimA, AnimB;
};

}  // namespace

// Placeholders that the start-up registers for the test scenes; they read what they are sent and do nothing with it.
class TestCommand : public Command {
  void Execute(const Notification&) override {}
};

class ResourceCommand : public Command {
  void Execute(const Notification&) override {}
};

class TestViewMed : public GameMediator {
 public:
  TestViewMed() : GameMediator("TestViewMed") {
    On("TestViewCmd", [](const Notification&) {});
  }
};

class ItemViewMed : public GameMediator {
 public:
  ItemViewMed() : GameMediator("ItemViewMed") {}
};

REGISTER_COMMAND("TestCmd", TestCommand);
REGISTER_COMMAND("RequestResource", ResourceCommand);
REGISTER_MEDIATOR(TestViewMed);
REGISTER_MEDIATOR(ItemViewMed);
REGISTER_COMPONENT(TestScript);
REGISTER_COMPONENT(TestCtrl);
REGISTER_COMPONENT(TestInputRaycast);
REGISTER_COMPONENT(OpenSimulate);
REGISTER_COMPONENT(Test);

}  // namespace velkars
