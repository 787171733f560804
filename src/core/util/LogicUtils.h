#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/util/Util.h"

namespace engine {
class WorldText;
}

/// The namespace's clocks are in `core/time/LogicTime.h`, and its address parser is in `net/raw/IOSIPv6.h`.
namespace Logic::Utils {

/// How far a font moves the pen for a character, in pixels.
using GlyphAdvance = std::function<int(char32_t character, int fontSize)>;

/// `str` if it fits in `width` pixels, or else the characters that do and "...", which is not measured. A character
/// without an advance counts as `fontSize`. Without a font, or when the font fails, `str` as it is.
std::string GetTextWithMaxWidth(const GlyphAdvance& myFont, int fontSize, std::string_view str, int width);
std::string ProcessTextStrByMaxWidth(const Ref<Label>& text, std::string_view str, int width);
std::string ProcessTextMeshStrByMaxWidth(const Ref<engine::WorldText>& text, std::string_view str, int width);

/// The world camera of the canvas at the object's root; none when the root is no canvas or its canvas has none.
Ref<Camera> GetUICamera(Ref<SceneObject> transform);
/// Of everything under the object, but not of the object itself.
void ChangeLayer(const Ref<SceneObject>& tf, int layer);

/// The bytes of the files directly in the folder; 0 when it does not exist.
int64_t GetDirectorySize(const std::filesystem::path& dir);
inline std::string GetTbxData(std::string_view, std::string_view, std::string_view) {
    return {};
}
/// One call of a call stack, and where it stands in the source.
struct StackFrame {
    std::string method;
    int line = 0;
    std::string file;
};
/// The calls that lead here, from the innermost.
std::vector<StackFrame> CallStack();
/// Each frame as "method:line AT :file====", the file from its source root on.
std::string DownTestText(const std::vector<StackFrame>& frames);
/// Logs the call stack, in an unoptimised build only.
void LogDownTest();

inline constexpr auto& GetDegree = Util::GetDegree;
inline constexpr auto& Create = Util::Create;
inline constexpr auto& ConvertToBytes = Util::ConvertToBytes;
template <class Record>
inline constexpr auto& ConvertToRpc = Util::ConvertToRpc<Record>;

} // namespace Logic::Utils
