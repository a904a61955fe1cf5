/*
 * Simulates particles by age alone: each keeps the values it was born with, and Draw works out its
 * place, turn, size and colour from them. Each frame goes through Advance, which ages the
 * particles, drops the expired ones and then lets EmitBetween call Spawn for the births that fall
 * within the step. Emit goes to Spawn directly and works whether or not the emitter is playing.
 */
#include "engine/world/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderAttributes.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Time.h"

namespace velkars {
namespace {

// Keeps a duration of 0 from becoming an interval of 0, by which times are divided.
constexpr float kShortestRound = 0.01f;
// A float that counted a loop's time on would step ever coarser, and after some days stand still.
constexpr float kLongestEmittingTime = 3600;

using Emitter = ParticleEmitter;
const auto kEmitter = RegisterComponent<Emitter>("ParticleEmitter")
                          .Property("sprite", &Emitter::sprite)
                          .Property("blend", &Emitter::blend)
                          .Property("play-on-enable", &Emitter::playOnEnable)
                          .Property("loop", &Emitter::loop)
                          .Property("prewarm", &Emitter::prewarm)
                          .Property("unscaled-time", &Emitter::unscaledTime)
                          .Property("leave-behind", &Emitter::leaveBehind)
                          .Property("duration", &Emitter::duration)
                          .Property("delay", &Emitter::delay)
                          .Property("rate", &Emitter::rate)
                          .Property("burst", &Emitter::burst)
                          .Property("max-particles", &Emitter::maxParticles)
                          .Property("time-scale", &Emitter::timeScale)
                          .Property("area", &Emitter::area)
                          .Property("direction", &Emitter::direction)
                          .Property("spread", &Emitter::spread)
                          .Property("gravity", &Emitter::gravity)
                          .Property("drag", &Emitter::drag)
                          .Property("lifetime", &Emitter::lifetime)
                          .Property("speed", &Emitter::speed)
                          .Property("particle-size", &Emitter::particleSize)
                          .Property("angle", &Emitter::angle)
                          .Property("spin", &Emitter::spin)
                          .Property("align-to-motion", &Emitter::alignToMotion)
                          .Property("colors", &Emitter::colors)
                          .Property("sizes", &Emitter::sizes);

template <class Value>
Value OverLife(const std::vector<Value>& keys, float progress, Value fallback) {
  if (keys.size() < 2) return keys.empty() ? fallback : keys[0];
  // With three keys, a progress of 0.75 gives position 1.5, halfway between keys 1 and 2. At
  // progress 1 the key is held at the last but one, so the blend reaches the last key without
  // reading past it.
  const float position = Clamp01(progress) * (keys.size() - 1);
  const std::size_t key = std::min(static_cast<std::size_t>(position), keys.size() - 2);
  return Lerp(keys[key], keys[key + 1], position - key);
}

}  // namespace

void ParticleEmitter::OnEnable() {
  // A generator of its own, so that effects never change the numbers that the game draws.
  random_.Seed(InstanceId() + Time::Frame());
  // Must follow the seeding, since a prewarm draws random numbers at once.
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

void ParticleEmitter::OnFrame() { Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * timeScale); }

void ParticleEmitter::Play() {
  emitting_ = true;
  // Births start at time 0, so a negative start holds them back for the length of the delay.
  time_ = -delay;
  // Running through the delay and then one longest lifetime fills the effect as if it had long
  // been going. Particles from an earlier play grow older by the same amount.
  if (prewarm && loop) Advance(delay + lifetime.y);
}

void ParticleEmitter::Emit(int count) {
  for (int i = 0; i < std::min(count, maxParticles); ++i) Spawn(0);
}

void ParticleEmitter::Spawn(float age) {
  const auto between = [&](Vec2 range) { return Lerp(range.x, range.y, random_.Value()); };
  const float life = between(lifetime);
  // A birth that fell early in a long step may already have outlived its life, so it is never
  // added.
  if (Count() >= maxParticles || age >= life) return;
  const Vec3 place{random_.Value(), random_.Value(), random_.Value()};
  // The spread is centred on the direction: 90 with a spread of 60 gives headings from 60 to 120.
  const float heading = glm::radians(direction + between(Vec2(-spread, spread) / 2.0f));
  particles_.push_back({(place - 0.5f) * area, Vec3(std::cos(heading), std::sin(heading), 0) * between(speed),
                        GetNode()->Position(), age, life, between(particleSize), between(angle), between(spin)});
}

// Births fall on fixed instants of the emitter's time, so the frame rate does not change how an effect looks.
void ParticleEmitter::EmitBetween(float from, float to) {
  // A single run ends at its duration, even when the step goes beyond it.
  const float end = loop ? to : std::min(to, std::max(duration, kShortestRound));
  const auto each = [&](float interval, int count) {
    // Birth i falls at i * interval, and the range includes `from` but not `end`, so steps that
    // follow one another neither repeat nor miss one. At a rate of 10, a step from 0.25 to 0.45
    // gives births 3 and 4, aged 0.15 and 0.05 at its end. The 0 skips the delay, and the last
    // term limits a huge step to its latest `maxParticles` instants.
    const int first = std::max({0, CeilToInt(from / interval), CeilToInt(end / interval) - maxParticles});
    for (int i = first; i < CeilToInt(end / interval); ++i)
      for (int n = 0; n < std::min(count, maxParticles); ++n) Spawn(to - i * interval);
  };
  if (rate > 0) each(1 / rate, 1);
  // Without a loop, only instant 0 lies before the end, so the burst comes once.
  if (burst > 0) each(std::max(duration, kShortestRound), burst);
}

void ParticleEmitter::Advance(float seconds) {
  // Written this way round so that a NaN is turned away as well.
  if (!(seconds > 0)) return;
  // Ageing comes before the births because new particles already receive their age at the end of
  // the step. Dropping the expired first also makes room under `maxParticles`.
  for (Particle& particle : particles_) particle.age += seconds;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (!emitting_) return;
  EmitBetween(time_, time_ + seconds);
  time_ += seconds;
  if (!loop && time_ >= duration) emitting_ = false;
  // Taken back by whole rounds, or whole births where there are no bursts, the births keep their instants.
  if (loop && time_ >= kLongestEmittingTime) {
    const float round = std::max(duration, kShortestRound);
    // With bursts and a duration of 7, a time of 3601 becomes 3, as 514 whole rounds are removed.
    time_ = static_cast<float>(std::fmod(double{time_}, double{burst > 0 || rate <= 0 ? round : 1 / rate}));
  }
}

void ParticleEmitter::Draw(DrawList& list, const Mat4& toWorld, Paint paint, std::optional<Quat> facing) const {
  Vec3 right(toWorld[0]), up(toWorld[1]);
  // Facing replaces the node's rotation of each picture but keeps its scale. The particles' places
  // still go through the node's matrix.
  if (facing) {
    right = *facing * Vec3(glm::length(right), 0, 0);
    up = *facing * Vec3(0, glm::length(up), 0);
  }
  const Rect uv = sprite ? sprite->Uv() : Rect{0, 0, 1, 1};
  const float tallness = sprite ? sprite->Size().y / sprite->Size().x : 1;

  static Geometry quads;
  quads.Clear();
  for (const Particle& particle : particles_) {
    const float age = particle.age;
    const float slowed = std::exp(-drag * age);
    // The distance covered under a speed that decays exponentially: with a drag of 2, one second
    // covers 0.43 times the starting velocity. Without drag the formula would be 0 / 0, so the age
    // is used. Gravity is added undamped.
    const float travel = drag > 0 ? (1 - slowed) / drag : age;
    Vec3 center(toWorld * Vec4(particle.origin + particle.velocity * travel + gravity * (age * age / 2), 1));
    // Cancels the node's movement since the birth: if it went from x = 2 to x = 5, the particle is
    // moved back by 3. Rotation and scale of the node still affect it.
    if (leaveBehind) center += particle.emitterPosition - GetNode()->Position();

    float turn = glm::radians(particle.angle + particle.spin * age);
    if (alignToMotion) {
      const Vec3 velocity = particle.velocity * slowed + gravity * age;
      // Added to the particle's own angle, so at angle 0 the picture's right side points along the
      // motion.
      turn += std::atan2(velocity.y, velocity.x);
    }
    const float size = particle.size * OverLife(sizes, age / particle.lifetime, 1.0f);
    const Vec3 x = (right * std::cos(turn) + up * std::sin(turn)) * size;
    // The size is the picture's width, and the height follows the sprite's proportions: one twice
    // as wide as tall gets half.
    const Vec3 y = (up * std::cos(turn) - right * std::sin(turn)) * size * tallness;
    const Color32 color = OverLife(colors, age / particle.lifetime, Color::White());
    const auto corner = [&](float u, float v) {
      return Vertex{center + x * (u - 0.5f) + y * (v - 0.5f), uv.Min() + uv.Size() * Vec2(u, v), color};
    };
    quads.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
  }
  paint.texture = sprite ? sprite->texture.get() : nullptr;
  paint.blend = blend;
  list.Add(quads, Mat4(1), paint);
}

}  // namespace velkars
