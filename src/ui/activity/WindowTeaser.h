#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

/// Keeps a window that opens by itself folded into a card in the corner, so that it does not hide the result of the
/// match. A click on the card unfolds it, and the card's cross passes it over.
class WindowTeaser : public Component {
public:
    Ref<Image> backdrop;
    Ref<SceneObject> panel, card;

    void SetFolded(bool folded);
    bool IsFolded() const;

    /// True while some such window is shown and every shown one is folded: nothing then holds the player's eye.
    static bool OnlyFoldedShown();

private:
    void OnEnable() override { SetFolded(true); }
};

/// `window` is a finished `Screen` with one `Dialog`.
void AddTeaser(Node window, std::string_view icon, std::string title);
