/*
 * Each emitter of a started effect becomes a source, which releases its particles over time and is
 * dropped when all are due. `step()` lets the sources give birth, then ages and moves every
 * particle, and removes the expired; `draw()` works out size, tint and opacity from a particle's
 * age without changing anything. Sources and particles point into the library's emitters.
 */
#include "engine/particles/ParticleSystem.h"

namespace engine {
namespace {

constexpr float kStep = 1.f / 60;
constexpr float kGoldenRatio = 0.618034f; // Its multiples spread evenly, so that a burst never looks lopsided.

/// Reads values that are spread evenly over a life, at `progress` from 0 to 1.
float overLife(const std::vector<float>& values, float progress)
{
    // For the values 1 1 0 at progress 0.75 the position is 1.5, halfway between the second and
    // third, giving 0.5. The `min` below keeps the last index in range, also for a list of one.
    const float position = progress * static_cast<float>(values.size() - 1);
    const auto before = static_cast<std::size_t>(position);
    return std::lerp(values[before], values[std::min(before + 1, values.size() - 1)], position - std::floor(position));
}

} // namespace

void ParticleSystem::start(const ParticleEffect& effect, Vec2 position)
{
    for (const ParticleEmitter& emitter : effect.emitters)
        sources_.push_back({&emitter, position, pick({0, 1})});
}

void ParticleSystem::step()
{
    // Births come first, so new particles already age and move in this step.
    for (Source& source : sources_)
        emitDue(source);
    std::erase_if(sources_, [](const Source& source) { return source.born >= source.emitter->count; });

    for (Particle& particle : particles_) {
        particle.age += kStep;
        particle.velocity.y += particle.emitter->gravity * kStep;
        // With a drag of 2 each step keeps 29/30 of the speed. The limit of 0 stops drags above 60
        // from reversing the motion.
        particle.velocity = particle.velocity * std::max(0.f, 1 - particle.emitter->drag * kStep);
        particle.position += particle.velocity * kStep;
        particle.rotation += particle.spin * kStep;
    }
    // Written as a negation so that a life that is not a number also ends. Survivors have a life
    // above 0, so `draw()` can divide by it.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.life); });
}

void ParticleSystem::draw(const std::function<void(const ParticleSprite&)>& drawSprite) const
{
    for (const Particle& particle : particles_) {
        const ParticleEmitter& emitter = *particle.emitter;
        const float progress = particle.age / particle.life;
        const float scale = particle.size * overLife(emitter.scale, progress);
        // Follows the current velocity, so an aligned particle turns as gravity bends its path.
        const float heading = emitter.aligned ? std::atan2(particle.velocity.y, particle.velocity.x) / toRadians(1) : 0;
        drawSprite({emitter.image, particle.position, particle.rotation + heading, scale, scale, particle.color,
                    std::clamp(overLife(emitter.alpha, progress), 0.f, 1.f)});
    }
}

void ParticleSystem::emitDue(Source& source)
{
    const ParticleEmitter& emitter = *source.emitter;
    source.age += kStep;
    const float elapsed = source.age - emitter.delay;
    if (elapsed < 0)
        return;

    // A duration of 0 fails the comparison and gives the full share, without a division by zero.
    const float share = elapsed < emitter.duration ? elapsed / emitter.duration : 1;
    // Rounded up, so that the first birth does not wait: 3 particles over 1 second have one due
    // after 0.1.
    const int due = static_cast<int>(std::ceil(share * static_cast<float>(emitter.count)));
    for (; source.born < due && particles_.size() < capacity_; ++source.born)
        particles_.push_back(bear(source));
    // Also counts births skipped for lack of room; they are not made up later, and the source
    // still finishes.
    source.born = due;
}

ParticleSystem::Particle ParticleSystem::bear(const Source& source)
{
    const ParticleEmitter& emitter = *source.emitter;
    // With a phase of 0.5, particle 1 gets 1.118, cut to 0.118, which in a range of 0 to 360 is
    // about 42 degrees.
    const float spread = std::fmod(source.phase + kGoldenRatio * static_cast<float>(source.born), 1.f);
    const float angle = toRadians(std::lerp(emitter.direction.low, emitter.direction.high, spread));
    const Vec2 direction{std::cos(angle), std::sin(angle)};

    Particle particle;
    particle.emitter = &emitter;
    // The same direction serves offset and velocity, so particles fly straight away from the
    // centre, or from wherever `x` and `y` shift it.
    particle.position = source.position + direction * pick(emitter.radius);
    particle.position += Vec2{pick(emitter.x), pick(emitter.y)};
    particle.velocity = direction * pick(emitter.speed);
    particle.life = pick(emitter.life);
    particle.rotation = pick(emitter.rotation);
    particle.spin = pick(emitter.spin);
    particle.size = pick(emitter.size);
    particle.color = emitter.colors[dice_() % emitter.colors.size()];
    return particle;
}

float ParticleSystem::pick(ParticleEmitter::Range range)
{
    // Interpolating also allows a range whose low end is the greater, which the distribution
    // itself would not.
    return std::lerp(range.low, range.high, std::uniform_real_distribution<float>{}(dice_));
}

} // namespace engine
