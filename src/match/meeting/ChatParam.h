#pragma once

#include <string>

#include "core/Prelude.h"

class Actor;

/// A typed line, as the body of `MsgType::Chat`.
struct ChatParam {
    Ref<Actor> actor; ///< Empty when the sender is not in the match.
    std::string content;
};
