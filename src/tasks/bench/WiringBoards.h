#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"
#include "engine/resources/Sprite.h"

/// Four wires on the left, to be joined to the terminals of their colours. It completes no task.
class WiringBoard : public Component {
public:
    static constexpr int kWires = 4;

    void OnPointerDown(int num);
    /// Puts the held wire back. Also for a loose end that touches the board's live rail.
    void ResetWire();

    // By colour.
    std::vector<Ref<Image>> looseEnds, lines;
    /// From the top.
    std::vector<Ref<Image>> terminals;
    int curstep = 0;

protected:
    /// Gives the terminals the wires' colours, in an order rotated at random.
    void Start() override;
    virtual void PaintTerminal(int terminal, int color) = 0;

    /// Puts the held end on a point of the screen. True when that connects it.
    bool PullTo(Vec2 pointer, float reach);

    /// For each colour, its terminal.
    std::array<int, kWires> targetWires{};
    int log = 0;         ///< The wire last taken.
    bool isFail = false; ///< It is held, and not connected.

private:
    void OnDisable() override { ResetWire(); }
    void MoveEnd(Vec2 to);
};

/// Lights a lamp for each connected wire.
class CableMatch final : public WiringBoard {
public:
    void Drag(const PointerEvent& event);
    void OnPointerUp() { ResetWire(); }

    std::vector<Ref<SceneObject>> lightObj;

private:
    void PaintTerminal(int terminal, int color) override;
};

/// Follows the mouse by itself, and disappears once it is wired.
class CableMatch_Alt final : public WiringBoard {
public:
    /// The terminal of each colour.
    std::vector<engine::SpritePtr> targetImages;

private:
    void Update() override;
    void PaintTerminal(int terminal, int color) override;
};
