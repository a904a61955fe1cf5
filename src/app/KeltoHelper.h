#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

namespace velkars {

class Camera;
class Image;
class Skeleton;
struct SkeletonData;
struct Sprite;
class Text;

// Small conversions that the views of every feature share.
namespace KeltoHelper {

// Blanks become no-break spaces; a backslash and "n" become a line break.
std::string ReplaceSpace(std::string_view text);
std::string ReplaceSlash(std::string_view text);
std::string ReplaceSpaceAndSlash(std::string_view text);
void SetTxtPercent(Text* view, int64_t first, int64_t second);
void SetTxtPercent(Text* view, int64_t first, int64_t second, std::string_view firstHex, std::string_view secondHex);
// Each UTF-16 unit as "//u" and four digits, and back.
std::string StringToUnicode(std::string_view text);
std::string UnicodeToString(std::string_view text);
// Characters outside ASCII count twice.
int Text_Length(std::string_view text);

Color HexToColor(std::string_view text);
Color GetColor(std::string_view text);  // "#RRGGBB"; empty is black.
void ChangeImageSize(Image* image, std::shared_ptr<Sprite> sprite, bool usePivot);
// Binds a figure's data afresh; with `start`, its default tracks: the march, the hull's shake after its start, the
// engine.
void BindSkeleton(Skeleton& figure, std::shared_ptr<SkeletonData> data, bool start);
// Stretches and turns a node into a line between two points of its parent.
void SetLine(NodeArg line, Vec3 start, Vec3 end);
// Where the camera shows the target on the canvas, measured from the canvas's centre.
Vec2 GetScreenPosition(NodeArg target, const Camera& camera, NodeArg canvas);
bool IsPointerOverGameObject();

// The server's time against texts of milliseconds: -1 while it is earlier, 0 when equal, 1 when later.
int ComPareTime(std::string_view targetTime);
bool IsInTimeRange(std::string_view startTime, std::string_view endTime);
// In the device's time zone.
DateTime GetNowTime();
int64_t ToTimeStamp(const DateTime& time, bool milliSecond);
DateTime ToDateTime(int64_t stamp, bool milliSecond);

// By a resource's server name: its top-bar index or -1; or its icon id, with the player's count in `amount`.
int GetResIndex(std::string_view key);
std::string GetResIndex(std::string_view key, int& amount);

void CompleteAndKillTweenById(std::string_view id);
Node* GeneratePerfabFromRes(const std::string& path, NodeArg parent, Vec3 position = Vec3(0), Vec3 scale = Vec3(1));

std::string GZipCompressString(std::string_view text);
std::string GZipDecompressString(std::string_view text);

}  // namespace KeltoHelper
}  // namespace velkars
