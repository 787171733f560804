/*
 * Keeps a line of `NumPoints` points whose x values are fixed when it is filled, while the y
 * values move left by `Skip` places on each tick. Start fills it with noise, and Update then feeds
 * fresh values from Sample in at the right end. Settle works the whole line out at once from
 * another trace's settings and tick, and stops both.
 */
#include "tasks/planet/repair/RadioWaveBehaviour.h"

#include "engine/render/Painter.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kHalfThickness = 1.5f;

} // namespace

void RadioWaveBehaviour::Draw(Painter& painter, Color inherited) {
    for (size_t i = 1; i < vecs.size(); ++i) {
        const Vec2 stroke = vecs[i] - vecs[i - 1];
        painter.DrawRect(Object().Transform() * Affine::Of(vecs[i - 1], AngleOf(stroke), {1, 1}),
                         Rect{{}, {glm::length(stroke), 0}}.Grown(kHalfThickness), GetColor() * inherited);
    }
}

void RadioWaveBehaviour::Settle(const RadioWaveBehaviour& other) {
    NumPoints = other.NumPoints;
    Width = other.Width;
    Height = other.Height;
    Skip = other.Skip;
    Frequency = other.Frequency;
    Random = other.Random;
    NoiseLevel = other.NoiseLevel;
    Tick = other.Tick;
    SetColor(other.GetColor());
    vecs.clear();
    for (int i = 0; i < NumPoints; ++i)
        vecs.emplace_back(Width.Lerp(static_cast<float>(i) / static_cast<float>(NumPoints)), Sample(i));
    // Keeps Start from appending a second set of points, and Update from scrolling this one.
    settled = true;
}

void RadioWaveBehaviour::Start() {
    if (settled) return;
    for (int i = 0; i < NumPoints; ++i)
        vecs.emplace_back(Width.Lerp(static_cast<float>(i) / static_cast<float>(NumPoints)), Height.Next());
}

void RadioWaveBehaviour::Update() {
    if (settled) return;
    timer += Time::Delta();
    if (timer <= TickRate) return;
    timer = 0;
    ++Tick;

    const int kept = NumPoints - Skip;
    // Going upwards, each y is read before it is overwritten. With 128 points and a `Skip` of 5,
    // points 0 to 122 copy 5 to 127, and 123 to 127 take samples 0 to 4.
    for (int i = 0; i < NumPoints; ++i) vecs.at(i).y = i < kept ? vecs.at(i + Skip).y : Sample(i - kept);
}

float RadioWaveBehaviour::Sample(int point) {
    // Spreads a tick's points evenly over it, so that the sine runs on without a break: with a
    // `Skip` of 5, tick 7 covers 7.0 to 7.8 and tick 8 goes on from 8.0.
    const float ticks = static_cast<float>(Tick) + static_cast<float>(point) / static_cast<float>(Skip);
    return Lerp(std::sin(Frequency * ticks) * Height.max, Height.Next(), Random ? 1 : NoiseLevel);
}
