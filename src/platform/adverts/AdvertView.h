#pragma once

#include "engine/scene/Component.h"
#include "platform/adverts/AdvertSlots.h"
#include "platform/adverts/HouseAdverts.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// One advert on screen, as a banner or a card. It counts down in real time and tells its slot's object what happens.
/// A banner leaves when its time is up; a card is then complete and waits to be closed.
class AdvertView : public engine::Component {
public:
    AdvertView(const AdvertSlot& slot, const HouseAdvert& advert) : slot_(slot), advert_(advert) {}

    /// It is hidden until then.
    void Play();
    void Close();
    void OnPicturePressed();

    const AdvertSlot& Slot() const { return slot_; }
    bool IsClosed() const { return closed_; }

    engine::Ref<engine::SceneObject> panel, picture;
    // A card's parts.
    engine::Ref<engine::SceneObject> countdown, done;
    engine::Ref<engine::Label> secondsLeft;
    engine::Ref<engine::Image> progress;
    /// Plays when this one has closed.
    engine::Ref<AdvertView> next;

private:
    void Update() override;
    void Complete();
    bool IsBanner() const { return slot_.format == AdvertFormat::Banner; }

    const AdvertSlot& slot_;
    const HouseAdvert& advert_;
    float elapsed_ = 0;
    bool completed_ = false;
    bool closed_ = false;
};

engine::Ref<AdvertView> BuildAdvertBanner(engine::SceneObject& parent, const AdvertSlot& slot,
                                          const HouseAdvert& advert, Translator translate);
engine::Ref<AdvertView> BuildAdvertCard(engine::SceneObject& parent, const AdvertSlot& slot, const HouseAdvert& advert,
                                        Translator translate);
