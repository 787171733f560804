/*
 * Translates a text key and sends it over the bus: `ShowTip` carries the text alone, `ShowTipNew`
 * a `TipData` with colour and style.
 */
#include "core/screens/Tips.h"

#include "core/bus/MsgFacade.h"
#include "core/language/LanguageConfig.h"
#include "engine/audio/Audio.h"

namespace Tips {

void Notice(std::string_view key) {
    MsgFacade::SendMsg(MsgType::ShowTip, LanguageConfig::GetText(key));
}

void Stress(std::string_view key, Color color) {
    MsgFacade::SendMsg(MsgType::ShowTipNew, TipData{LanguageConfig::GetText(key), color, FontStyle::Bold});
}

void Refuse(std::string_view key, Color color) {
    // The sound plays here, so `Stress` alone stays silent.
    engine::Audio::Play("ui/error");
    Stress(key, color);
}

} // namespace Tips
