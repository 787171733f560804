#include "core/util/LogicUtils.h"

#include <array>
#include <cstdlib>

#include <execinfo.h>

#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

namespace Logic::Utils {
namespace {

int RegularAdvance(char32_t character, int fontSize) {
    return static_cast<int>(std::lround(engine::Fonts::ShapeOf(character, false).advance * fontSize));
}

template <class Text>
std::string CutFor(const Ref<Text>& text, std::string_view str, int width) {
    if (!text) return std::string(str);
    return GetTextWithMaxWidth(RegularAdvance, static_cast<int>(text->style.size), str, width);
}

} // namespace

std::string GetTextWithMaxWidth(const GlyphAdvance& myFont, int fontSize, std::string_view str, int width) try {
    const std::u32string characters = engine::Decode(str);
    int used = 0;
    for (size_t i = 0; myFont && i < characters.size(); ++i) {
        const int advance = myFont(characters[i], fontSize);
        used += advance != 0 ? advance : fontSize;
        if (used > width) return engine::Encode(characters.substr(0, i)) + "...";
    }
    return std::string(str);
} catch (const std::exception&) {
    return std::string(str);
}

std::string ProcessTextStrByMaxWidth(const Ref<Label>& text, std::string_view str, int width) {
    return CutFor(text, str, width);
}

std::string ProcessTextMeshStrByMaxWidth(const Ref<engine::WorldText>& text, std::string_view str, int width) {
    return CutFor(text, str, width);
}

Ref<Camera> GetUICamera(Ref<SceneObject> transform) {
    while (transform && transform->Parent()) transform = transform->Parent();
    return transform && transform->Get<Canvas>() ? Camera::Main() : nullptr;
}

void ChangeLayer(const Ref<SceneObject>& tf, int layer) {
    for (const Ref<SceneObject>& child : tf->Children()) {
        child->SetLayer(layer);
        ChangeLayer(child, layer);
    }
}

int64_t GetDirectorySize(const std::filesystem::path& dir) {
    if (!is_directory(dir)) return 0;
    int64_t size = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file()) size += static_cast<int64_t>(entry.file_size());
    }
    return size;
}

void LogDownTest() {
#ifndef __OPTIMIZE__
    std::array<void*, 64> frames;
    const int count = backtrace(frames.data(), engine::Count(frames));
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    if (count < 2 || !names) return;

    // A running program knows no files or lines; addr2line finds them from the offsets in the names.
    std::string text;
    for (int i = 0; i < count; ++i) text += fmt::format("{}:0 AT :====", names[i]);
    engine::Log::Info("DownTest {}  ", text);
#endif
}

} // namespace Logic::Utils
