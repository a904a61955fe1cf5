/*
 * Strews small props over the scout grid and bakes them into one coloured mesh. It marks the
 * surroundings of the listed points as taken, then draws places and props from a seeded generator
 * and copies each prop's parts into a shared geometry at the terrain's height. The same seed,
 * skin, ground and list repeat the same scenery, because the random numbers are drawn in a fixed
 * order. The node and the terrain must be in place before the build, since heights are sampled
 * once.
 */
#include "scout/map/ScoutScenery.h"

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/render/Geometry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/world/Terrain.h"
#include "scout/map/ScoutFog.h"

namespace velkars {
namespace {

enum class Shape { Cube, Sphere, Cylinder };

struct Part {
  Shape shape;
  Vec3 offset;  // From the prop's foot, in units of its size.
  // Applied to the part before its offset, so a part can be stretched without moving its centre.
  Vec3 scale;
  const char* colour;
};

struct Prop {
  std::vector<Part> parts;
  float least, most;  // Size.
  // Its share among the props of the same skin: in the desert the weights 5, 3 and 1 make the
  // second prop come up 3 times in 9.
  int weight;
};

const MeshPtr& MeshOf(Shape shape) {
  return shape == Shape::Cube ? Meshes::Cube() : shape == Shape::Sphere ? Meshes::Sphere() : Meshes::Cylinder();
}

// What each skin's ground holds.
std::vector<Prop> PropsOf(const std::string& skin) {
  // A pattern for shape, offset and scale. Its null colour must not reach Build, which parses the
  // colour as hex, so each use below names its own.
  const Part rock{Shape::Sphere, {0, 0.2f, 0}, {1, 0.55f, 0.8f}, nullptr};
  if (skin == "desert") {
    return {{{{rock.shape, rock.offset, rock.scale, "#B08A5A"}}, 0.4f, 1.1f, 5},
            {{{Shape::Cylinder, {0, 0.5f, 0}, {0.22f, 1, 0.22f}, "#5E8A4A"},
              {Shape::Cylinder, {0.18f, 0.55f, 0}, {0.12f, 0.4f, 0.12f}, "#6E9A52"}},
             0.6f,
             1.1f,
             3},
            {{{Shape::Cube, {0, 0.12f, 0}, {1.2f, 0.24f, 0.3f}, "#D8C8A0"}}, 0.6f, 1.4f, 1}};
  }
  if (skin == "snow") {
    return {{{{Shape::Cylinder, {0, 0.2f, 0}, {0.12f, 0.4f, 0.12f}, "#4A3A2E"},
              {Shape::Sphere, {0, 0.75f, 0}, {0.55f, 1.0f, 0.55f}, "#3E5A4E"},
              {Shape::Sphere, {0, 1.1f, 0}, {0.3f, 0.4f, 0.3f}, "#F2F6FA"}},
             0.8f,
             1.6f,
             5},
            {{{rock.shape, rock.offset, rock.scale, "#CFE0EE"}}, 0.4f, 1.2f, 3}};
  }
  if (skin == "volcano") {
    return {{{{rock.shape, rock.offset, rock.scale, "#2E2A2A"}}, 0.5f, 1.4f, 5},
            {{{Shape::Sphere, {0, 0.1f, 0}, {0.6f, 0.25f, 0.6f}, "#3A3030"},
              {Shape::Sphere, {0, 0.18f, 0}, {0.3f, 0.15f, 0.3f}, "#FF6A2A"}},
             0.6f,
             1.2f,
             2},
            {{{Shape::Cylinder, {0, 0.5f, 0}, {0.1f, 1, 0.1f}, "#3A3030"},
              {Shape::Cube, {0.15f, 0.8f, 0}, {0.35f, 0.06f, 0.06f}, "#3A3030"}},
             0.7f,
             1.3f,
             2}};
  }
  // The waste land: shrubs, lone trees, rocks and the walls of old farms.
  return {{{{Shape::Sphere, {0, 0.25f, 0}, {0.9f, 0.6f, 0.9f}, "#6B7A3A"}}, 0.4f, 0.9f, 4},
          {{{Shape::Cylinder, {0, 0.4f, 0}, {0.12f, 0.8f, 0.12f}, "#5A4632"},
            {Shape::Sphere, {0, 1.0f, 0}, {0.8f, 0.7f, 0.8f}, "#7A8A48"}},
           0.8f,
           1.5f,
           4},
          {{{rock.shape, rock.offset, rock.scale, "#7E7568"}}, 0.4f, 1.0f, 3},
          {{{Shape::Cube, {0, 0.3f, 0}, {1.4f, 0.6f, 0.2f}, "#8A7E6E"},
            {Shape::Cube, {0.6f, 0.25f, 0.5f}, {0.2f, 0.5f, 1.0f}, "#7A6E60"}},
           0.8f,
           1.4f,
           1}};
}

// Only the registration done by the initialiser matters; the constant itself is not read here.
const auto kScenery = RegisterComponent<ScoutScenery>("ScoutScenery");

}  // namespace

void ScoutScenery::Build(const std::string& skin, const Terrain& ground, float origin,
                         const std::vector<std::string>& keepClear, unsigned seed) {
  // One flag per grid point at column * 100 + row. The literals 99 and 100 below rely on a grid
  // size of at least 100.
  std::vector<bool> clear(ScoutFog::kGridSize * ScoutFog::kGridSize, false);
  for (const std::string& key : keepClear) {
    int column = 0;
    int row = 0;
    if (!ScoutFog::ParseKey(key, column, row)) continue;
    // Clears a block of 7 by 7 points, cut off at the map's edge: key 2:50 takes columns 0 to 5
    // and rows 47 to 53.
    for (int x = std::max(0, column - 3); x <= std::min(99, column + 3); ++x) {
      for (int y = std::max(0, row - 3); y <= std::min(99, row + 3); ++y) clear[x * 100 + y] = true;
    }
  }
  const std::vector<Prop> props = PropsOf(skin);
  int total = 0;
  for (const Prop& prop : props) total += prop.weight;
  auto geometry = std::make_shared<Geometry>();
  Random random(seed * 2654435761u + 17);
  props_ = 0;
  const Vec3 base = GetNode()->Position();
  // The limit on attempts ends the loop even if so much is kept clear that 700 props never find
  // room.
  for (int attempt = 0; attempt < 2000 && props_ < 700; ++attempt) {
    const float x = random.Range(0.0f, 99.0f);
    const float z = random.Range(0.0f, 99.0f);
    const int pick = random.Range(0, total);
    const float size = random.Range(0.0f, 1.0f);
    const float turn = random.Range(0.0f, 6.2831853f);
    // Tested after all five draws, so a rejected place uses up as many random numbers as an
    // accepted one and the later attempts don't shift when the list changes.
    if (clear[static_cast<int>(std::lround(x)) * 100 + static_cast<int>(std::lround(z))]) continue;
    int at = 0;
    // Stands if the pick falls below none of the running totals.
    const Prop* chosen = &props.front();
    for (const Prop& prop : props) {
      // With weights 5, 3 and 1 the running totals are 5, 8 and 9, so a pick of 6 passes the first
      // prop and takes the second.
      if (pick < (at += prop.weight)) {
        chosen = &prop;
        break;
      }
    }
    const Vec3 foot{origin + x, 0, origin + z};
    // Sampled with the node's position added, then brought back to heights relative to the node,
    // as the vertices are.
    const float height = ground.SampleHeight(foot + base) - base.y;
    // Sizes 0.4 to 1.1 with a draw of 0.5 give 0.75, and 0.4125 after the common factor.
    const float scale = (chosen->least + (chosen->most - chosen->least) * size) * 0.55f;
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    for (const Part& part : chosen->parts) {
      const Color32 colour(Color::Hex(part.colour));
      const Geometry& shape = *MeshOf(part.shape);
      // The part's own indices count from 0, so they are shifted by the vertices already in the
      // mesh.
      const auto first = static_cast<std::uint32_t>(geometry->vertices.size());
      for (Vertex vertex : shape.vertices) {
        // Scale and offset come before the turn, so that the prop turns about its foot as a whole
        // and its parts stay together.
        Vec3 p = (vertex.position * part.scale + part.offset) * scale;
        p = {p.x * c - p.z * s, p.y, p.x * s + p.z * c};
        vertex.position = p + Vec3(foot.x, height, foot.z);
        vertex.color = colour;
        geometry->vertices.push_back(vertex);
      }
      for (const std::uint32_t index : shape.indices) geometry->indices.push_back(first + index);
    }
    ++props_;
  }
  mesh = std::move(geometry);
}

}  // namespace velkars
