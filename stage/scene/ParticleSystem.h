// An emitter of particles, read from a particle file. It runs whenever it is in the running scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "stage/scene/Node.h"
#include "stage/scene/ParticleConfig.h"

namespace stage {

class Texture;

class ParticleSystem : public Node {
public:
    // What an emitted particle moves with: nothing (the default), the emitter's parent, or the emitter.
    enum class PositionType { Free, Relative, Grouped };

    // Null, and reported like a missing picture, when the file or its picture cannot be read.
    static ParticleSystem* create(const std::string& file);
    ParticleSystem(ParticleConfig config, Texture* texture);

    void setPositionType(PositionType type) { m_positionType = type; }
    void setAutoRemoveOnFinish(bool remove) { m_removesItself = remove; }
    // Emits no more; the living particles run out.
    void stopSystem() { m_active = false; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    void onEnter() override { scheduleUpdate(); }
    void update(float dt) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    // A value that changes evenly over a particle's life.
    struct Span {
        float start = 0;
        float end = 0;

        float at(float progress) const { return start + (end - start) * progress; }
    };
    struct Particle {
        float age = 0;
        float life = 0;
        Vec2 birthplace;  // The emitter's origin at birth, in the space that the particle stays in.
        Vec2 offset;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float angle = 0;
        float degreesPerSecond = 0;
        Span radius, size, spin;
        std::array<Span, 4> color;
    };

    void emit(float dt);
    Particle makeParticle();
    void move(Particle& particle, float dt) const;
    Transform getTransformToParticleSpace() const;

    ParticleConfig m_config;
    RefPtr<Texture> m_texture;
    std::vector<Particle> m_particles;
    PositionType m_positionType = PositionType::Free;
    bool m_active = true;
    bool m_removesItself = false;
    float m_elapsed = 0;
    float m_due = 0;
};

}  // namespace stage
