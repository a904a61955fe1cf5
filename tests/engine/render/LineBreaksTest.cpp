#include "engine/render/LineBreaks.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Files.h"

namespace velkars {
namespace {

// The break test of the character database that the system's Unicode package holds.
std::string FindLineBreakTest() {
  for (const char* folder : {"/usr/share/unicode", "/usr/share/unicode-data", "/usr/local/share/unicode"}) {
    const std::string path = std::string(folder) + "/auxiliary/LineBreakTest.txt";
    if (Files::Exists(path)) return path;
  }
  return "";
}

// After these a line always ends, whatever follows.
bool EndsLine(char32_t c) { return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029; }

struct Case {
  std::u32string text;
  std::vector<bool> breaksAfter;  // Between each character and the next.
};

Case Read(const std::string& line) {
  Case read;
  std::istringstream words(line.substr(0, line.find('#')));
  for (std::string word; words >> word;) {
    if (word == "×" || word == "÷") {
      if (!read.text.empty()) read.breaksAfter.push_back(word == "÷");
    } else {
      read.text.push_back(static_cast<char32_t>(std::stoul(word, nullptr, 16)));
    }
  }
  read.breaksAfter.pop_back();
  return read;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char32_t c) { return c == '.' || c == ','; }

// Where the iterator keeps ahead of the rules of this Unicode version, or takes up a tailoring that they allow.
bool IsTailored(const std::u32string& text, size_t after, LineBreak found) {
  size_t base = after;
  while (base > 0 && text[base] == 0x0308) --base;
  const char32_t left = text[base], right = text[after + 1];
  if (found == LineBreak::Allowed) {
    // A number that begins with its separator, after a space.
    return left == ' ' && IsSeparator(right) && after + 2 < text.size() && IsDigit(text[after + 2]);
  }
  // A separator stays with the digits after it; so do a hyphen that begins a word, and kana with a percent sign.
  return (IsSeparator(left) && IsDigit(right)) || (left == '-' && (base == 0 || text[base - 1] == ' ')) ||
         (NeverBeginsLine(left) && right == '%');
}

// Every case of Unicode's own passes, but that a line never begins with a small kana or the long-vowel mark nor parts
// a number from its counter, and the iterator's few tailorings.
TEST(LineBreaks, FollowUnicodesCasesButForTheKanaAndCounters) {
  const std::string path = FindLineBreakTest();
  ASSERT_FALSE(path.empty()) << "Unicode's LineBreakTest.txt is missing: tools/setup installs it";
  std::ifstream file(path);
  int cases = 0, kanaCases = 0, tailored = 0, failures = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.empty() || line[0] == '#') continue;
    Case expected = Read(line);
    ++cases;
    bool isKanaCase = false;
    for (size_t i = 0; i < expected.breaksAfter.size(); ++i) {
      const char32_t left = expected.text[i], right = expected.text[i + 1];
      if (expected.breaksAfter[i] && !EndsLine(left) && (NeverBeginsLine(right) || KeepsWithNumber(left, right))) {
        expected.breaksAfter[i] = false;
        isKanaCase = true;
      }
    }
    kanaCases += isKanaCase;
    const std::vector<LineBreak> found = FindLineBreaks(expected.text);
    ASSERT_EQ(found.size(), expected.text.size());
    bool same = found.back() == LineBreak::Mandatory, isTailored = false;
    for (size_t i = 0; i < expected.breaksAfter.size(); ++i) {
      const LineBreak wanted = !expected.breaksAfter[i]     ? LineBreak::None
                               : EndsLine(expected.text[i]) ? LineBreak::Mandatory
                                                            : LineBreak::Allowed;
      if (found[i] == wanted) continue;
      const bool explained =
          wanted != LineBreak::Mandatory && found[i] != LineBreak::Mandatory && IsTailored(expected.text, i, found[i]);
      isTailored |= explained;
      same &= explained;
    }
    tailored += same && isTailored;
    if (!same && ++failures <= 20) ADD_FAILURE() << line;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(cases, 7000);
  EXPECT_GT(kanaCases, 0);
  EXPECT_LT(tailored, 30);
  std::cout << cases << " cases, of which " << kanaCases << " follow the kana or counter rule and " << tailored
            << " a tailoring\n";
}

}  // namespace
}  // namespace velkars
