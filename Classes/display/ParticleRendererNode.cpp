/*
 * Turns live particles into textured quads and draws them with additive light. A spawn event looks
 * up its effect by name and starts it at a flipped position. From then on each update steps the
 * system and rebuilds quads_, and draw maps those quads to the world and hands them to the
 * renderer. The particle system keeps y downwards and the quads y upwards, so flipY stands at both
 * crossings.
 */
#include "display/ParticleRendererNode.h"

#include "Game.h"
#include "NolvAssert.h"
#include "core/events/EffectMessages.h"

namespace verdalune::display {
namespace {

using engine::Vec2;

constexpr std::size_t kMaxParticles = 2000;

/// Converts either way between the screen and the particle system, whose y runs downwards.
Vec2 flipY(Vec2 point)
{
    return {point.x, Game::kDesignHeight - point.y};
}

} // namespace

ParticleRendererNode::ParticleRendererNode() : library_("particles/data.xml"), particles_(kMaxParticles)
{
    engine::pictures::loadSheet("particles.plist");
    scheduleUpdate();
    addListener<core::events::effecte_messages::SpawnParicleSystemEvent>(
        [this](const auto& event) { addEffectAndDesctorAfterTime(event.effectName, event.position, event.lifetime); });
}

void ParticleRendererNode::addEffectAndDesctorAfterTime(const std::string& name, Vec2 position, float /*seconds*/)
{
    if (const engine::ParticleEffect* effect = library_.find(name))
        particles_.start(*effect, flipY(position));
    else
        nolv_assert("invalid particle effect name ");
}

std::optional<ParticleRendererNode::Quad> ParticleRendererNode::quadOf(const engine::ParticleSprite& particle,
                                                                       const engine::Picture& frame)
{
    // The cast cuts off the fraction, so an alpha of 0.003 gives 0.765 and then 0, and the
    // particle is dropped along with those scaled to nothing.
    const auto alpha = static_cast<std::uint8_t>(particle.alpha * 255);
    if (alpha == 0 || particle.scaleX == 0 || particle.scaleY == 0)
        return std::nullopt;

    // Turning y over also reverses the sense of rotation, hence the minus sign.
    const float angle = -engine::toRadians(particle.rotation);
    const Vec2 centre = flipY(particle.position);
    const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * (frame.size.width * particle.scaleX / 2);
    const Vec2 up = Vec2(-std::sin(angle), std::cos(angle)) * (frame.size.height * particle.scaleY / 2);
    return Quad{&frame,
                {centre - right - up, centre + right - up, centre + right + up, centre - right + up},
                particle.color.withAlpha(alpha)};
}

void ParticleRendererNode::update(float /*dt*/)
{
    particles_.step();
    quads_.clear();
    particles_.draw([this](const engine::ParticleSprite& particle) {
        const engine::Picture* frame = engine::pictures::frame(std::string{particle.image});
        if (const std::optional<Quad> quad = frame ? quadOf(particle, *frame) : std::nullopt)
            quads_.push_back(*quad);
    });
}

void ParticleRendererNode::draw(engine::Renderer& renderer, const engine::DrawState& state)
{
    // Each quad is copied, because its corners are moved into world space here and quads_ may be
    // drawn again before the next update.
    for (Quad quad : quads_) {
        for (Vec2& corner : quad.corners)
            corner = state.toWorld.apply(corner);
        const engine::Rect& uv = quad.frame->uv;
        const engine::Rect upsideDown{uv.x, uv.maxY(), uv.width, -uv.height};
        renderer.drawQuad(*quad.frame->texture, quad.corners, upsideDown, {quad.color, engine::Blend::ADDITIVE});
    }
}

} // namespace verdalune::display
