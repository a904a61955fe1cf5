/*
 * Builds ready-made tweens for nodes, and one for typed text. The node factories at the end pair a
 * channel with a builder: Whole and Axis hand a getter and a setter to Tween::To, while the other
 * builders go through Along. Along asks a plan, once the start value is known, for a function from
 * progress to value, and writes its answers to the node. Lists of points are worked out in the
 * plan, so a step only looks them up.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/scene/Tween.h"

namespace velkars {
namespace {

// A vector of a node that can be read and written.
template <class Vector>
struct Channel {
  Vector (Node::*get)() const;
  void (Node::*set)(Vector);
};

constexpr Channel<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Channel<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Channel<Vec3> kEuler{&Node::Euler, &Node::SetEuler};
constexpr Channel<Vec3> kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Channel<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Channel<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};

template <class Vector>
Tween Whole(NodeArg target, Channel<Vector> channel, Vector to, float seconds) {
  Node* node = &*target;
  return Tween::To(node, std::bind_front(channel.get, node), std::bind_front(channel.set, node), to, seconds);
}

template <class Vector>
Tween Axis(NodeArg target, Channel<Vector> channel, int axis, float to, float seconds) {
  Node* node = &*target;
  const auto set = [=](float value) {
    // Reads the vector afresh at each step and changes one axis, so tweens of x and y on one
    // channel can run side by side without undoing each other.
    Vector vector = (node->*channel.get)();
    vector[axis] = value;
    (node->*channel.set)(vector);
  };
  return Tween::To(node, [=] { return (node->*channel.get)()[axis]; }, set, to, seconds);
}

// `plan` gets the start value and answers the value for each progress.
template <class Plan>
Tween Along(NodeArg target, Channel<Vec3> channel, float seconds, Plan plan) {
  Node* node = &*target;
  return Tween::Custom(node, seconds, [=](Tween::Options options) -> Tween::Apply {
    // The plan runs when Custom calls the outer lambda, so the start is the node's value at that
    // moment. With `from` the progress is mirrored: at 0.25 the plan is asked for 0.75, and the
    // node travels from the target back.
    return [=, valueAt = plan((node->*channel.get)(), options)](float progress) {
      (node->*channel.set)(valueAt(options.from ? 1 - progress : progress));
    };
  });
}

Tween Turn(NodeArg node, Channel<Vec3> channel, Vec3 degrees, float seconds, RotateMode mode) {
  return Along(node, channel, seconds, [=](Vec3 start, Tween::Options options) {
    const bool adds = mode == RotateMode::Add || options.relative;
    Vec3 change = adds ? degrees : degrees - start;
    if (mode == RotateMode::Shortest && !adds) {
      // Brings each axis into -180 to 180, the short way round. From 350 to 10 the difference is
      // -340, which becomes 20, so the turn ends at 370.
      for (int axis = 0; axis < 3; ++axis) change[axis] = std::remainder(change[axis], 360.0f);
    }
    return [=](float progress) { return start + change * progress; };
  });
}

Tween Hop(NodeArg node, Channel<Vec3> channel, Vec3 to, float height, int jumps, float seconds) {
  const auto plan = [=](Vec3 start, Tween::Options options) {
    return [=](float progress) {
      // Progress within the current hop; a count below 1 is taken as 1. The height is 0 at both
      // ends of a hop and full in its middle: with 2 jumps, progress 0.25 gives phase 0.5 and 4 *
      // 0.5 * 0.5 = 1.
      const float phase = glm::fract(progress * static_cast<float>(std::max(jumps, 1)));
      return Lerp(start, options.relative ? start + to : to, progress) + Vec3(0, 4 * height * phase * (1 - phase), 0);
    };
  };
  return Along(node, channel, seconds, plan).Ease(Ease::Linear);
}

// The point at a fraction of the way through a list whose points are equally far apart in time.
Vec3 Between(const std::vector<Vec3>& points, float progress) {
  // Five points and progress 0.6 give place 2.4, which is 0.4 of the way from the third point to
  // the fourth. At progress 1 there is no next point. The list must not be empty, or the size
  // minus one would wrap around.
  const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  return index + 1 < points.size() ? Lerp(points[index], points[index + 1], glm::fract(place)) : points.back();
}

enum class Swing { Random, BackAndForth };

Tween Vibrate(NodeArg node, Channel<Vec3> channel, Vec3 strength, float seconds, int vibrato, Swing swing) {
  const auto plan = [=](Vec3 start, Tween::Options) {
    // `vibrato` counts swings per second: 10 over half a second makes 5. The upper bound limits
    // the list's size.
    const int turns = Clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, 10'000);
    std::vector<Vec3> points{start};
    for (int turn = 0; turn < turns; ++turn) {
      // Swings alternate in sign and fade evenly: with 5 turns the factors are 1, -0.8, 0.6, -0.4
      // and 0.2.
      Vec3 offset = strength * (1 - static_cast<float>(turn) / static_cast<float>(turns)) * (turn % 2 ? -1.0f : 1.0f);
      if (swing == Swing::Random) {
        offset.x *= Random::Shared().Range(0.5f, 1.0f);
        // The extra sign makes the shake visit all four diagonals instead of one line: with
        // positive strength x and y go (+, +), (-, -), (+, -), (-, +).
        offset.y *= Random::Shared().Range(0.5f, 1.0f) * (turn % 4 < 2 ? 1.0f : -1.0f);
      }
      points.push_back(start + offset);
    }
    // The start is both the first and the last point, so the node ends where it began.
    points.push_back(start);
    return std::bind_front(Between, points);
  };
  return Along(node, channel, seconds, plan).Ease(Ease::Linear);
}

// A spline through the points, as short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
  constexpr int kPieces = 16;
  const int last = static_cast<int>(points.size()) - 1;
  std::vector<Vec3> smooth;
  for (int i = 0; i < last; ++i) {
    // A Catmull-Rom span from b to c needs a neighbour on either side; at the ends of the list the
    // end point is repeated.
    const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
    for (int piece = 0; piece < kPieces; ++piece) {
      const float t = static_cast<float>(piece) / kPieces;
      smooth.push_back(b +
                       0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  // Each span gives its first point but not its last, so 3 points become 2 * 16 + 1 = 33. A single
  // point comes back alone.
  smooth.push_back(points.back());
  return smooth;
}

Tween Follow(NodeArg node, Channel<Vec3> channel, std::vector<Vec3> waypoints, float seconds, PathType type) {
  return Along(node, channel, seconds, [=](Vec3 start, Tween::Options options) {
    std::vector<Vec3> points{start};
    // Relative waypoints are all measured from the start, not each from the one before.
    for (Vec3 point : waypoints) points.push_back(options.relative ? start + point : point);
    if (type == PathType::Curved) points = Smoothed(points);
    // The length of the path up to each point, so that progress means distance travelled, however
    // the waypoints are spaced.
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < points.size(); ++i)
      distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
    return [=](float progress) {
      const float distance = Clamp01(progress) * distances.back();
      // The first point beyond the distance. With distances 0, 3 and 7, progress 0.5 is 3.5, which
      // lies 0.125 of the way from the second point to the third. Points that coincide are
      // skipped, so the divisor below is never zero. At the path's end, or without waypoints,
      // nothing is beyond.
      const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
      if (next == points.size()) return points.back();
      return Lerp(points[next - 1], points[next],
                  (distance - distances[next - 1]) / (distances[next] - distances[next - 1]));
    };
  });
}

// The name of the markup tag that `text` starts with, or nothing.
std::string_view TagAt(std::string_view text) {
  if (!text.starts_with('<') || text.find('>') == text.npos) return {};
  text.remove_prefix(text.starts_with("</") ? 2 : 1);
  const std::string_view name = text.substr(0, text.find_first_of("=>"));
  // Other names in angle brackets are no tags here, so they count as visible characters.
  return name == "color" || name == "size" || name == "b" || name == "i" ? name : std::string_view();
}

struct TypedText {
  std::string text;
  int characters = 0;
};

TypedText FirstCharacters(std::string_view text, int limit) {
  std::vector<std::string_view> open;
  TypedText typed;
  std::size_t end = 0;
  // Tags pass without being counted. For a bold "Hi" cut at 1, the loop stops right after the H,
  // and the bold tag is closed below.
  while (end < text.size() && typed.characters < limit) {
    const std::string_view tag = TagAt(text.substr(end));
    if (tag.empty()) {
      Utf8::Next(text, end);
      ++typed.characters;
      continue;
    }
    if (text[end + 1] != '/') {
      open.push_back(tag);
    } else if (!open.empty()) {
      open.pop_back();
    }
    end = text.find('>', end) + 1;
  }
  typed.text = text.substr(0, end);
  for (; !open.empty(); open.pop_back()) typed.text += fmt::format("</{}>", open.back());
  return typed;
}

}  // namespace

Tween Tween::Move(NodeArg node, Vec3 to, float seconds) { return Whole(node, kPosition, to, seconds); }
Tween Tween::MoveX(NodeArg node, float to, float seconds) { return Axis(node, kPosition, 0, to, seconds); }
Tween Tween::MoveY(NodeArg node, float to, float seconds) { return Axis(node, kPosition, 1, to, seconds); }
Tween Tween::MoveZ(NodeArg node, float to, float seconds) { return Axis(node, kPosition, 2, to, seconds); }
Tween Tween::LocalMove(NodeArg node, Vec3 to, float seconds) { return Whole(node, kLocalPosition, to, seconds); }
Tween Tween::LocalMoveX(NodeArg node, float to, float seconds) { return Axis(node, kLocalPosition, 0, to, seconds); }
Tween Tween::LocalMoveY(NodeArg node, float to, float seconds) { return Axis(node, kLocalPosition, 1, to, seconds); }
Tween Tween::LocalMoveZ(NodeArg node, float to, float seconds) { return Axis(node, kLocalPosition, 2, to, seconds); }
Tween Tween::AnchorPos(NodeArg node, Vec2 to, float seconds) { return Whole(node, kAnchoredPosition, to, seconds); }
Tween Tween::AnchorPosX(NodeArg node, float to, float seconds) { return Axis(node, kAnchoredPosition, 0, to, seconds); }
Tween Tween::AnchorPosY(NodeArg node, float to, float seconds) { return Axis(node, kAnchoredPosition, 1, to, seconds); }
Tween Tween::SizeDelta(NodeArg node, Vec2 to, float seconds) { return Whole(node, kSizeDelta, to, seconds); }
Tween Tween::Scale(NodeArg node, Vec3 to, float seconds) { return Whole(node, kScale, to, seconds); }
Tween Tween::Scale(NodeArg node, float to, float seconds) { return Whole(node, kScale, Vec3(to), seconds); }
Tween Tween::ScaleX(NodeArg node, float to, float seconds) { return Axis(node, kScale, 0, to, seconds); }
Tween Tween::ScaleY(NodeArg node, float to, float seconds) { return Axis(node, kScale, 1, to, seconds); }
Tween Tween::Rotate(NodeArg node, Vec3 degrees, float seconds, RotateMode mode) {
  return Turn(node, kEuler, degrees, seconds, mode);
}
Tween Tween::LocalRotate(NodeArg node, Vec3 degrees, float seconds, RotateMode mode) {
  return Turn(node, kLocalEuler, degrees, seconds, mode);
}
Tween Tween::Jump(NodeArg node, Vec3 to, float height, int jumps, float seconds) {
  return Hop(node, kPosition, to, height, jumps, seconds);
}
Tween Tween::LocalJump(NodeArg node, Vec3 to, float height, int jumps, float seconds) {
  return Hop(node, kLocalPosition, to, height, jumps, seconds);
}
Tween Tween::Shake(NodeArg node, float seconds, Vec3 strength, int vibrato) {
  return Vibrate(node, kLocalPosition, strength, seconds, vibrato, Swing::Random);
}
Tween Tween::ShakeRotation(NodeArg node, float seconds, Vec3 strength, int vibrato) {
  return Vibrate(node, kLocalEuler, strength, seconds, vibrato, Swing::Random);
}
Tween Tween::PunchScale(NodeArg node, Vec3 punch, float seconds, int vibrato) {
  return Vibrate(node, kScale, punch, seconds, vibrato, Swing::BackAndForth);
}
// The node's own position when the tween starts is the first point, so `points` holds only the
// places to go to.
Tween Tween::Path(NodeArg node, std::vector<Vec3> points, float seconds, PathType type) {
  return Follow(node, kPosition, std::move(points), seconds, type);
}
Tween Tween::LocalPath(NodeArg node, std::vector<Vec3> points, float seconds, PathType type) {
  return Follow(node, kLocalPosition, std::move(points), seconds, type);
}

Tween Tween::TypeText(const Object* owner, std::string text, float seconds,
                      std::function<void(const std::string&)> set) {
  const int length = FirstCharacters(text, std::numeric_limits<int>::max()).characters;
  // The text itself is set at the full count, so that tags after the last character, which a cut
  // leaves out, are kept.
  return Value(owner, 0, length, seconds,
               [=](int count) { set(count >= length ? text : FirstCharacters(text, count).text); });
}

}  // namespace velkars
