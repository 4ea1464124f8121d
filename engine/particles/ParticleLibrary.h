#pragma once

#include "engine/base/Color.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

/// One stream of like particles. See `ParticleLibrary` for what the members mean.
struct ParticleEmitter
{
    /// Each particle draws its own number from a range.
    struct Range
    {
        float low = 0;
        float high = 0;
    };

    std::string image;
    int count = 1;
    float delay = 0;
    float duration = 0;
    float gravity = 0;
    float drag = 0;
    bool aligned = false;
    Range life{1, 1};
    Range x;
    Range y;
    Range direction{0, 360};
    Range radius;
    Range speed;
    Range rotation;
    Range spin;
    Range size{1, 1};
    std::vector<float> scale{1};
    std::vector<float> alpha{1};
    std::vector<Color> colors{colors::kWhite};
};

struct ParticleEffect
{
    std::vector<ParticleEmitter> emitters;
};

/// The particle effects of one XML file, by name:
///
///     <effects>
///       <effect name="Sparks">
///         <emitter image="star.png" count="30" life="0.5..1" speed="100..300" alpha="1 1 0" colors="ffd040"/>
///       </effect>
///     </effects>
///
/// Units are seconds, design units with y downwards, and degrees clockwise from the right. Only `image` is required.
///
/// - `count` particles are born, evenly over `duration` (0: all at once), starting `delay` after the effect does.
/// - `gravity` pulls them down, and `drag` slows them: with 2, their speed halves in about a third of a second.
/// - `aligned="true"` adds the direction of travel to their rotation.
/// - Ranges, "a" or "a..b", from which each particle draws: `life`; `x` and `y`, its offset from the effect;
///   `direction`, in which it starts `radius` further out and moves at `speed`; `rotation`; `spin`; `size`.
/// - `colors` lists "rrggbb" tints, of which each particle draws one.
/// - `scale` (times `size`) and `alpha` list values spread evenly over a particle's life.
class ParticleLibrary
{
public:
    /// A missing or corrupt file logs its path and gives an empty library.
    explicit ParticleLibrary(const std::string& path);

    /// Null for an unknown name.
    const ParticleEffect* find(const std::string& name) const;

private:
    std::map<std::string, ParticleEffect> effects_;
};

} // namespace engine
