#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"

// The classes that the bodies name; the bus never needs them whole.
class Actor;
class BaseTrigger;
class ShopEquipItem;
class SuitItem;
struct ChatParam;
struct DrawDataBase;
struct QueryRoomRet;
struct TipData;
enum class ActorState : int32_t;
enum class GameState : int32_t;
enum class MissionType : int32_t;
enum class RoomType : int32_t;
enum class TimeLine : int32_t;

/// The codes of the game's message bus. `MsgType.def` gives each one's body.
enum class MsgType : int32_t {
#define MSG(name, code, body) name = code,
#include "core/bus/MsgType.def"
#undef MSG
};

/// A body that a sender may leave out; a reader gets it as a `std::optional<T>`.
template <class T>
struct Maybe {
    using Type = T;
};

namespace MsgBodies {

using engine::Ref;

template <MsgType>
struct Of;
#define MSG(name, code, body)  \
    template <>                \
    struct Of<MsgType::name> { \
        using Type = body;     \
    };
#include "core/bus/MsgType.def"
#undef MSG

} // namespace MsgBodies

/// The type of a code's body as the list writes it: `void`, `Maybe<T>` or the type itself.
template <MsgType code>
using MsgBody = typename MsgBodies::Of<code>::Type;
