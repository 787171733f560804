#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Plays the location methods of the phone's identifier class. It must wake after `DeviceStandIn`, whose "bind" it
/// replaces. There is no settings page to open, so it tells the player where the setting is.
class LocationStandIn : public engine::Component {
public:
    /// Shows a text of the game's, given by its key.
    using ShowNotice = void (*)(std::string_view);

    explicit LocationStandIn(ShowNotice showNotice) : showNotice_(showNotice) {}

private:
    void Awake() override;
    void AnswerWithLocation() const;

    ShowNotice showNotice_;
    std::string listener_;
};
