/*
 * Takes one line of text, finds the command named by its first word and answers with one line of
 * JSON. The handler gets a `Call`, which carries the rest of the line and an answer that already
 * says "ok"; it eats its arguments from the end of the line and adds its results to the answer. A
 * handler reports failure only by throwing, and `Execute` turns that into the error answer.
 */
#include "programs/client/DriveCommands.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/Checked.h"
#include "engine/base/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ErrorBoundary.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "match/actor/Actor.h"
#include "programs/client/Driver.h"

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

/// One command line being carried out.
struct Call {
    Driver& driver;
    /// All that follows the command's name.
    std::string rest;
    Json answer{{"ok", true}};

    std::string Text() const {
        if (rest.empty()) throw std::invalid_argument("An argument is missing");
        return rest;
    }

    /// Takes the last word off `rest`.
    std::string TakeLast() {
        // Without a space `rfind` gives `npos`, and `npos + 1` wraps to 0, so the only word is
        // taken whole and `rest` becomes empty.
        const size_t space = Text().rfind(' ');
        const std::string word = rest.substr(space + 1);
        rest = Trim(rest.substr(0, space == rest.npos ? 0 : space));
        return word;
    }

    // Arguments come off the end, so y is read before x: "400 300" yields y 300 and leaves "400".
    // With "400" alone, y takes it and `Text` throws for the missing x.
    Vec2 Point() {
        const float y = Parse<float>(TakeLast());
        return {Parse<float>(Text()), y};
    }
};

void Wait(Call& call) {
    const size_t space = call.Text().rfind(' ');
    // A single word is taken as a name, even if it is a number: `wait 5` looks for an object named
    // 5.
    if (space == call.rest.npos || !TryParse<double>(call.rest.substr(space))) {
        call.driver.Wait(call.rest);
        return;
    }
    const auto seconds = Parse<double>(call.TakeLast());
    call.driver.Wait(call.rest, seconds);
}

void SetKey(Call& call) {
    const std::string state = call.TakeLast();
    const auto key = KeyNamed(call.Text());
    if (!key || (state != "down" && state != "up")) throw std::invalid_argument("Expected: key NAME down|up");
    call.driver.SetKey(*key, state == "down");
}

// Recurses through the shown children only; "children" is absent when there are none. The object
// passed in is not tested itself.
Json Describe(const SceneObject& object) {
    Json node{{"name", object.Name()}};
    if (const auto frame = object.Get<UiRect>()) {
        const Rect bounds = frame->ScreenBounds();
        // Lower corner, then width and height, rounded: a corner at (10.4, 20.6) with size 100 by
        // 50 gives [10, 21, 100, 50].
        node["rect"] = {std::lround(bounds.min.x), std::lround(bounds.min.y), std::lround(bounds.Size().x),
                        std::lround(bounds.Size().y)};
    } else {
        node["position"] = {object.Position().x, object.Position().y};
    }
    if (const auto label = object.Get<Label>()) node["text"] = label->Text();
    for (const auto& child : object.Children()) {
        if (Driver::IsShown(*child)) node["children"].push_back(Describe(*child));
    }
    return node;
}

void Tree(Call& call) {
    // Zero seconds means that the object must be shown now: no frame passes before the error.
    call.answer["tree"] = Describe(call.rest.empty() ? Scenes::Root() : *call.driver.Wait(call.rest, 0));
}

void Stats(Call& call) {
    call.answer["scene"] = Scenes::CurrentName();
    call.answer["errors"] = ErrorBoundary::Count();
    call.answer["missingAssets"] = Resources::MissingCount();
    call.answer["drawCalls"] = Renderer::Get().DrawCalls();
    // Set first so that the key is present, as null, when there is no local player.
    call.answer["position"] = nullptr;
    if (const auto player = Actor::Local()) call.answer["position"] = {player->Position().x, player->Position().y};
}

const std::map<std::string_view, void (*)(Call&)> kCommands = {
    {"run", [](Call& call) { call.driver.Run(Parse<double>(call.Text())); }},
    {"wait", Wait},
    {"click", [](Call& call) { call.driver.Click(call.Text()); }},
    {"press", [](Call& call) { call.driver.Press(call.Point()); }},
    {"move", [](Call& call) { call.driver.Move(call.Point()); }},
    {"release", [](Call& call) { call.driver.Release(); }},
    {"key", SetKey},
    {"type", [](Call& call) { call.driver.Type(call.Text()); }},
    {"tree", Tree},
    {"shot", [](Call& call) { Driver::Shot(call.Text()); }},
    {"stats", Stats},
};

} // namespace

std::string Execute(Driver& driver, std::string_view line) {
    line = Trim(line);
    const std::string_view name = line.substr(0, line.find(' '));
    Call call{driver, std::string(Trim(line.substr(name.size())))};
    try {
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::invalid_argument("Unknown command: " + std::string(name));
        command->second(call);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so results added before the failure are dropped.
        call.answer = {{"ok", false}, {"error", error.what()}};
    }
    // Invalid UTF-8 in a name or label is replaced; by default `dump` would throw, and here that
    // would be outside the `try`.
    return call.answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
