/*
 * Feeds remote configuration to a voice back end. ApplySection parses the text, finds the section
 * and looks up a setter for each key; SetType and SetSDK pass theirs on to ParseInto, which writes
 * the shared configuration object.
 */
#include "social/voice/VoiceBackend.h"

#include <nlohmann/json.hpp>

#include "app/config/ConfigDyncmicClient.h"
#include "app/config/JsonFields.h"
#include "engine/base/Checked.h"
#include "engine/base/Log.h"

namespace {

// The field is assigned only once Parse has returned, so a text that throws leaves the old value
// in place.
void ParseInto(int& field, const std::string& text) {
    try {
        field = engine::Parse<int>(text);
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning("chat SetType Err:{} {}", error.what(), text);
    }
}

} // namespace

void VoiceBackend::SetType(const std::string& type) {
    ParseInto(ConfigDyncmicClient::ins.ChatType, type);
}

void VoiceBackend::SetSDK(const std::string& sdk) {
    ParseInto(ConfigDyncmicClient::ins.ChatSdk, sdk);
}

bool VoiceBackend::ApplySection(const std::string& jsonConfig, const std::string& section, Setters own) {
    if (jsonConfig.empty()) return false;
    // The parser's own message would quote the text, which may hold the key.
    const auto document = nlohmann::ordered_json::parse(jsonConfig, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) throw std::invalid_argument("the configuration is not a JSON object");
    if (!document.contains(section)) return false;
    if (!document[section].is_object()) throw std::invalid_argument(section + " is not an object");

    // `insert` skips keys that are already there, so an entry in `own` wins over a shared one of
    // the same name.
    own.insert({{"SetAPPID", {this, &VoiceBackend::SetAPPID}}, {"SetType", &SetType}, {"SetSDK", &SetSDK}});
    for (const auto& entry : document[section].items()) {
        if (!own.contains(entry.key())) throw std::invalid_argument(section + " has no setter " + entry.key());
        // Values are applied as they are met: when a later key throws, the earlier ones stay set.
        own.at(entry.key())(SetterText(entry.value(), section, entry.key()));
    }
    return true;
}
