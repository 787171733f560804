/*
 * Cuts text to a pixel width, walks the scene tree for a camera or a layer, adds up file sizes and
 * turns the running call stack into a log line. Both ProcessText functions go through CutFor,
 * which hands the text's font size and the regular font's advances to GetTextWithMaxWidth. For the
 * log, LogDownTest collects frames with CallStack and has DownTestText join them. The C functions
 * declared below must keep the signatures of the runtime library that defines them.
 */
#include "core/util/LogicUtils.h"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/base/Checked.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"

// The unwinder of the compiler's runtime, which reads files and lines from the line tables of every build.
extern "C" {
struct backtrace_state;
using backtrace_error_callback = void (*)(void* data, const char* message, int error);
using backtrace_full_callback = int (*)(void* data, uintptr_t pc, const char* file, int line, const char* function);
using backtrace_syminfo_callback = void (*)(void* data, uintptr_t pc, const char* name, uintptr_t value,
                                            uintptr_t size);
backtrace_state* backtrace_create_state(const char* file, int threaded, backtrace_error_callback onError, void* data);
int backtrace_full(backtrace_state* state, int skip, backtrace_full_callback onFrame, backtrace_error_callback onError,
                   void* data);
int backtrace_syminfo(backtrace_state* state, uintptr_t pc, backtrace_syminfo_callback onSymbol,
                      backtrace_error_callback onError, void* data);
}

namespace Logic::Utils {
namespace {

/// Where the paths of the game's own files begin.
constexpr std::string_view kSourceRoot = "src/";

int RegularAdvance(char32_t character, int fontSize) {
    // The font's advance scales with the font size. Rounding happens per character, so a line's
    // width is a sum of whole pixels.
    return static_cast<int>(std::lround(engine::Fonts::ShapeOf(character, false).advance * fontSize));
}

template <class Text>
std::string CutFor(const Ref<Text>& text, std::string_view str, int width) {
    // Without a text object there is no font size to measure with, so the string comes back uncut.
    if (!text) return std::string(str);
    return GetTextWithMaxWidth(RegularAdvance, static_cast<int>(text->style.size), str, width);
}

} // namespace

// The try block spans the whole body, so a standard exception from decoding or from the font's
// callback ends in the uncut string.
std::string GetTextWithMaxWidth(const GlyphAdvance& myFont, int fontSize, std::string_view str, int width) try {
    const std::u32string characters = engine::Decode(str);
    int used = 0;
    // An empty `myFont` is caught by the loop condition; calling it would throw.
    for (size_t i = 0; myFont && i < characters.size(); ++i) {
        const int advance = myFont(characters[i], fontSize);
        used += advance != 0 ? advance : fontSize;
        // With advances of 10 and a width of 25, the third character brings the sum to 30, so two
        // are kept. A sum equal to the width still fits.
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

// The reference is taken by value because the climb to the root overwrites it.
Ref<Camera> GetUICamera(Ref<SceneObject> transform) {
    while (transform && transform->Parent()) transform = transform->Parent();
    const Ref<Canvas> canvas = transform ? transform->Get<Canvas>() : nullptr;
    return canvas ? canvas->worldCamera : nullptr;
}

// Recurses through all descendants; `tf` is dereferenced unchecked and must not be empty.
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
        // Subfolders are neither entered nor counted.
        if (entry.is_regular_file()) size += static_cast<int64_t>(entry.file_size());
    }
    return size;
}

std::string DownTestText(const std::vector<StackFrame>& frames) {
    std::string text;
    for (const StackFrame& frame : frames) {
        // The first match counts: "/home/src/core/a.cpp" becomes "src/core/a.cpp". A path without
        // the root, or one that begins with it, gives an empty file name.
        const size_t root = frame.file.find(kSourceRoot);
        const std::string_view file =
            root != std::string::npos && root > 0 ? std::string_view(frame.file).substr(root) : "";
        text += fmt::format("{}:{} AT :{}====", frame.method, frame.line, file);
    }
    return text;
}

std::vector<StackFrame> CallStack() {
    struct Walk {
        backtrace_state* state;
        std::vector<StackFrame> frames;
    };
    // Static, so the nested callbacks can use it without a capture; a lambda with captures would
    // not convert to a C function pointer.
    static const auto ignore = [](void*, const char*, int) {};
    // Created on the first call and shared from then on, since the library offers no way to free a
    // state. The 1 allows use from several threads.
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, ignore, nullptr);
    Walk walk{state, {}};
    backtrace_full(
        state, 0,
        [](void* data, uintptr_t pc, const char* file, int line, const char* function) {
            Walk& walk = *static_cast<Walk*>(data);
            // File and function may be null, and a std::string must not be built from a null
            // pointer.
            StackFrame& frame = walk.frames.emplace_back(StackFrame{function ? function : "", line, file ? file : ""});
            // Returning 0 lets the walk go on to the next frame.
            if (function) return 0;
            // The line tables name no functions; the symbol table does, in its mangled form.
            const auto name = [](void* out, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
                // An address without a symbol leaves the method name empty.
                if (!symbol) return;
                int status = 0;
                // The demangler allocates its result with malloc, hence std::free as the deleter.
                // When it gives null, the mangled symbol is used.
                const std::unique_ptr<char, decltype(&std::free)> plain(
                    abi::__cxa_demangle(symbol, nullptr, nullptr, &status), &std::free);
                *static_cast<std::string*>(out) = plain ? plain.get() : symbol;
            };
            backtrace_syminfo(walk.state, pc, name, ignore, &frame.method);
            return 0;
        },
        ignore, &walk);
    return walk.frames;
}

void LogDownTest() {
#ifndef __OPTIMIZE__
    const std::vector<StackFrame> frames = CallStack();
    // A stack of fewer than two frames is not logged.
    if (frames.size() >= 2) engine::Log::Info("DownTest {}  ", DownTestText(frames));
#endif
}

} // namespace Logic::Utils
