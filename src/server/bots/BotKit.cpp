/*
 * Gathers what the bots share and makes new bot players from it. The constructor reads the name
 * list, then goes through the JSON files in `remote` twice, once for the wardrobe's sizes and once
 * for the skills' terms. The navigators are built at the first request and kept. `Recruit` draws a
 * name and an outfit from this data with the caller's generator.
 */
#include "server/bots/BotKit.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace server {
namespace {

constexpr float kHatChance = 0.8f;
constexpr float kSkinChance = 0.55f;
constexpr float kPetChance = 0.25f;

std::vector<std::string> ReadNames() {
    std::vector<std::string> names;
    for (const auto& line :
         engine::Split(engine::ReadFile(engine::AssetRoot() / "text/bot_names.txt").value_or(""), "\n")) {
        if (!engine::Trim(line).empty()) names.emplace_back(engine::Trim(line));
    }
    return names;
}

Outfit CountWardrobe(const std::filesystem::path& configFolder) {
    constexpr std::pair<const char*, int32_t Outfit::*> kTables[] = {
        {"HatDataBase", &Outfit::hat}, {"SkinDataBase", &Outfit::skin}, {"PetDataBase", &Outfit::pet}};
    Outfit counts;
    for (const auto& file : engine::FilesIn(configFolder / "remote", ".json")) {
        // Parsing without exceptions turns a missing or malformed file into a discarded value, in
        // which `contains` finds nothing, so such a file leaves the counts alone.
        const auto document = nlohmann::json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
        for (const auto& [table, count] : kTables) {
            if (document.contains(table)) counts.*count = static_cast<int32_t>(document[table].size());
        }
    }
    return counts;
}

std::vector<SkillTerms> ReadSkills(const std::filesystem::path& configFolder) {
    std::vector<SkillTerms> skills;
    for (const auto& file : engine::FilesIn(configFolder / "remote", ".json")) {
        const auto document = nlohmann::json::parse(engine::ReadFile(file).value_or(""), nullptr, false);
        if (!document.is_object() || !document.contains("ItemDataBase") || !document["ItemDataBase"].is_array())
            continue;
        // A later file with this table replaces the earlier rows instead of adding to them.
        skills.clear();
        for (const auto& row : document["ItemDataBase"]) {
            // An absent or non-integer field counts as 0. The row is still pushed, because
            // skipping it would shift every later skill away from its index k - 1.
            const auto number = [&](const char* key) {
                const auto value = row.is_object() ? row.find(key) : row.end();
                return value != row.end() && value->is_number_integer() ? value->get<int>() : 0;
            };
            skills.push_back({.uses = number("UseNumber"),
                              .releasing = static_cast<double>(number("ReleasingTime")),
                              .lasting = static_cast<double>(number("LastingTime"))});
        }
    }
    return skills;
}

} // namespace

BotKit::BotKit(const std::filesystem::path& configFolder)
    : names_(ReadNames()), wardrobe_(CountWardrobe(configFolder)), skills_(ReadSkills(configFolder)) {}

Navigator& BotKit::WaitingRoom() {
    if (!waitingRoom_) waitingRoom_.emplace(Arena::LoadWaitingRoom());
    return *waitingRoom_;
}

Navigator& BotKit::Map(E_MapType map) {
    // A `std::map` never moves its elements, so references handed out earlier stay valid when
    // another map is added.
    if (!maps_.contains(map)) maps_.emplace(map, Arena::Load(map));
    return maps_.at(map);
}

Player BotKit::Recruit(const std::vector<Player>& others, engine::RandomGenerator& random) {
    // Ids count up from just above `kLastAccountId`, and start again there rather than overflow.
    if (lastId_ == std::numeric_limits<int32_t>::max()) lastId_ = kLastAccountId;
    Player bot{.id = ++lastId_, .isBot = true};

    std::vector<std::string> free = names_;
    std::erase_if(free, [&](const std::string& name) { return std::ranges::count(others, name, &Player::name) > 0; });
    // When every name is taken, the id supplies one: the third bot recruited would be Goose3.
    bot.name = free.empty() ? fmt::format("Goose{}", bot.id - kLastAccountId) : random.Pick(free);

    const auto draw = [&](int count, float chance) { return random.Chance(chance) ? random.Range(0, count) : 0; };
    // Braces evaluate from left to right, which fixes the order of the draws for a given seed.
    bot.outfit = {draw(wardrobe_.hat, kHatChance), draw(wardrobe_.skin, kSkinChance), draw(wardrobe_.pet, kPetChance)};
    return bot;
}

} // namespace server
