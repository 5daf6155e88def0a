/*
 * Simulates and draws the particles of one emitter. Each update ages and moves the living
 * particles, drops the expired ones and then emits new ones through makeParticle, which draws
 * their values from the config's ranges. A particle keeps its birthplace apart from its offset,
 * and draw joins the two, so that the emitter can move without dragging along particles that are
 * not tied to it. Once emission has stopped, the node can remove itself when the last particle is
 * gone.
 */
#include "stage/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "stage/app/Director.h"
#include "stage/base/Files.h"
#include "stage/render/Renderer.h"
#include "stage/render/Texture.h"
#include "stage/render/TextureCache.h"

namespace stage {
namespace {

// Spreads evenly around the mean: a mean of 10 with a variance of 3 gives values from 7 to 13. The
// generator is shared by all emitters and has its default seed, so its sequence is the same in
// every run.
float pick(ParticleConfig::Range range) {
    // Not the C library's generator, whose sequence belongs to the game.
    static std::minstd_rand generator;
    return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

Vec2 direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

// The picture lies beside the particle file, unless its name has a folder of its own.
std::string picturePath(const std::string& particleFile, const std::string& picture) {
    if (picture.find('/') != std::string::npos) return picture;
    // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the folder is empty. With
    // "fx/fire.plist" and "a.png" the result is "fx/a.png".
    return particleFile.substr(0, particleFile.rfind('/') + 1) + picture;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    // An unreadable file becomes empty bytes, which fail to parse, so one check covers both cases.
    auto config = ParticleConfig::parse(Files::read(file).value_or(""));
    if (!config) {
        Director::getInstance()->getTextureCache()->reportMissing(file);
        return nullptr;
    }
    Texture* texture = Texture::load(picturePath(file, config->textureFile));
    return texture ? autoreleased(new ParticleSystem(std::move(*config), texture)) : nullptr;
}

ParticleSystem::ParticleSystem(ParticleConfig config, Texture* texture)
    : m_config(std::move(config)), m_texture(texture) {
    // Reads the member, because the parameter has been moved from.
    setBlendMode(m_config.blend);
}

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles) move(particle, dt);
    // Runs after the move and before emission: expired particles make room for new ones, and none
    // is left whose progress has reached 1.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_active) emit(dt);
    // Comes last, since leaving the parent may release the last reference to this node.
    if (m_removesItself && !m_active && m_particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    // At the pace that keeps the full number alive.
    const auto most = static_cast<float>(m_config.maxParticles);
    // With 100 particles that live 2 seconds, 50 are due per second, or 5 in a step of 0.1. The
    // fraction carries over to the next update. The lower bound on the life keeps the division
    // away from zero.
    m_due += dt * most / std::max(m_config.life.mean, Director::kFrameTime);
    // Only free places count, so a full system builds up no backlog that would burst out later.
    m_due = std::min(m_due, most - static_cast<float>(m_particles.size()));
    if (m_due >= 1) {
        const Vec2 birthplace = getTransformToParticleSpace().map({});
        for (; m_due >= 1; --m_due) m_particles.emplace_back(makeParticle()).birthplace = birthplace;
    }
    m_elapsed += dt;
    // Checked after emitting, so even a duration of 0 emits in its first update.
    if (m_config.duration >= 0 && m_elapsed > m_config.duration) stopSystem();
}

ParticleSystem::Particle ParticleSystem::makeParticle() {
    const auto pickSpan = [](ParticleConfig::Range start, ParticleConfig::Range end) {
        const float first = std::max(pick(start), 0.0f);
        // A negative mean for the end makes the value constant at whatever the start drew; this
        // holds for sizes and radii alike.
        return Span{first, end.mean < 0 ? first : std::max(pick(end), 0.0f)};
    };

    Particle particle;
    // Never zero, because move and draw divide the age by it.
    particle.life = std::max(pick(m_config.life), Director::kFrameTime);
    particle.angle = pick(m_config.angle);
    particle.size = pickSpan(m_config.startSize, m_config.endSize);
    particle.spin = {pick(m_config.startSpin), pick(m_config.endSpin)};
    for (size_t i = 0; i < particle.color.size(); ++i) {
        particle.color[i] = {std::clamp(pick(m_config.startColor[i]), 0.0f, 1.0f),
                             std::clamp(pick(m_config.endColor[i]), 0.0f, 1.0f)};
    }
    if (m_config.circles) {
        particle.radius = pickSpan(m_config.startRadius, m_config.endRadius);
        particle.degreesPerSecond = pick(m_config.degreesPerSecond);
        particle.offset = direction(particle.angle) * particle.radius.start;
    } else {
        particle.offset = {pick({0, m_config.sourceVariance.x}), pick({0, m_config.sourceVariance.y})};
        particle.velocity = direction(particle.angle) * pick(m_config.speed);
        particle.radialAcceleration = pick(m_config.radialAcceleration);
        particle.tangentialAcceleration = pick(m_config.tangentialAcceleration);
    }
    return particle;
}

void ParticleSystem::move(Particle& particle, float dt) const {
    particle.age += dt;
    if (m_config.circles) {
        particle.angle += particle.degreesPerSecond * dt;
        // Computed afresh from angle and radius, not added up: from radius 100 to 0, a particle is
        // 50 away at half its life.
        particle.offset = direction(particle.angle) * particle.radius.at(particle.age / particle.life);
        return;
    }
    const Vec2 outward = particle.offset.normalized();
    // A quarter turn from outward: (1, 0) becomes (0, 1).
    const Vec2 sideways{-outward.y, outward.x};
    particle.velocity +=
        (m_config.gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration) * dt;
    particle.offset += particle.velocity * dt;
}

// Gives the map from the emitter to the space in which birthplaces are kept. Emission maps through
// it and draw maps back, so with the identity for Grouped the birthplace stays at the emitter's
// origin.
Transform ParticleSystem::getTransformToParticleSpace() const {
    if (m_positionType == PositionType::Free) return getNodeToWorldTransform();
    return m_positionType == PositionType::Relative ? getNodeToParentTransform() : Transform();
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    const Transform toParticleSpace = getTransformToParticleSpace();
    for (const Particle& particle : m_particles) {
        const float progress = particle.age / particle.life;
        const auto channel = [&](size_t i) { return static_cast<int>(particle.color[i].at(progress) * 255); };
        const float size = particle.size.at(progress);
        // If a Free emitter has moved from x = 100 to 150 without turning or scaling, the older
        // birthplace unmaps to -50 and the particle stays put in the world. The offset is added in
        // the emitter's own axes.
        const Vec2 center = toParticleSpace.unmap(particle.birthplace) + particle.offset;

        DrawState own = state;
        own.transform = state.transform * Transform::place(center, {0, 0, particle.spin.at(progress)}, {1, 1}, {});
        own.color = modulate(state.color, Color4(channel(0), channel(1), channel(2), channel(3)));
        renderer.drawQuad(own, Rect::centeredAt({}, {size, size}), m_texture, m_texture->getRect());
    }
}

}  // namespace stage
