#pragma once

#include "core/events/EventListener.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace verdalune::display {

/// Plays a particle effect for every `SpawnParicleSystemEvent`. It lies above the map in screen coordinates, steps the
/// effects once a frame and adds all their light to the picture in one batch.
class ParticleRendererNode : public engine::Node, private core::events::EventListener
{
public:
    struct Quad
    {
        const engine::Picture* frame = nullptr;
        engine::Renderer::Corners corners;
        engine::Color color;
    };

    ParticleRendererNode();

    /// The seconds do not limit the effect; it lives as long as its definition says.
    void addEffectAndDesctorAfterTime(const std::string& name, engine::Vec2 position, float seconds);

    /// Where a particle is drawn, with y upwards; nothing when it cannot be seen.
    static std::optional<Quad> quadOf(const engine::ParticleSprite& particle, const engine::Picture& frame);

protected:
    void update(float dt) override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    engine::ParticleLibrary library_;
    engine::ParticleSystem particles_;
    std::vector<Quad> quads_;
};

} // namespace verdalune::display
