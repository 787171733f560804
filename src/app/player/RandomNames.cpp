#include "app/player/RandomNames.h"

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

using namespace engine;

namespace {

std::vector<std::string> ReadNames(std::string_view file) {
    return Split(Trim(ReadFile(AssetRoot() / "text" / file).value_or("")), "\n");
}

} // namespace

const std::vector<std::string>& RandomNames::RandomNameArray() {
    static const auto names = ReadNames("nicknames.txt");
    return names;
}

std::string RandomNames::Draw() {
    return Random().Pick(RandomNameArray());
}

std::string RandomNames::DrawTrimmed() {
    return std::string(Trim(ReplaceAll(Draw(), "\u00A0", " ")));
}
