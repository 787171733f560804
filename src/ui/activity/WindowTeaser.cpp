/*
 * Switches a window between two exclusive views, the panel on its backdrop or a small card.
 * AddTeaser fills the three references that SetFolded needs and wires the card. Each enabling
 * folds the window again, and whether it is folded is read from the card alone, so there is no
 * flag to keep in step.
 */
#include "ui/activity/WindowTeaser.h"

#include <algorithm>

#include "core/kit/Motions.h"
#include "core/kit/Node.h"
#include "core/screens/BaseUI.h"
#include "engine/scene/Scenes.h"

void WindowTeaser::SetFolded(bool folded) {
    // Turned off as a component: the card is a child of the same object and would vanish with it.
    backdrop->SetEnabled(!folded);
    panel->SetActive(!folded);
    card->SetActive(folded);
}

bool WindowTeaser::IsFolded() const {
    return card->IsActive();
}

bool WindowTeaser::OnlyFoldedShown() {
    const auto shown = engine::Scenes::FindAllOfType<WindowTeaser>();
    // `all_of` holds for an empty list, hence the first test.
    return !shown.empty() && std::ranges::all_of(shown, &WindowTeaser::IsFolded);
}

void AddTeaser(Node window, std::string_view icon, std::string title) {
    const auto teaser = window.Add<WindowTeaser>();
    teaser->backdrop = window.Object().Get<Image>();
    teaser->panel = Node(window.Object().FindChild("Panel")).Hidden();

    const Node card = window.Group("Teaser", {Anchor::TopLeft, {82, -76}, {132, 120}, {}, Vec2{0.5f}});
    card.Add<PopIn>();
    teaser->card = card;

    const auto open = card.PictureButton("Unfold", "kit/cell_selected", Place::Filling());
    open.OnClick(teaser, [teaser] { teaser->SetFolded(false); });
    open.Image("Icon", icon, {Anchor::Top, {0, -46}, {66, 66}, {}, Vec2{0.5f}}, {.keepAspect = true})
        .Add<Sway>(8, 1.6f);
    open.Label("Text", {Anchor::Bottom, {0, 12}, {112, 28}}, {.text = std::move(title), .size = 19});

    const auto close = card.PictureButton("Close", "kit/close", {Anchor::TopRight, {12, 10}, {38, 38}});
    if (const auto screen = window.Object().Get<BaseUI>()) close.OnClick(screen, &BaseUI::OnBack);
}
