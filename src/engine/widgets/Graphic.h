#pragma once

#include "engine/widgets/UiRect.h"

namespace engine {

class Painter;

/// What an object under a canvas shows in its rectangle; an object has one at most. This base shows nothing, and
/// serves as an invisible area for the pointer.
class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    UiRect& Frame() const;

    /// Whether the pointer stops here, even where nothing is drawn, or goes on to what lies behind.
    bool catchesPointer = false;

    /// `inherited` is the fade and shade of the objects above.
    virtual void Draw(Painter& /*painter*/, Color /*inherited*/) {}

protected:
    void Awake() override { Frame().graphic_ = this; }

private:
    Color color_;
    mutable Ref<UiRect> frame_;
};

inline UiRect& Graphic::Frame() const {
    if (!frame_) frame_ = Object().GetOrAdd<UiRect>();
    return *frame_;
}

} // namespace engine
