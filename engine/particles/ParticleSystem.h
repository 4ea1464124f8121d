#pragma once

#include "engine/base/Geometry.h"
#include "engine/particles/ParticleLibrary.h"

#include <functional>
#include <random>
#include <string_view>

namespace engine {

/// One particle as it is to be drawn.
struct ParticleSprite
{
    std::string_view image;
    Vec2 position;      ///< Of the image's centre, y downwards.
    float rotation = 0; ///< Degrees, clockwise.
    float scaleX = 1;
    float scaleY = 1;
    Color color;
    float alpha = 1;
};

/// Simulates running particle effects in fixed steps of a sixtieth of a second, and leaves the drawing to its owner.
class ParticleSystem
{
public:
    /// Particles that would be born beyond the capacity are skipped.
    explicit ParticleSystem(std::size_t capacity) : capacity_(capacity) {}

    /// The position has y downwards. The effect's library must outlive the system.
    void start(const ParticleEffect& effect, Vec2 position);

    void step();

    /// Reports every living particle, oldest first.
    void draw(const std::function<void(const ParticleSprite&)>& drawSprite) const;

private:
    struct Source
    {
        const ParticleEmitter* emitter = nullptr;
        Vec2 position;
        float phase = 0; ///< Where in its range of directions it starts.
        float age = 0;
        int born = 0;
    };

    struct Particle
    {
        const ParticleEmitter* emitter = nullptr;
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float rotation = 0;
        float spin = 0;
        float size = 0;
        Color color;
    };

    void emitDue(Source& source);
    Particle bear(const Source& source);
    float pick(ParticleEmitter::Range range);

    std::size_t capacity_;
    std::vector<Source> sources_;
    std::vector<Particle> particles_;
    std::minstd_rand dice_; ///< Its own, so that an effect never changes the game's random numbers.
};

} // namespace engine
