/*
 * Starts a server or a player as a child process and talks to the player in lines: a command goes
 * out, and one line of JSON comes back. `Try` makes that exchange, `Do` turns a refusal into an
 * exception, and the other player methods are built on these two.
 */
#include "support/RemotePlayer.h"

#include <nlohmann/json.hpp>

namespace {

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void CollectTexts(const nlohmann::json& node, std::string& texts) {
    // An empty text adds no line. A node "A" with children "B", "" and "C" gives "A\nB\nC",
    // parents before children.
    if (const std::string text = node.value("text", ""); !text.empty()) texts += (texts.empty() ? "" : "\n") + text;
    for (const auto& child : node.value("children", nlohmann::json::array())) CollectTexts(child, texts);
}

} // namespace

std::string TextsOf(const nlohmann::json& node) {
    std::string texts;
    CollectTexts(node, texts);
    return texts;
}

// `process_` is declared before `url_`, so the server is already started when its first line is
// read. That line must begin with "ready "; the rest of it is the URL.
ServerProcess::ServerProcess(const std::filesystem::path& dataFolder, std::vector<std::string> options)
    : process_(Joined({ChildProcess::Built("quillmoor-server"), "--data-dir", dataFolder}, options)),
      url_(process_.ReadLine().substr(std::string_view("ready ").size())) {}

RemotePlayer::RemotePlayer(const std::string& serverUrl, const std::string& deviceId, std::vector<std::string> options)
    : process_(Joined({ChildProcess::Built("quillmoor-drive"), "--server", serverUrl, "--device-id", deviceId,
                       "--data-dir", folder_.Path(), "--language", "en"},
                      options)) {}

nlohmann::json RemotePlayer::Try(const std::string& command) {
    process_.WriteLine(command);
    return nlohmann::json::parse(process_.ReadLine());
}

nlohmann::json RemotePlayer::Do(const std::string& command) {
    nlohmann::json answer = Try(command);
    // An answer without "ok" counts as refused too, since the missing key reads as null.
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.value("error", ""));
    return answer;
}

void RemotePlayer::Click(const std::string& name) {
    constexpr int kTries = 100;
    Do("wait " + name);
    for (int i = 0; i < kTries; ++i) {
        if (Try("click " + name)["ok"] == true) return;
        Do("run 0.1");
    }
    // After 100 refused clicks a last one goes through `Do`, so that the driver's own error
    // reaches the test.
    Do("click " + name);
}

bool RemotePlayer::Shows(const std::string& name) {
    return Try("wait " + name + " 0")["ok"] == true;
}

std::string RemotePlayer::TextOf(const std::string& name) {
    return TextsOf(Do("tree " + name)["tree"]);
}
