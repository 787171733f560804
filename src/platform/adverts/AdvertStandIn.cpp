/*
 * Answers the bridge calls of the advert slots and shows house adverts in place of the networks'.
 * `Awake` registers a handler per call; a class must be bound before its loads succeed, a load
 * marks the slot's object, and a show uses that mark up and builds an `AdvertView`, which then
 * reports to the game by itself.
 */
#include "platform/adverts/AdvertStandIn.h"

#include "engine/scene/Scenes.h"
#include "platform/adverts/AdvertView.h"
#include "platform/bridge/Bridge.h"

using namespace engine;

namespace {

/// Where two slots share their calls, the answers go to the one whose object is there.
const AdvertSlot& Addressee(const AdvertSlot& slot) {
    // If only `CSJNewInterstitialADMgr` is in the scene, `loadFullScreenAd` is answered to it,
    // whichever of the two rows registered the handler.
    for (const AdvertSlot& other : AdvertSlots()) {
        const bool sameCalls = other.className == slot.className && other.calls.load == slot.calls.load;
        if (sameCalls && Scenes::Root().FindChild(other.object)) return other;
    }
    return slot;
}

} // namespace

void AdvertStandIn::Awake() {
    Object().KeepAcrossScenes();
    for (const AdvertSlot& slot : AdvertSlots()) {
        const auto play = [&](std::string_view method, auto operation) {
            if (method.empty()) return;
            Bridge::Register(slot.className, method,
                             {this, [=, this](BridgeCall& call) { (this->*operation)(Addressee(slot), call); }});
        };
        play(slot.calls.load, &AdvertStandIn::Load);
        play(slot.calls.show, &AdvertStandIn::Show);
        play(slot.calls.ready, &AdvertStandIn::IsReady);
        play(slot.calls.close, &AdvertStandIn::Close);
        Bridge::Register(slot.className, "enableDebug", {this, [] {}});
        Bridge::Register(slot.className, "bind", {this, [this, name = slot.className] { boundClasses_.insert(name); }});
    }
}

void AdvertStandIn::Load(const AdvertSlot& slot, BridgeCall& /*call*/) {
    if (!boundClasses_.contains(slot.className)) return slot.Send(slot.messages.loadFailed, "not bound");
    if (failingLoads.contains(slot.className)) return slot.Send(slot.messages.loadFailed, "no fill");
    loaded_.insert(slot.object);
    slot.Send(slot.messages.loaded);
}

void AdvertStandIn::IsReady(const AdvertSlot& slot, BridgeCall& call) {
    call.result = loaded_.contains(slot.object);
}

void AdvertStandIn::Show(const AdvertSlot& slot, BridgeCall& call) {
    // The mark is erased before `failingShows` is asked, so a failed show costs the load too.
    const bool shows = loaded_.erase(slot.object) && !failingShows.contains(slot.className);
    call.result = shows;
    if (!shows && slot.calls.showAnswers) return;
    if (!shows) throw std::runtime_error("no advert to show");

    const auto adverts = HouseAdverts();
    // Banners and cards share the count; with five adverts the sixth show brings the first again.
    const HouseAdvert& advert = adverts[shownCount_++ % adverts.size()];
    if (slot.format == AdvertFormat::Banner) {
        // Closed first, so that the old banner's `closed` goes out before the new one's `shown`.
        if (banner_) banner_->Close();
        banner_ = Instantiate(BuildAdvertBanner, Object(), slot, advert, translate_);
        banner_->Play();
        return;
    }

    // Cards take turns, so that none runs out unseen under another.
    const auto card = Instantiate(BuildAdvertCard, Object(), slot, advert, translate_);
    if (lastCard_ && !lastCard_->IsClosed()) {
        // `lastCard_` is the end of the queue: each waiting card hangs on the one before, whose
        // `Close` plays it.
        lastCard_->next = card;
    } else {
        card->Play();
    }
    lastCard_ = card;
}

void AdvertStandIn::Close(const AdvertSlot& slot, BridgeCall& /*call*/) {
    // A banner of another slot stays up.
    if (banner_ && banner_->Slot().object == slot.object) banner_->Close();
}
