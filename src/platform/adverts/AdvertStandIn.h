#pragma once

#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/FirstValues.h"
#include "platform/adverts/AdvertSlots.h"
#include "platform/adverts/HouseAdverts.h"

class AdvertView;
struct BridgeCall;

/// Plays all six advert networks behind the bridge, with the house's own adverts. Each load is good for one show.
class AdvertStandIn : public engine::Component {
public:
    explicit AdvertStandIn(Translator translate) : translate_(translate) {}

    /// For tests: the `AdvertClass`es whose loads, or whose shows, fail.
    static inline std::set<std::string_view> failingLoads, failingShows;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, failingLoads, failingShows};

private:
    void Awake() override;
    void Load(const AdvertSlot& slot, BridgeCall& call);
    void Show(const AdvertSlot& slot, BridgeCall& call);
    void IsReady(const AdvertSlot& slot, BridgeCall& call);
    void Close(const AdvertSlot& slot, BridgeCall& call);

    Translator translate_;
    std::set<std::string_view> boundClasses_;
    /// By the slot's object.
    std::set<std::string_view> loaded_;
    engine::Ref<AdvertView> banner_;
    engine::Ref<AdvertView> lastCard_;
    size_t shownCount_ = 0;
};
