#!/usr/bin/env python3
"""Checks that a file includes only from its own layer or a lower one, libraries only where they belong, and that no
features include each other, directly or through others. A feature includes another feature's header only where
EDGES lists it, with the reason in a word: a piece that two features share belongs in src/ui/ or src/model/. Features
and widgets write a reply, a scene guard, a lazy view, a popup's action and an accessor in the one form that the frame
offers, and keep a component as a Ref, never as a bare pointer; a mediator keeps none at all.

The layers, from the ground up: engine, model, then the frame's three folders (resources: bundles, texts, sound and the
updater; app: the game's root, scenes, panels, popups, top bar and request queue; ui: the widgets that features share),
the features, and boot."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LEVELS = {"engine": 0, "model": 1, "resources": 2, "app": 3, "ui": 4, "boot": 6}
FEATURE_LEVEL = 5
ORDER = "engine, model, resources, app, ui, features, boot"
# Where one feature's job is to call another: feature -> header of another feature -> why.
EDGES = {
    "archive": {"favor/FavorableSceneController.h": "host"},  # The favour scene hosts the story collections.
    "campaign": {"battle/result/SettlementRoot.h": "settlement"},  # A mop-up's result is the battle's result screen.
    "dorm": {"story/player/AVGManager.h": "story"},
    "favor": {"story/player/AVGManager.h": "story"},
    "home": {"social/profile/PlayerInfoController.h": "profile"},
    "roguelike": {"battle/hud/BattleTitle.h": "automode"},  # The auto mode of the coming battle.
    "team": {"battle/hud/BattleTitle.h": "automode"},
    # A lesson, or a first-visit tip, steps through other features' screens: a battle's pieces, a building, a remodel, an
    # order.
    "story": {header: "tutorial" for header in (
        "base/factory/OrderViews.h", "battle/core/BattleScene.h", "battle/field/Battlefield.h", "battle/field/Piece.h",
        "battle/field/PlayerController.h", "battle/hud/BattleTitle.h", "battle/hud/MoreCharacter.h",
        "character/CharacterSceneController.h", "character/remodel/CharacterRemodelController.h",
        "city/map/MainCityBuildItem.h", "city/map/MainCityView.h")},
}
LIBRARY = re.compile(r"SDL|GLES|EGL/|freetype|ft2build|unicode/|AL/|libav|libsw|curl/|boost/|pugixml|openssl/|zlib|"
                     r"zip\.h|lua|lauxlib|libsecret/")


def problem(path, include, is_system):
    top, folder = path.parts[:2]
    if is_system:
        allowed = path.suffix == ".cpp" or "detail" in path.parts if folder == "engine" else folder == "server"
        return "library headers stay inside the engine's sources" if LIBRARY.match(include) and not allowed else None
    if top == "sample":
        shared = ("engine/core/", "sample/server/") if folder == "server" else ("engine/", "sample/")
        return None if include.startswith(shared) else "the stand-ins share only the engine's core with the client"
    target = include.split("/")[0]
    if target in ("sample", "tools", "tests") or "/" not in include or ".." in include:
        return "the client includes only its own headers, by their path from src/"
    if LEVELS.get(target, FEATURE_LEVEL) > LEVELS.get(folder, FEATURE_LEVEL):
        return f"that is a higher layer ({ORDER}): move the piece down, or call up through a notification or a hook"
    if folder == "model" and target == "engine" and not include.startswith(("engine/core/", "engine/mvc/")):
        return "the model knows no nodes or devices"
    return None


# What features and widgets write their own way, and what to write instead. Each pattern matches from a line's start.
FORMS = [
    (re.compile(r"OnReply\([^\n]*\{\n\s*if \(!note\.Succeeded\(\)\) return Show\w+\(note\.Code\(\)"),
     "a reply that only acts on success is OnSuccess(name, handler, afterError); a feature's own refusal popup is set "
     "once with ShowErrorsWith"),
    (re.compile(r"if \(OrvSceneManager::NowScene\(\) != [^\n]*return;\n\s*NotificationHandler::RecievedNotification"),
     "a reply that several scenes answer is OnReplyIn<Root> or OnSuccessIn<Root>, which leave it to the scene shown"),
    (re.compile(r"OrvSceneManager::NowScene\(\) == [^;\n]*&& \w+::Instance\b"),
     "the root of the scene shown is GameMediator::Shown<Root>(), or the root that OnSuccess<Root> hands over"),
    (re.compile(r"if \(!(\w+)\) \{?\s*\1 = Instantiate\b"),
     "a view made on first use is a Lazy<View> member (engine/scene/Template.h): view.Under(parent, onMade)"),
    (re.compile(r"\breturn [^;{}]*\.Get\(\)(?: : nullptr)?;"),
     "an accessor hands out the Ref itself (Ref<View> Panel() const { return panel_; }), so that a caller that keeps it "
     "holds a Ref; .Get() is for the call at hand"),
]
POPUPS = re.compile(r"\b(ShowMessage|ShowConfirm|ShowRequestError|ShowRefusal)\(")
# The queue released or held by hand, where no form of the frame serves: file -> why.
HAND_RELEASES = {
    "src/account/login/LoginCommands.cpp": "the status check answers its refusals itself, before any mediator",
    "src/scout/ScoutMed.cpp": "a use that ends the run is answered under another request's reply name",
}
QUEUE = re.compile(r"NotificationHandler::(RecievedNotification|HoldQueue)\(")
# The scene shown, read by its name where what a feature does depends on a scene that it cannot hold: file -> why.
SCENE_CHECKS = {
    "src/boot/CommonMed.cpp": "the refresh's sound plays on the home screen, and the day's turn sends the campaign map home",
    "src/boot/Jump.cpp": "a jump to the scene shown does nothing",
    "src/character/CharacterSceneMed.cpp": "the upgrade panel's arms and node are kept when the campaign map is asked for "
                                           "from the character scene",
    "src/city/MainCityMed.cpp": "the roguelike info opens the city's map in the city, and leads on to the roguelike from "
                                "the sortie hub",
    "src/quest/QuestSceneController.cpp": "a claimed quest is answered in the quest scene and in the boss rush",
    "src/social/friends/FriendSceneMed.cpp": "a friend added on a dorm visit is told there, and home's red dot is read "
                                             "again on the home screen",
    "src/team/SetBattleTeamSceneMed.cpp": "the supply replies are the team set-up's, released in the character scene and "
                                          "left to any other",
}
SCENE = re.compile(r"\bNowScene\(\)")
SCENE_REASON = ("a handler reaches its scene through OnSuccess<Root> or Shown<Root>(), and a reply that several scenes "
                "answer is OnReplyIn<Root> or OnReplyWhile; where what a feature does depends on a scene that it cannot "
                "hold, the file is listed in SCENE_CHECKS of tools/check_layers.py with why")
QUEUE_REASON = ("a reply is released by OnReply or OnSuccess; one that another view answers is OnReplyTo, OnReplyWhile "
                "or OnReplyIn; one held while something plays out is OnReplyHeld or OnSuccessHeld, whose "
                "QueueHold::For(reason) answers the call that releases it")
REFUSAL_REASON = ("a mediator shows a refusal through OnSuccess, or ShowRefusal(code, onClose) in a handler that answers "
                  "it itself, which keeps to the popup that ShowErrorsWith sets")


def top_level_arguments(text, start):
    """The arguments of the call whose "(" is at start, each as (offset, text)."""
    depth, begin, arguments, quote = 0, start + 1, [], None
    for index in range(start, len(text)):
        char = text[index]
        if quote:
            quote = None if char == quote and text[index - 1] != "\\" else quote
        elif char == '"':
            quote = char
        elif char in "([{":
            depth += 1
        elif char in ")]}":
            depth -= 1
            if depth == 0:
                return arguments + [(begin, text[begin:index])]
        elif char == "," and depth == 1:
            arguments.append((begin, text[begin:index]))
            begin = index + 1
    return arguments


def is_local(text, match):
    """Whether the name that a form's match begins with is a variable of the function at hand, which may be made on the
    spot: a child found or made, not a member made on first use."""
    name = match.groups()[0] if match.groups() else None
    return bool(name) and re.search(rf"\* {name} =", text[max(0, match.start() - 300):match.start()]) is not None


def error_popups(text):
    """The spans of a mediator's own refusal popup: what it hands ShowErrorsWith, and the function it names there."""
    spans = []
    for call in re.finditer(r"\bShowErrorsWith\(", text):
        for offset, argument in top_level_arguments(text, call.end() - 1):
            spans.append((offset, offset + len(argument)))
            if name := re.fullmatch(r"\s*(\w+)\s*", argument):
                for body in re.finditer(rf"\b{name.group(1)}\([^;{{]*\)\s*\{{\n(.*?\n)\}}", text, re.S):
                    spans.append(body.span())
    return spans


def form_problems(path, text):
    """The wrong forms in one file of a feature or of the widgets, as "path:line: what to write"."""
    if path.parts[0] != "src" or path.parts[1] in ("engine", "model", "app", "resources"):
        return []
    found = [(match.start(), reason) for pattern, reason in FORMS for match in pattern.finditer(text)
             if not is_local(text, match)]
    if str(path) not in HAND_RELEASES:
        found += [(match.start(), QUEUE_REASON) for match in QUEUE.finditer(text)]
    if str(path) not in SCENE_CHECKS:
        found += [(match.start(), SCENE_REASON) for match in SCENE.finditer(text)]
    if "public GameMediator" in text:
        own = error_popups(text)
        found += [(match.start(), REFUSAL_REASON) for match in re.finditer(r"\bShowRequestError\(", text)
                  if not any(begin <= match.start() < end for begin, end in own)]
    for call in POPUPS.finditer(text):
        for offset, argument in top_level_arguments(text, call.end() - 1):
            if re.match(r"\s*\[(this|&|=)[\],]", argument):
                found.append((offset, f"{call.group(1)}'s action outlives the view: hand it Owned([this] {{...}})"))
    return [f"{path}:{text.count(chr(10), 0, offset) + 1}: {reason}" for offset, reason in sorted(found)]


ENGINE_OBJECTS = {"Object", "Node", "Component"}
RAW_MEMBER_REASON = ("a component kept by a view or a feature is a Ref<{0}>, which reads as none once it is gone, and a "
                     "list of them holds Ref<{0}>; a {0}* is for the call at hand")


def blank_comments_and_strings(text):
    """The text with comments and literals blanked to spaces, so that braces and semicolons in them count for nothing."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def class_bodies(text):
    """Each class or struct body of a blanked text, as (name, bases, start, end)."""
    found = []
    for match in re.finditer(r"\b(?:class|struct)\s+(?:\w+\s+)?(\w+)(?:\s+final)?\s*(?::\s*([^;{()]+))?\{", text):
        depth = 0
        for index in range(match.end() - 1, len(text)):
            depth += {"{": 1, "}": -1}.get(text[index], 0)
            if depth == 0:
                break
        bases = [re.sub(r"^(?:(?:public|protected|private|virtual)\s+)+", "", base.strip()) for base in
                 (match.group(2) or "").split(",") if base.strip()]
        found.append((match.group(1), [re.sub(r"<.*", "", base).split("::")[-1] for base in bases], match.end(), index))
    return found


def made_from(bases, ancestors):
    """The ancestors and every class made from one of them, directly or through others. bases: class -> its bases."""
    found, grown = set(ancestors), True
    while grown:
        grown = False
        for name, parents in bases.items():
            if name not in found and parents & found:
                found.add(name)
                grown = True
    return found


def object_kinds(texts):
    """The classes whose objects a Ref can hold: those made from the engine's Object (components, nodes), and the
    interfaces with pure virtual methods that such a class implements."""
    bases, abstract = {}, set()
    for text in texts:
        blanked = blank_comments_and_strings(text)
        for name, parents, start, end in class_bodies(blanked):
            bases.setdefault(name, set()).update(parents)
            if re.search(r"\)\s*(?:const\s*)?(?:override\s*)?=\s*0\s*;", blanked[start:end]):
                abstract.add(name)
    kinds = made_from(bases, ENGINE_OBJECTS)
    implemented = {parent for name in kinds for parent in bases.get(name, ())}
    return kinds | (implemented & abstract)


def member_statements(text):
    """The statements that stand directly in a class body, each as (offset, text)."""
    blanked, found, stack, start = blank_comments_and_strings(text), [], [], 0
    for index, char in enumerate(blanked):
        if char == "{":
            head = blanked[start:index]
            if re.search(r"\benum\b", head) or "(" in head or ")" in head or "=" in head:
                kind = "code"
            elif re.search(r"\b(?:class|struct|union)\b[^*&]*$", head):
                kind = "class"
            elif re.search(r"\b(?:namespace|extern)\b", head) or not head.strip():
                kind = "code"
            else:
                kind = "init"  # Type name{value}: the statement goes on after the braces.
            stack.append((kind, start))
            start = index + 1
        elif char == "}":
            kind, outer = stack.pop() if stack else ("code", 0)
            start = outer if kind == "init" else index + 1
        elif char == ";" and stack and stack[-1][0] == "class":
            statement = re.sub(r"^\s*(?:(?:public|protected|private)\s*:\s*)+", "", blanked[start:index])
            lead = len(blanked[start:index]) - len(statement.lstrip())
            found.append((start + lead, " ".join(statement.split())))
            start = index + 1
        elif char == ";":
            start = index + 1
    return found


RAW_MEMBER = re.compile(r"(?:(?:static|inline|mutable|constexpr|const)\s+)*(?:(?:class|struct)\s+)?(?:\w+::)*(\w+)\s*"
                        r"(?:const\s*)?\*\s*(?:const\s+)?\w+\s*(?:=\s*nullptr|\{\s*(?:nullptr)?\s*\})?")
HELD_IN_LIST = re.compile(r"<[^;]*?\b(\w+)\s*\*")


def raw_members(path, text, kinds):
    """Members of a feature's or a widget's classes that hold a component by a bare pointer."""
    if path.parts[0] != "src" or path.parts[1] in ("engine", "model", "app", "resources"):
        return []
    found = []
    for offset, statement in member_statements(text):
        if "(" in statement or re.match(r"(?:using|friend|typedef|template|enum)\b", statement):
            continue
        match = RAW_MEMBER.fullmatch(statement)
        kind = match.group(1) if match else next(iter(
            name for name in HELD_IN_LIST.findall(statement) if name in kinds), None)
        if kind in kinds:
            found.append(f"{path}:{text.count(chr(10), 0, offset) + 1}: {RAW_MEMBER_REASON.format(kind)}")
    return found


MEDIATOR_MEMBER_REASON = ("a mediator keeps no view, root or record: a reply's handler finds the scene through "
                          "OnSuccess<Root> or Shown<Root>() when it lands, and what a later reply needs is kept by the "
                          "view, a record by its id")


def mediator_members(path, text):
    """Members of a mediator that hold a view, a root or a record: a Ref or a pointer."""
    if path.parts[0] != "src":
        return []
    bodies = [(start, end) for _, bases, start, end in class_bodies(blank_comments_and_strings(text))
              if "GameMediator" in bases]
    return [f"{path}:{text.count(chr(10), 0, offset) + 1}: {MEDIATOR_MEMBER_REASON}"
            for offset, statement in member_statements(text) if any(start <= offset < end for start, end in bodies)
            and "(" not in statement and not re.match(r"(?:using|friend|typedef|template|enum)\b", statement)
            and re.search(r"\bRef<|\*", statement)]


# The scene roots that keep a static Instance, older than Shown<Root>() and not a pattern to copy: class -> who reads it.
SCENE_INSTANCES = {
    "BattleScene": "the battlefield's views and the lessons",
}
SCENE_INSTANCE_REASON = ("a scene's root keeps no static Instance: the one shown is GameMediator::Shown<Root>(), or the "
                         "root that OnSuccess<Root> hands over")
STATIC_INSTANCE = re.compile(r"\bstatic\b[^;{}]*?\bInstance\b")


def scene_roots(texts):
    """The classes made from SceneRoot, directly or through others."""
    bases = {}
    for text in texts:
        for name, parents, _, _ in class_bodies(blank_comments_and_strings(text)):
            bases.setdefault(name, set()).update(parents)
    return made_from(bases, {"SceneRoot"}) - {"SceneRoot"}


def scene_instances(path, text, roots):
    """Each static Instance of a scene's root, as (class, "path:line: why"); a listed root's are fine."""
    blanked, found = blank_comments_and_strings(text), []
    for name, _, start, end in class_bodies(blanked):
        if name in roots:
            for match in STATIC_INSTANCE.finditer(blanked, start, end):
                line = text.count(chr(10), 0, match.start()) + 1
                found.append((name, f"{path}:{line}: {SCENE_INSTANCE_REASON}"))
    return found


def feature_of(path):
    """The feature folder of a path from the root or from src/, or None below the features."""
    parts = path.parts[1:] if path.parts[0] == "src" else path.parts
    return parts[0] if len(parts) > 1 and parts[0] not in LEVELS else None


def edge_problem(source, include, edges=EDGES):
    """Why a feature may not include that header of another feature, or None where the edge is listed."""
    if include in edges.get(source, {}):
        return None
    return (f"{source} reaches into {include.split('/')[0]}: move the piece they share down into src/ui/ or src/model/, "
            "or call it through a notification or a hook; where one feature's job is to call the other, list the header "
            "in EDGES of tools/check_layers.py with the reason")


def circles(links):
    """Each circle of features once, as the includes that close it. links: feature -> feature -> first include."""
    found, seen = [], set()

    def walk(chain):
        for target in sorted(links.get(chain[-1], {})):
            if target == chain[0]:
                if frozenset(chain) not in seen:
                    seen.add(frozenset(chain))
                    found.append([links[a][b] for a, b in zip(chain, chain[1:] + [target])])
            elif target not in chain and target > chain[0]:
                walk(chain + [target])

    for start in sorted(links):
        walk([start])
    return found


def main():
    problems, links, used = [], {}, set()
    files = sorted(f for top in ("src", "sample") for f in (ROOT / top).rglob("*") if f.suffix in (".h", ".cpp"))
    texts = {file: file.read_text() for file in files}
    kinds = object_kinds(text for file, text in texts.items() if file.is_relative_to(ROOT / "src"))
    roots, instanced = scene_roots(text for file, text in texts.items() if file.is_relative_to(ROOT / "src")), set()
    for file in files:
        path = file.relative_to(ROOT)
        text = texts[file]
        problems += form_problems(path, text)
        problems += raw_members(path, text, kinds)
        problems += mediator_members(path, text)
        for root, found in scene_instances(path, text, roots):
            instanced.add(root)
            if root not in SCENE_INSTANCES:
                problems.append(found)
        for bracket, include in re.findall(r'^#include ([<"])([^>"]+)', text, re.M):
            if reason := problem(path, include, bracket == "<"):
                problems.append(f"{path}: includes {include}: {reason}")
            source, target = path.parts[0] == "src" and feature_of(path), feature_of(Path(include))
            if bracket == '"' and source and target and source != target:
                links.setdefault(source, {}).setdefault(target, f"{path} includes {include}")
                used.add((source, include))
                if reason := edge_problem(source, include):
                    problems.append(f"{path}: includes {include}: {reason}")
    for source, headers in EDGES.items():
        for header in headers:
            if (source, header) not in used:
                problems.append(f"tools/check_layers.py: EDGES lets {source} include {header}, which it no longer does: "
                                "remove the line")
    for listed in SCENE_CHECKS:
        if not SCENE.search(texts.get(ROOT / listed, "")):
            problems.append(f"tools/check_layers.py: SCENE_CHECKS lists {listed}, which no longer reads the scene shown: "
                            "remove the line")
    for listed in SCENE_INSTANCES:
        if listed not in instanced:
            problems.append(f"tools/check_layers.py: SCENE_INSTANCES lists {listed}, which no longer keeps a static "
                            "Instance: remove the line")
    for circle in circles(links):
        problems.append("features include each other: " + ", and ".join(circle))
    print(*problems, sep="\n", end="\n" if problems else "")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
