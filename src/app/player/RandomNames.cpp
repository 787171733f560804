#include "app/player/RandomNames.h"

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

using namespace engine;

const std::vector<std::string>& RandomNames::RandomNameArray() {
    static const auto names = Split(Trim(ReadFile(AssetRoot() / "text/nicknames.txt").value_or("")), "\n");
    return names;
}

std::string RandomNames::Draw() {
    return Random().Pick(RandomNameArray());
}

std::string RandomNames::DrawTrimmed() {
    return std::string(Trim(ReplaceAll(Draw(), "\u00A0", " ")));
}
