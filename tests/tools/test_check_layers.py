"""Finds features that include each other."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
from check_layers import (  # noqa: E402
    circles, edge_problem, feature_of, form_problems, mediator_members, object_kinds, problem, raw_members,
    scene_instances, scene_roots)


def expect_forms(test, cases):
    """Each case is (path, text, what its one refusal says), or None in its place where the text is allowed."""
    for path, text, expected in cases:
        found = form_problems(Path(path), text)
        if expected:
            test.assertEqual(len(found), 1, (path, text))
            test.assertIn(expected, found[0])
        else:
            test.assertEqual(found, [], (path, text))


class CirclesTest(unittest.TestCase):
    def test_each_circle_is_named_once_by_the_includes_that_close_it(self):
        links = {"home": {"social": "h>s", "shop": "h>p"}, "social": {"home": "s>h", "city": "s>c"},
                 "city": {"story": "c>y"}, "story": {"social": "y>s"}, "shop": {"account": "p>a"}}
        self.assertEqual(sorted(circles(links)), [["c>y", "y>s", "s>c"], ["h>s", "s>h"]])

    def test_a_chain_without_a_way_back_is_no_circle(self):
        self.assertEqual(circles({"story": {"battle": "y>b", "city": "y>c"}, "campaign": {"battle": "m>b"}}), [])

    def test_only_folders_above_the_frame_are_features(self):
        cases = {"src/home/HomeViewController.cpp": "home", "team/slots/TeamRows.h": "team",
                 "src/ui/items/ItemBox.h": None, "app/Game.h": None, "src/main.cpp": None}
        for path, feature in cases.items():
            self.assertEqual(feature_of(Path(path)), feature, path)


class EdgesTest(unittest.TestCase):
    def test_only_a_listed_header_of_another_feature_may_be_included(self):
        edges = {"campaign": {"battle/result/SettlementRoot.h": "settlement"}}
        cases = {("campaign", "battle/result/SettlementRoot.h"): True,
                 ("campaign", "battle/result/ResultCards.h"): False,
                 ("roguelike", "battle/result/SettlementRoot.h"): False}
        for (source, include), allowed in cases.items():
            self.assertEqual(edge_problem(source, include, edges) is None, allowed, (source, include))
        self.assertIn("src/ui/ or src/model/", edge_problem("shop", "account/login/PlayerName.h", edges))


class FrameOrderTest(unittest.TestCase):
    def test_the_frame_reads_from_resources_up_through_app_to_ui(self):
        cases = {("src/app/GameManager.cpp", "resources/ResMgr.h"): True,
                 ("src/ui/items/ItemBox.cpp", "app/Game.h"): True,
                 ("src/home/HomeMed.cpp", "ui/items/ItemBox.h"): True,
                 ("src/resources/ResMgr.cpp", "app/Shortcuts.h"): False,
                 ("src/app/GameManager.cpp", "ui/items/ItemBox.h"): False,
                 ("src/ui/items/ItemBox.cpp", "home/HomeMed.h"): False,
                 ("src/model/Doll.cpp", "resources/ResMgr.h"): False}
        for (path, include), allowed in cases.items():
            self.assertEqual(problem(Path(path), include, False) is None, allowed, (path, include))


class QueueAndRefusalTest(unittest.TestCase):
    def test_a_feature_neither_releases_nor_refuses_by_hand_but_through_its_own_popup(self):
        mediator = "class GiftMed : public GameMediator {\n"
        own_popup = ("void ShowGiftError(const std::string& code) {\n  ShowRequestError(code, GoHome);\n}\n" + mediator +
                     "  GiftMed() { ShowErrorsWith(ShowGiftError); }\n")
        cases = [
            ("src/gifts/GiftMed.cpp", mediator + "  NotificationHandler::RecievedNotification(note.Name());\n", "OnReplyHeld"),
            ("src/gifts/GiftPanel.cpp", "  NotificationHandler::HoldQueue(\"the gift flies\");\n", "QueueHold::For"),
            ("src/gifts/GiftMed.cpp", mediator + "  if (bad) ShowRequestError(note.Code());\n", "ShowRefusal"),
            ("src/gifts/GiftMed.cpp", own_popup, None),
            ("src/gifts/GiftMed.cpp", mediator + "  ShowErrorsWith([](auto& code, auto&) { ShowRequestError(code); });\n", None),
            ("src/gifts/GiftPanel.cpp", "  ShowRequestError(\"81\", Owned([this] { Close(); }));\n", None),
            ("src/scout/ScoutMed.cpp", "  NotificationHandler::RecievedNotification(\"ScoutUseBuildingCallBack\");\n", None),
        ]
        expect_forms(self, cases)


class SceneCheckTest(unittest.TestCase):
    def test_the_scene_is_read_by_its_name_only_where_a_feature_cannot_hold_it(self):
        by_name = "  if (OrvSceneManager::NowScene() == \"DormScene\") Toast(TableText(\"5\"));\n"
        cases = [
            ("src/gifts/GiftMed.cpp", by_name, "SCENE_CHECKS"),
            ("src/ui/gifts/GiftBox.cpp", by_name, "SCENE_CHECKS"),
            ("src/social/friends/FriendSceneMed.cpp", by_name, None),
            ("src/app/GameManager.cpp", by_name, None),
            ("src/gifts/GiftMed.cpp", "  if (auto* root = Shown<GiftRoot>()) root->Refresh();\n", None),
        ]
        expect_forms(self, cases)

class AccessorTest(unittest.TestCase):
    def test_an_accessor_hands_out_the_ref_not_its_pointer(self):
        cases = [
            ("src/gifts/GiftScene.h", "  GiftPanel* Panel() const { return panel_.Get(); }\n", "Ref<View> Panel() const"),
            ("src/gifts/GiftScene.cpp", "  return at < Count() ? rows_[at].Get() : nullptr;\n", "Ref<View> Panel() const"),
            ("src/ui/gifts/GiftBox.cpp", "  if (made) return made.Get();\n", "Ref<View> Panel() const"),
            ("src/gifts/GiftScene.h", "  Ref<GiftPanel> Panel() const { return panel_; }\n", None),
            ("src/gifts/GiftScene.cpp", "  return Send(panel_.Get());\n  return panel_.Get() != nullptr;\n", None),
            ("src/app/scene/SceneRoot.cpp", "  return panel_.Get();\n", None),
        ]
        expect_forms(self, cases)


class RawMemberTest(unittest.TestCase):
    ENGINE = ("class Component : public Object {};\n"
              "class GiftOwner {\n public:\n  virtual void Take(int gift) = 0;\n};\n"
              "class GiftList {\n public:\n  virtual int Count() const;\n};\n"
              "class GiftPanel : public Component, public GiftOwner, public GiftList {};\n")

    def test_a_member_that_keeps_a_component_is_a_ref(self):
        cases = [
            ("  GiftPanel* panel_ = nullptr;\n", "Ref<GiftPanel>"),
            ("  class GiftPanel* Parent{};\n", "Ref<GiftPanel>"),
            ("  std::vector<GiftPanel*> Shown;\n", "Ref<GiftPanel>"),
            ("  std::map<std::string, Node*> Marks;\n", "Ref<Node>"),
            ("  GiftOwner* owner_ = nullptr;\n", "Ref<GiftOwner>"),
            ("  struct Pick {\n    GiftPanel* panel = nullptr;\n  };\n", "Ref<GiftPanel>"),
            ("  Ref<GiftPanel> panel_;\n  std::vector<Ref<Node>> Marks;\n", None),
            # A record, a plain class the panel also is, a call, a function type and code are no members of the kind.
            ("  const Gift* gift = nullptr;\n  GiftList* list;\n", None),
            ("  GiftPanel* Panel() const;\n  std::function<void(GiftPanel*)> onPick;\n", None),
            ("  void Pick() {\n    GiftPanel* panel = nullptr;\n    Use(panel);\n  }\n", None),
            ("  Vec3 At{0, 0, 0};\n  int count = 0;  // GiftPanel* is for the call at hand;\n", None),
        ]
        kinds = object_kinds([self.ENGINE])
        for body, refused in cases:
            text = f"namespace velkars {{\nclass GiftBox : public Component {{\n public:\n{body}}};\n}}\n"
            found = raw_members(Path("src/gifts/GiftBox.h"), text, kinds)
            self.assertEqual(len(found), 1 if refused else 0, (body, found))
            if refused:
                line = 4 + next(index for index, each in enumerate(body.splitlines()) if "*" in each)
                self.assertTrue(found[0].startswith(f"src/gifts/GiftBox.h:{line}: "), found[0])
                self.assertIn(refused, found[0])

    def test_the_engine_and_the_frame_keep_their_own_pointers(self):
        text = "class Holder : public Component {\n  GiftPanel* panel_ = nullptr;\n};\n"
        kinds = object_kinds([self.ENGINE])
        self.assertEqual(len(raw_members(Path("src/ui/gifts/Holder.h"), text, kinds)), 1)
        for path in ("src/engine/scene/Holder.h", "src/app/Holder.h", "tests/gifts/Holder.h"):
            self.assertEqual(raw_members(Path(path), text, kinds), [], path)


class MediatorMembersTest(unittest.TestCase):
    def test_a_mediator_keeps_no_view_root_or_record(self):
        cases = [("  Ref<GiftPanel> panel_;\n", True), ("  GiftBox* box_ = nullptr;\n", True),
                 ("  const Gift* gift_ = nullptr;\n", True), ("  std::vector<Ref<GiftBox>> boxes_;\n", True),
                 ("  int openType_ = 0;\n  std::string giftId_;\n", False),
                 ("  static GiftPanel* Panel();\n  void OnTaken(const Gift* gift);\n", False)]
        for body, refused in cases:
            text = f"class GiftMed : public GameMediator {{\n public:\n  GiftMed();\n\n private:\n{body}}};\n"
            found = mediator_members(Path("src/gifts/GiftMed.cpp"), text)
            self.assertEqual(len(found), 1 if refused else 0, (body, found))
            if refused:
                self.assertTrue(found[0].startswith("src/gifts/GiftMed.cpp:6: "), found[0])
        # A view may keep what a mediator may not, and the frame's own mediators are held to it too.
        view = "class GiftPanel : public UIPanel {\n  Ref<GiftBox> box_;\n};\n"
        self.assertEqual(mediator_members(Path("src/gifts/GiftPanel.h"), view), [])
        frame = "class GiftMed : public GameMediator {\n  Ref<GiftPanel> panel_;\n};\n"
        self.assertEqual(len(mediator_members(Path("src/app/GiftMed.cpp"), frame)), 1)


class SceneInstanceTest(unittest.TestCase):
    def test_a_scene_root_keeps_no_static_instance_and_other_components_may(self):
        base = "class GiftRoot : public SceneRoot {};\n"
        roots = scene_roots([base, "class GiftShelf : public Component {};\n"])
        self.assertEqual(roots, {"GiftRoot"})
        # A root made from another root, a static function, a member that is not static, and a component that is no
        # root.
        cases = [("GiftHall : public GiftRoot", "static inline Ref<GiftHall> Instance;", "GiftHall"),
                 ("GiftRoot : public SceneRoot", "static GiftRoot* Instance() { return nullptr; }", "GiftRoot"),
                 ("GiftRoot : public SceneRoot", "Ref<GiftRoot> Instance;  // static Instance, once", None),
                 ("GiftShelf : public Component", "static inline Ref<GiftShelf> Instance;", None)]
        for head, member, refused in cases:
            text = f"class {head} {{\n  {member}\n}};\n"
            found = scene_instances(Path("src/gifts/GiftRoot.h"), text, scene_roots([base, text]))
            self.assertEqual([root for root, _ in found], [refused] if refused else [], text)
            if refused:
                self.assertTrue(found[0][1].startswith("src/gifts/GiftRoot.h:2: "), found[0])


if __name__ == "__main__":
    unittest.main()
