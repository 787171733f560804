/*
 * Builds the parts of a prize wheel and keeps two of them in step with its turning. Only the face
 * has to be turned: the pointer reads its angle every frame and ticks by itself, and the wedges
 * turn along as its children. Each amount rights itself from the angle of its wedge.
 */
#include "lobby/wheels/WheelLayout.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kPegDegrees = 36;
constexpr float kFlickDegrees = 26;
constexpr float kSettleRate = 12;

/// The pointer, which each peg of the wheel flicks aside.
class WheelPointer : public Component {
public:
    explicit WheelPointer(Ref<SceneObject> face) : face_(std::move(face)) {}

private:
    void Update() override {
        // 35 degrees is still peg 0 and 37 is peg 1. Several pegs passed within one frame give a
        // single flick.
        const int peg = static_cast<int>(face_->LocalAngle() / kPegDegrees);
        // Settles before the test for a new peg, so that a fresh flick shows at its full 26
        // degrees. At 60 frames a second each step takes off 12 / 60, a fifth: 26, 20.8, 16.6.
        flick_ = Lerp(flick_, 0.0f, kSettleRate * Time::Delta());
        if (peg != std::exchange(peg_, peg)) {
            flick_ = kFlickDegrees;
            Audio::Play("ui/tick");
        }
        Object().SetLocalAngle(flick_);
    }

    Ref<SceneObject> face_;
    int peg_ = 0;
    float flick_ = 0;
};

/// Turns a prize's amount half round while its wedge would show it upside down, so that it reads from the centre.
class UprightAmount : public Component {
    // Runs after the frame's updates, so that it sees the wheel's new angle. In a wedge at 200
    // degrees the amount gets 180 more, 380 in all, and leans by only 20.
    void LateUpdate() override {
        const float wedge = Object().Parent()->Angle();
        Object().SetLocalAngle(wedge > 90 && wedge < 270 ? 180 : 0);
    }
};

} // namespace

Node BuildPrizeWheel(Node parent, std::string_view face, Vec2 at) {
    const Node wheel = parent.Group("Wheel", {.at = at, .size = {420, 420}});
    wheel.Image("Glow", "kit/glow", {.size = {560, 560}}, {Palette::Sun.WithAlpha(0.7f)});
    wheel.Image("Stand", "shop/wheels/stand", {.at = {0, -184}});
    const Node turning = wheel.Image("Face", face);
    wheel.Image("Rim", "shop/wheels/rim");
    wheel.Image("Hub", "shop/wheels/hub");
    wheel.Image("Pointer", "shop/wheels/pointer", {.at = {0, 202}, .pivot = Vec2{0.5f, 0.67f}})
        .Add<WheelPointer>(turning);
    return turning;
}

Node BuildWedge(Node face, std::string name, float degrees) {
    const Node wedge = face.Group(std::move(name), {.at = 106.0f * DirectionOf(degrees), .size = {110, 110}});
    // Points the wedge's own up towards the rim. A wedge at 210 is turned by 120, so it stands
    // upright under the pointer once the face has turned by -120.
    wedge.Object().SetLocalAngle(degrees - kWheelPointerAngle);
    return wedge;
}

Widget<Label> BuildWedgeAmount(Node wedge, float out) {
    const auto amount = wedge.Label("Amount", {.at = {0, out}, .size = {110, 44}}, {.size = 34, .outlined = true});
    amount.Add<UprightAmount>();
    return amount;
}
