#pragma once

#include <string>
#include <vector>

#include "core/kit/Node.h"
#include "engine/render/Material.h"
#include "engine/resources/Sprite.h"

/// Covers a screen and shows what was won, with rays and confetti, until its button is pressed.
class PrizeReveal : public Component {
public:
    Ref<Image> picture;
    Ref<Label> caption;
    Ref<Button> button;
    Ref<SceneObject> stage; ///< Pops in. A layout may add to it.
    std::vector<Ref<Image>> confetti;

    /// `text` is already translated. `paint` is for an item that takes the wearer's colours.
    void Present(engine::SpritePtr sprite, const std::string& text = {}, const engine::Material& paint = {});
    void Dismiss() { Object().SetActive(false); }

private:
    void ThrowConfetti();
};

/// Build it last on its screen. Its button is named "Gain".
Widget<PrizeReveal> BuildPrizeReveal(Node screen, std::string name, std::string title = "恭喜获得！");
