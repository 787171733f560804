/*
 * Shows the server's announcement, if there is one, and moves it left a little each frame.
 */
#include "ui/hud/TipServer.h"

#include "app/config/ConfigDyncmicClient.h"
#include "engine/widgets/Label.h"

namespace {

constexpr float kTurningPoint = 834;
constexpr float kUnitsPerFrame = 0.3f;

} // namespace

void TipServer::Update() {
    const std::string& announcement = ConfigDyncmicClient::ins.Announcement;
    if (announcement.empty()) return;
    text->Object().SetActive(true);
    text->SetText(announcement);

    const auto frame = Object().Get<UiRect>();
    const Vec2 at = frame->AnchoredPosition();
    // Below -834 the strip jumps to 834 and crosses again; its height is kept.
    frame->SetAnchoredPosition({at.x < -kTurningPoint ? kTurningPoint : at.x - kUnitsPerFrame, at.y});
}
