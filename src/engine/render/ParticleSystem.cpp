/*
 * Gives birth to particles, moves them and draws each as one quad. `Update` passes the frame's
 * time to `Simulate`, which emits what the rate has made due, then ages and moves the particles
 * and removes those whose life is over. `Play` takes the same steps to prewarm before it adds the
 * burst. Stopping ends only the emission by rate, while disabling drops the living particles too.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Painter.h"
#include "engine/render/PointBounds.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;
constexpr float kPrewarmStep = 0.05f;

// With `over` 0.1, a share of 0.05 gives 0.5. Zero means no fade, and must not reach the division.
float Fade(float share, float over) {
    return over > 0 ? Clamp01(share / over) : 1;
}

} // namespace

void ParticleSystem::Play() {
    playing_ = true;
    // Covers the longest life, about 20 steps for 1 second. `playing_` must be set by now, since
    // `Simulate` lets the rate emit only while playing.
    for (float warmed = 0; options.prewarm && warmed < options.lifetime.max; warmed += kPrewarmStep) {
        Simulate(kPrewarmStep);
    }
    played_ = 0;
    Emit(options.burst);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && ParticleCount() < kMostParticles; ++i) {
        const Vec2 spot = (Vec2{random_.Value(), random_.Value()} - 0.5f) * options.area;
        particles_.push_back({.sprite = options.sprites.empty() ? nullptr : random_.Pick(options.sprites),
                              .position = Object().Transform().Point(spot),
                              .velocity = DirectionOf(Object().Angle() + Pick(options.direction)) * Pick(options.speed),
                              .size = Pick(options.size),
                              .spin = Pick(options.spin),
                              .lifetime = Pick(options.lifetime)});
    }
}

Rect ParticleSystem::Bounds() const {
    // The width runs evenly from birth to death, so its largest is at one end: 0.2 with a growth
    // of 3 adds 0.6 on each side.
    return BoundsOf(particles_, &Particle::position).Grown(options.size.max * std::max(1.0f, options.growth));
}

void ParticleSystem::Draw(Painter& painter, const Material& with) const {
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float width = particle.size * Lerp(1.0f, options.growth, life);
        const float alpha = Alpha() * Fade(life, options.fadeIn) * Fade(1 - life, options.fadeOut);
        const Sprite* sprite = particle.sprite.get();
        // One unit wide, as `transform` scales by the width: a sprite of 40 by 20 gets 1 by 0.5.
        const Rect rect = Rect::Around({}, {1, sprite ? sprite->size.y / sprite->size.x : 1});
        const Affine transform = Affine::Of(particle.position, particle.angle, Vec2(width));
        const Color color = GetColor().WithAlpha(alpha);
        if (!sprite) {
            painter.DrawQuad(nullptr, {}, transform, rect, color, with);
        } else if (const auto piece = sprite->Cut(rect)) {
            painter.DrawQuad(sprite->texture.get(), piece->uv, transform, piece->rect, color, with);
        }
    }
}

void ParticleSystem::OnEnable() {
    static int64_t systemsSeeded = 0;
    // The count is shared, so each enabling gets its own seed, and the same order of enabling
    // repeats the same seeds. It comes before `Play`, which already draws from the generator.
    random_.Seed(++systemsSeeded);
    Drawable::OnEnable();
    if (options.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
    particles_.clear();
}

void ParticleSystem::Update() {
    Simulate(Time::Delta());
    played_ += Time::Delta();
    if (options.duration > 0 && played_ >= options.duration) Stop();
}

void ParticleSystem::Simulate(float seconds) {
    if (playing_) owed_ += options.rate * seconds;
    // Only whole particles are born and the fraction is carried over: 20 a second over 0.016
    // seconds owes 0.32, so the first comes at the fourth step. What the limit in `Emit` turns
    // away is not owed again.
    const int due = static_cast<int>(owed_);
    owed_ -= due;
    Emit(due);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += options.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace engine
