#pragma once

#include <cstdint>

/// The layouts of the social layer's toast.
enum class ToastType : int32_t {
    Tips1,
    Tips2, ///< A notice that floats up and fades by itself.
    Tips3, ///< A question over a dimmed screen.
    TipsAd,
    InviteGame, ///< Its text is markup.
    LinkTips,
    IdolTips, ///< A new fan; `SetToastExtra` adds the head and the name.
    TipsOkCancel,
};
