/*
 * Adds a centred picture of the layout's size and rescales it in every late update, so it follows
 * a resized parent.
 */
#include "core/kit/Backdrop.h"

#include <algorithm>

#include "core/kit/Node.h"

namespace {

class FitParent : public Component {
public:
    explicit FitParent(BackdropFit fit) : fit_(fit) {}

private:
    void LateUpdate() override {
        // A parent of 1136×800 needs (1, 1.25): `Cover` scales by 1.25, `Width` by 1.
        const Vec2 needed = Object().Parent()->Get<UiRect>()->Size() / Canvas::kLayoutSize;
        Object().SetLocalScale(fit_ == BackdropFit::Cover ? std::max(needed.x, needed.y) : needed.x);
    }

    BackdropFit fit_;
};

} // namespace

void BuildBackdrop(Node screen, std::string name, std::string_view sprite, BackdropFit fit) {
    screen.Image(std::move(name), sprite, {.size = Canvas::kLayoutSize}).Add<FitParent>(fit);
}
