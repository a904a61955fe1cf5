/*
 * Collects stateless helpers for text, colours, images, skeleton figures, positions, time and
 * player resources. Most convert their arguments directly; the time comparisons read the server's
 * clock, while the date conversions use the device's zone. The resource lookups share one ordered
 * key list, whose positions double as indexes into the player's resources.
 */
#include "app/KeltoHelper.h"

#include "app/Shortcuts.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Compression.h"
#include "engine/core/Crypto.h"
#include "engine/core/Utf8.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/Ui.h"
#include "model/GameMainModel.h"
#include "model/player/PlayerDataProxy.h"

namespace velkars {

namespace KeltoHelper {
namespace {
constexpr std::array<std::string_view, 6> kResourceKeys = {"baseStamina", "highStamina", "gold",
                                                           "intenCoin",   "bulidCoin",   "token"};
}

// A no-break space keeps a text view from wrapping the line there.
std::string ReplaceSpace(std::string_view text) { return Replace(text, " ", "\u00A0"); }
// Turns the two characters backslash and n, as they stand in data text, into a real line break.
std::string ReplaceSlash(std::string_view text) { return Replace(text, "\\n", "\n"); }
std::string ReplaceSpaceAndSlash(std::string_view text) { return ReplaceSlash(ReplaceSpace(text)); }

void SetTxtPercent(Text* view, int64_t first, int64_t second) { view->SetText(FormatText("{0}/{1}", first, second)); }

void SetTxtPercent(Text* view, int64_t first, int64_t second, std::string_view firstHex, std::string_view secondHex) {
  view->SetText(FormatText("<color=#{2}>{0}</color>/<color=#{3}>{1}</color>", first, second, firstHex, secondHex));
}

std::string StringToUnicode(std::string_view text) {
  std::string escaped;
  for (uint32_t character : Utf8::Decode(text)) {
    if (character > 0xFFFF) {
      // Characters above 0xFFFF are written as a surrogate pair. 0xD7C0 is 0xD800 less 0x40, which
      // takes off the 0x10000 offset in the same sum: U+1F600 gives 0xD7C0 + 0x7D = D83D, then
      // DC00 | 200 = DE00.
      escaped += fmt::format("//u{:04X}", 0xD7C0 + (character >> 10));
      character = 0xDC00 | (character & 0x3FF);
    }
    escaped += fmt::format("//u{:04X}", character);
  }
  return escaped;
}

std::string UnicodeToString(std::string_view text) {
  // Groups of six: two marker characters, then the unit's high and low byte.
  std::u32string characters;
  // An incomplete group at the end is ignored.
  for (size_t start = 0; start + 6 <= text.size(); start += 6) {
    const std::string bytes = Crypto::HexDecode(text.substr(start + 2, 4));
    const char32_t unit = static_cast<uint8_t>(bytes[0]) << 8 | static_cast<uint8_t>(bytes[1]);
    // 0x37 and 0x36 are the top bits of low and high surrogates. A low one joins the high one
    // before it: D83D and DE00 give 0x7D << 10 | 0x200 = U+1F600. An unpaired one is stored as it
    // is.
    if (unit >> 10 == 0x37 && !characters.empty() && characters.back() >> 10 == 0x36) {
      characters.back() = (characters.back() - 0xD7C0) << 10 | (unit & 0x3FF);
    } else {
      characters += unit;
    }
  }
  return Utf8::Encode(characters);
}

int Text_Length(std::string_view text) {
  int width = 0;
  // ASCII counts as one column and everything else as two, so "Aあ" is 3.
  for (const char32_t character : Utf8::Decode(text)) width += character < 0x80 ? 1 : 2;
  return width;
}

Color HexToColor(std::string_view text) { return Color::Hex(text); }
Color GetColor(std::string_view text) {
  // The first character is dropped unread, so the text must carry a leading sign such as "#".
  // Alpha is forced to opaque.
  return text.empty() ? Color::Black() : Color::Hex(text.substr(1)).WithAlpha(1);
}

void ChangeImageSize(Image* image, std::shared_ptr<Sprite> sprite, bool usePivot) {
  image->SetSprite(sprite);
  image->SetNativeSize();
  if (usePivot && sprite) image->GetNode()->SetPivot(sprite->pivot);
}

// Uses three tracks so that the animations play together. On track 1 the act plays once and the
// loop is queued behind it. Animations the figure lacks are skipped, and with start false only the
// data is set.
void BindSkeleton(Skeleton& figure, std::shared_ptr<SkeletonData> data, bool start) {
  figure.SetData(std::move(data));
  if (!start) return;
  if (figure.HasAnimation("march")) figure.Play(0, "march", Repeat::Loop);
  if (figure.HasAnimation("SubshakeAct")) figure.Play(1, "SubshakeAct");
  if (figure.HasAnimation("SubshakeLoop")) figure.Queue(1, "SubshakeLoop", Repeat::Loop);
  if (figure.HasAnimation("SubengineSlow")) figure.Play(2, "SubengineSlow", Repeat::Loop);
}

// Stretches and turns one node to span two points: from (0,0) to (30,40) it is 50 wide, turned
// about 53 degrees and centred on (15,20). The width includes any difference in z, so both points
// should share one depth.
void SetLine(NodeArg line, Vec3 start, Vec3 end) {
  line->SetWidth(glm::distance(start, end));
  line->SetLocalEuler(Vec3(0, 0, glm::degrees(std::atan2(end.y - start.y, end.x - start.x))));
  line->SetAnchoredPosition(Vec2(start + end) / 2.0f);
}

Vec2 GetScreenPosition(NodeArg target, const Camera& camera, NodeArg canvas) {
  // Viewport coordinates run from 0 to 1, and taking off a half moves the origin to the canvas
  // centre. (0.75, 0.5) on a 1280x720 canvas becomes (320, 0).
  return (Vec2(camera.WorldToViewportPoint(target->Position())) - 0.5f) * canvas->Size();
}

bool IsPointerOverGameObject() { return Input::IsPointerOverUi(); }

// Gives 1 once the server's clock is past the target, 0 at that very instant and -1 before it. The
// target must be in milliseconds, like ServerTime.
int ComPareTime(std::string_view targetTime) {
  const int64_t now = ServerTime(), target = ParseLong(targetTime);
  return (now > target) - (now < target);
}

bool IsInTimeRange(std::string_view startTime, std::string_view endTime) {
  // Both ends belong to the range.
  return ComPareTime(startTime) >= 0 && ComPareTime(endTime) <= 0;
}

DateTime GetNowTime() { return DateTime::LocalFromUnixMs(WallClock::NowMs()); }

int64_t ToTimeStamp(const DateTime& time, bool milliSecond) {
  // This and ToDateTime apply the zone offset in force now, not the one at the given date; they
  // undo each other while that offset stays the same. In seconds, the milliseconds are cut off.
  return time.ToUnixMs(DateTime::LocalOffsetMs(WallClock::NowMs())) / (milliSecond ? 1 : kSecondMs);
}

DateTime ToDateTime(int64_t stamp, bool milliSecond) {
  return DateTime::FromUnixMs(stamp * (milliSecond ? 1 : kSecondMs), DateTime::LocalOffsetMs(WallClock::NowMs()));
}

int GetResIndex(std::string_view key) {
  const auto found = std::ranges::find(kResourceKeys, key);
  return found == kResourceKeys.end() ? -1 : static_cast<int>(found - kResourceKeys.begin());
}

std::string GetResIndex(std::string_view key, int& amount) {
  const PlayerDataProxy& player = *Model().PlayerData();
  const int index = GetResIndex(key);
  const bool isPaid = key == "tokenmoney";
  // "tokenmoney" is not in the key list, so it is tested before the index. "gold" has index 2 and
  // returns "3" with the amount at position 2; an unknown key returns an empty string and -1.
  amount = isPaid ? player.TokenMoney : index < 0 ? -1 : player.Resources().at(index);
  return isPaid ? "6_7" : index < 0 ? "" : std::to_string(index + 1);
}

void CompleteAndKillTweenById(std::string_view id) {
  // Completing must come first, since a killed tween could no longer be brought to its end values.
  Tween::CompleteId(id);
  Tween::KillId(id);
}

Node* GeneratePerfabFromRes(const std::string& path, NodeArg parent, Vec3 position, Vec3 scale) {
  Node* node = Instantiate(path, parent);
  node->SetLocalPosition(position);
  node->SetLocalScale(scale);
  return node;
}

// Empty text stays empty in both directions, instead of becoming an encoded gzip header.
std::string GZipCompressString(std::string_view text) { return text.empty() ? "" : Crypto::Base64Encode(Gzip(text)); }
std::string GZipDecompressString(std::string_view text) {
  return text.empty() ? "" : Gunzip(Crypto::Base64Decode(text));
}

}  // namespace KeltoHelper

}  // namespace velkars
