#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/bus/MsgFacade.h"

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// The scene's one floating tip, shown for `ShowTip` and `ShowTipNew`. A new tip replaces the one that is rising.
class TipContent : public Component, public MsgRegister {
public:
    struct TipData {
        std::string tip; ///< Already translated.
        Color color;
        FontStyle tipStyle = FontStyle::Normal;

        void setValues(std::string t, float r, float g, float b, float a, FontStyle type) {
            *this = {std::move(t), {r, g, b, a}, type};
        }
    };

    // These translate `key` and send it on the bus: as a plain notice, in bold, and in bold with a buzz.
    static void Notice(std::string_view key);
    static void Stress(std::string_view key, Color color = Color::Red);
    static void Refuse(std::string_view key, Color color = Color::Red);

    Ref<Label> txt;
    /// The plate behind the text, which is what moves.
    Ref<UiRect> rect;

    /// Red for a duck in a match, otherwise green.
    void ShowTip(std::string text);
    void ShowTipNew(const TipData& data);
    void HandMsg(MsgType msg, const Payload& body) override;

private:
    void Awake() override;
    void OnDestroy() override { MsgFacade::DeRegister(this); }
    void Write(const TipData& data);
    void HideLine();

    Vec2 originPos;
};
