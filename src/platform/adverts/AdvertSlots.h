#pragma once

#include <span>
#include <string_view>

/// The networks' classes behind the bridge.
namespace AdvertClass {
inline constexpr std::string_view kCSJ = "com.Vorn.csjsdk.CSJAdBridge";
inline constexpr std::string_view kGDT = "com.Quenby.gdtsdkbridge.GDTADBridge";
inline constexpr std::string_view kLG = "com.zestral.lgsdkbridge.LGSdkBridge";
inline constexpr std::string_view kADLattice = "com.Vorn.adlattice.AdLatticeBridge";
inline constexpr std::string_view kVistaAd = "com.Vorn.vistaad.VistaAdBridge";
inline constexpr std::string_view kAT = "com.Vorn.atad.ATAdBridge";
} // namespace AdvertClass

enum class AdvertFormat {
    Banner,
    Rewarded,
    Video,
    /// A card that is complete as soon as it is drawn.
    Still,
};

struct AdvertCalls {
    std::string_view load, show, ready, close;
    /// The show call answers whether it showed, where the others fail.
    bool showAnswers = false;
};

struct AdvertMessages {
    std::string_view loaded, loadFailed, shown, clicked, completed, closed, skipped, showFailed, initResult;
};

/// What both sides of the bridge have agreed on for one kind of advert of one network. An empty name is a call or a
/// message that it lacks.
struct AdvertSlot {
    /// `message` is one of `messages`; an empty one is not sent.
    void Send(std::string_view message, std::string_view text = {}) const;

    /// The scene object that hears the messages.
    std::string_view object;
    std::string_view className;
    AdvertFormat format;
    AdvertCalls calls;
    AdvertMessages messages;
};

std::span<const AdvertSlot> AdvertSlots();
/// Null when that object has none.
const AdvertSlot* FindAdvertSlot(std::string_view object);
