#pragma once

#include "engine/base/RandomGenerator.h"
#include "engine/render/Drawable.h"
#include "engine/resources/Sprite.h"

namespace engine {

/// What a particle system gives off. Lengths are world units; each particle draws its own value from a range.
struct ParticleOptions {
    struct Range {
        float min = 0;
        float max = min;
    };

    /// Each particle shows one of these; with none it is a square.
    std::vector<SpritePtr> sprites;
    /// Particles a second, while playing.
    float rate = 20;
    /// Particles at once, at each `Play`.
    int burst = 0;
    /// How long it plays; 0 is until it is stopped.
    float duration = 0;
    bool playOnEnable = false;
    /// `Play` begins as if it had long been playing.
    bool prewarm = false;

    /// The size of the box around the object in which particles are born.
    Vec2 area;
    Range lifetime{1};
    Range direction{0, 360};
    Range speed{1};
    /// The width at birth, and the factor it has grown by at death.
    Range size{0.2f};
    float growth = 1;
    /// Degrees a second.
    Range spin;
    Vec2 gravity;
    /// The shares of its life over which a particle appears and vanishes.
    float fadeIn = 0.1f;
    float fadeOut = 0.3f;
};

/// Snow, steam and sparks. Once born, particles move in the world, whatever their object does.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(ParticleOptions options = {}) : options(std::move(options)) {}

    void Play();
    /// The particles that live go on to their end.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    Rect Bounds() const override;
    void Draw(Painter& painter, const Material& with) const override;

    ParticleOptions options;

private:
    struct Particle {
        SpritePtr sprite;
        Vec2 position, velocity;
        float size = 0, angle = 0, spin = 0, lifetime = 0, age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Simulate(float seconds);
    float Pick(ParticleOptions::Range range) { return random_.Range(range.min, range.max); }

    std::vector<Particle> particles_;
    /// Not the game's, whose sequence must not depend on decoration.
    RandomGenerator random_;
    bool playing_ = false;
    float played_ = 0;
    float owed_ = 0;
};

} // namespace engine
