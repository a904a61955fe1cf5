"""Finds file-local names that clash when the release build compiles a folder's files together."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import re  # noqa: E402

from check_unity import brought, clashes, hidden, pieces  # noqa: E402


def local(*lines):
    return "namespace velkars {\nnamespace {\n\n" + "\n".join(lines) + "\n\n}  // namespace\n}  // namespace velkars\n"


class ClashesTest(unittest.TestCase):
    def test_a_repeated_name_clashes_only_where_the_compiler_would_refuse_it(self):
        first = local('constexpr char kBundle[] = "shop";', "using Root = ShopScene;", "int Free(const Item* item) {",
                      "  return 0;", "}", "struct Row {", "  int id;", "};")
        cases = {
            "constant": (local('constexpr char kBundle[] = "shop_icons";'), ["kBundle"]),
            "same alias": (local("using Root = ShopScene;"), []),
            "other alias": (local("using Root = StoreScene;"), ["Root"]),
            "overload": (local("int Free(const Shop& shop) { return 0; }"), ["Free"]),
            "same function": (local("int Free(const Item* item) { return 1; }"), ["Free"]),
            "same types, other names": (local("bool Free(const Item* other) { return false; }"), ["Free"]),
            "one more parameter": (local("int Free(const Item* item, int count = 1) { return count; }"), ["Free"]),
            "type": (local("struct Row {", "  int count;", "};"), ["Row"]),
            "function as a variable": (local("const int Free = 2;"), ["Free"]),
            "second of two constants": (local("constexpr int kSlots = 3, kBundle = 4;"), ["kBundle"]),
            "enum value": (local("enum Mode { kIdle, kBundle = 2 };"), ["kBundle"]),
            "nested, not at the top": (local("void Show() {", "  int kBundle = 0;", "}"), []),
            "comment and text": (local("// constexpr int kBundle = 1;", 'const char* kText = "int Free(";'), []),
            "other namespace": ("namespace velkars::shop_rows {\nnamespace {\n\nstruct Row {};\n\n}  // namespace\n}"
                                "  // namespace velkars::shop_rows\n", []),
        }
        for case, (later, expected) in cases.items():
            files = {"src/shop/A.cpp": first, "src/shop/list/B.cpp": later}
            self.assertEqual([clash[0] for clash in clashes(files, 16)], expected, case)

    def test_only_files_of_one_piece_are_compared(self):
        same = local("constexpr int kSlots = 3;")
        files = {"src/shop/A.cpp": same, "src/home/B.cpp": same, "src/engine/net/WebSocketC.cpp": same,
                 "src/engine/net/WebSocketD.cpp": same, "src/model/items/E.cpp": same, "src/model/doll/F.cpp": same,
                 "tests/shop/G.cpp": same, "tests/home/H.cpp": same, "tests/model/I.cpp": same,
                 "tests/support/J.cpp": same, "tests/support/game/K.cpp": same}
        self.assertEqual([(clash[1], clash[3]) for clash in clashes(files, 16)],
                         [("src/model/doll/F.cpp", "src/model/items/E.cpp"), ("tests/home/H.cpp", "tests/shop/G.cpp")])

    def test_a_local_name_that_a_header_shares_hides_it_from_the_files_after_it(self):
        headers = {"src/model/Config.h": "namespace velkars {\n\nconst Json& Config();\nusing Rows = std::vector<Row>;\n}\n",
                   "src/ui/Panel.h": "namespace velkars {\n\nclass Panel {\n public:\n  void Refresh();\n};\n}\n",
                   "src/ui/Levels.h": '#include "model/Config.h"\nnamespace velkars {\n\nconst Json& Levels = Config();\n}\n'}
        uses = local('int Level() { return Config().Int("level"); }', "Rows rows;", "void Show(Panel& panel) {",
                     "  Refresh();", "}")
        config = local('const Json& Config() { return Table("shop"); }')
        cases = {
            "function": ({"src/shop/A.cpp": config, "src/shop/B.cpp": uses}, ["Config"]),
            "file before it": ({"src/shop/A.cpp": uses, "src/shop/B.cpp": config}, []),
            "other piece": ({"src/shop/A.cpp": config, "src/home/B.cpp": uses}, []),
            "the same alias": ({"src/shop/A.cpp": local("using Rows = std::vector<Row>;"), "src/shop/B.cpp": uses}, []),
            "a member's name": ({"src/shop/A.cpp": local("void Refresh() {}"), "src/shop/B.cpp": uses}, []),
            "a client header in the stand-in": ({"sample/server/modules/A.cpp": config,
                                                 "sample/server/modules/B.cpp": uses}, []),
            "a header that a later file is the first to include": (
                {"src/shop/A.cpp": config, "src/shop/B.cpp": '#include "ui/Levels.h"\n'}, ["Config"]),
            "a header that an earlier file included": (
                {"src/shop/0.cpp": '#include "ui/Levels.h"\n', "src/shop/A.cpp": config,
                 "src/shop/B.cpp": '#include "ui/Levels.h"\n'}, []),
        }
        for case, (files, expected) in cases.items():
            self.assertEqual([hide[0] for hide in hidden(files, headers, 16, {})], expected, case)
        prelude = {'#include "ui/Levels.h"\n': re.compile(r"^src/")}
        files = {"src/shop/A.cpp": config, "src/shop/B.cpp": '#include "ui/Levels.h"\n'}
        self.assertEqual(list(hidden(files, headers, 16, prelude)), [], "a header of the prelude")

    def test_a_local_name_meets_the_headers_that_its_piece_or_prelude_brings_in(self):
        headers = {"src/engine/core/Strings.h": "namespace velkars {\n\nbool Contains(std::string_view text, char c);\n}\n",
                   "src/engine/core/Files.h": "namespace velkars::Files {\n\nstd::string Read(const std::string& path);\n}\n"}
        contains = local("bool Contains(const std::vector<int>& list, int value) { return false; }")
        read = local("std::string Read(int id) { return {}; }")
        strings = '#include "engine/core/Strings.h"\n'
        prelude = {strings: re.compile(r"^src/(?!engine/)")}
        cases = {
            "an earlier file": ({"src/shop/A.cpp": strings, "src/shop/B.cpp": contains}, {}, ["Contains"]),
            "a later file": ({"src/shop/A.cpp": contains, "src/shop/B.cpp": strings}, {}, []),
            "the prelude": ({"src/shop/A.cpp": contains}, prelude, ["Contains"]),
            "a file the prelude skips": ({"src/engine/ui/A.cpp": contains}, prelude, []),
            "included by the file too": ({"src/shop/A.cpp": strings + contains}, prelude, []),
            "another namespace": ({"src/shop/A.cpp": '#include "engine/core/Files.h"\n', "src/shop/B.cpp": read},
                                  {}, []),
        }
        for case, (files, preludes, expected) in cases.items():
            self.assertEqual([found[0] for found in brought(files, headers, 16, preludes)], expected, case)

    def test_without_a_size_two_files_of_a_folder_clash_whatever_piece_each_falls_in(self):
        files = {f"src/shop/File{index:02}.cpp": local(f"constexpr int kSlots{index} = 3;") for index in range(17)}
        files["src/shop/File16.cpp"] = local("constexpr int kSlots0 = 4;")
        files["src/home/File00.cpp"] = local("constexpr int kSlots0 = 5;")
        self.assertEqual(list(clashes(files, 16)), [])
        self.assertEqual([(clash[1], clash[3]) for clash in clashes(files, None)],
                         [("src/shop/File00.cpp", "src/shop/File16.cpp")])

    def test_a_folder_splits_evenly_in_the_order_of_its_paths(self):
        paths = [f"src/shop/File{index:02}.cpp" for index in range(17)]
        shown = pieces(paths, 16)
        self.assertEqual([shown[path][1] for path in paths], [0] * 9 + [1] * 8)
        self.assertEqual(shown["src/shop/File00.cpp"][0], "src/shop")


if __name__ == "__main__":
    unittest.main()
