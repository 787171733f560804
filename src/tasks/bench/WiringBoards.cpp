/*
 * Runs a wire-matching puzzle. A press picks a wire, pulling moves its end, and coming within
 * reach of the right terminal locks it there; letting go earlier sends it back. The base class
 * keeps the held wire and the count of connections, while the two boards differ in what drives the
 * pull and how a terminal shows its colour.
 */
#include "tasks/bench/WiringBoards.h"

#include "engine/Application.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PointerTarget.h"

using namespace engine;

namespace {

constexpr float kReach = 20;
constexpr float kAltReach = 15;

Color WireColor(int wire) {
    return std::array{Color::Yellow, Color::Red, Color::Blue, Color::Green}.at(wire);
}

} // namespace

void WiringBoard::OnPointerDown(int num) {
    Audio::Play("task/grab");
    log = num;
    isFail = true;
}

// Clearing the flag as it is read makes repeated calls harmless, and a connected wire stays
// plugged in. The end goes back to its line's origin, which shrinks the line to zero length.
void WiringBoard::ResetWire() {
    if (std::exchange(isFail, false)) MoveEnd(lines.at(log)->Object().LocalPosition());
}

void WiringBoard::Start() {
    const int offset = Random().Range(0, kWires);
    for (int i = 0; i < kWires; ++i) {
        looseEnds[i]->SetColor(WireColor(i));
        lines[i]->SetColor(WireColor(i));
        // With offset 1, terminal 0 takes colour 1 and terminal 3 takes colour 0. A rotation gives
        // each colour exactly one terminal, and targetWires stores the inverse, from colour to
        // terminal.
        const int color = (i + offset) % kWires;
        targetWires[color] = i;
        PaintTerminal(i, color);
    }
}

bool WiringBoard::PullTo(Vec2 pointer, float reach) {
    const Vec2 at = looseEnds.at(log)->Frame().ToParent(pointer);
    // The distance and the snap treat the loose end's parent space and the terminal's local
    // position as one coordinate system, so the layout must keep the two aligned.
    const Vec2 terminal = terminals.at(targetWires[log])->Object().LocalPosition();
    const bool connects = glm::distance(at, terminal) <= reach;
    MoveEnd(connects ? terminal : at);
    if (!connects) return false;

    Audio::Play("task/plug");
    isFail = false;
    // A connected end can't be grabbed again, so curstep counts each wire once.
    looseEnds[log]->catchesPointer = false;
    ++curstep;
    return true;
}

void WiringBoard::MoveEnd(Vec2 to) {
    looseEnds.at(log)->Object().SetLocalPosition(to);
    Image& line = *lines.at(log);
    // The line is stretched and turned from its own position to the end, so its origin must sit at
    // the edge it grows from.
    const Vec2 span = to - line.Object().LocalPosition();
    line.Frame().SetWidth(glm::length(span));
    line.Object().SetLocalAngle(AngleOf(span));
}

void CableMatch::Drag(const PointerEvent& event) {
    // Lamps are ordered by terminal, not by colour.
    if (isFail && PullTo(event.position, kReach)) lightObj.at(targetWires[log])->SetActive(true);
}

void CableMatch::PaintTerminal(int terminal, int color) {
    terminals.at(terminal)->SetColor(WireColor(color));
}

void CableMatch_Alt::Update() {
    if (curstep == kWires) return Object().SetActive(false);
    if (!isFail) return;
    // The release is polled here, and tested before pulling, so that a wire let go springs back
    // instead of connecting in that frame.
    if (!Input::IsPointerDown()) return ResetWire();
    PullTo(Input::PointerPosition(), kAltReach);
}

void CableMatch_Alt::PaintTerminal(int terminal, int color) {
    terminals.at(terminal)->SetSprite(targetImages.at(color));
}
