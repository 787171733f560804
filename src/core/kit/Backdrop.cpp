#include "core/kit/Backdrop.h"

#include <algorithm>

#include "core/kit/Node.h"

namespace {

class CoverParent : public Component {
    void LateUpdate() override {
        const Vec2 needed = Object().Parent()->Get<UiRect>()->Size() / Canvas::kLayoutSize;
        Object().SetLocalScale(std::max(needed.x, needed.y));
    }
};

} // namespace

void BuildBackdrop(Node screen, std::string name, std::string_view sprite) {
    screen.Image(std::move(name), sprite, {.size = Canvas::kLayoutSize}).Add<CoverParent>();
}
