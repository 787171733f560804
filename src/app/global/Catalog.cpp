/*
 * Reads the game's shipped tables from JSON files and the disguises from the map files, and
 * answers lookups in them. `LoadCatalog` runs each file through `ReadCatalogFile`, which turns
 * rows into records with one reader function per table. Lookups by type or index fall back to the
 * first row, while a hat without a row gives null. The lookups hand out references into the lists,
 * so these must not grow while a caller still holds one.
 */
#include "app/global/Catalog.h"

#include <algorithm>

#include "app/config/JsonFields.h"
#include "engine/base/Checked.h"
#include "engine/base/Files.h"
#include "engine/base/TiledMap.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ErrorBoundary.h"
#include "match/map/MapManager.h"

using namespace engine;

namespace {

Color ReadColor(const Json& text) {
    const auto color = Color::Parse(text.get<std::string>());
    if (!color) throw std::invalid_argument(text.dump() + " is not a colour");
    return *color;
}

Vec2 ReadVector(const Json& pair) {
    // A list of one number throws, and numbers after the second are ignored.
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Members read with `at` are required and throw when missing; those read with `value` have
// defaults. A row with only a type and a description becomes a normal mission at step 0 of 1, on
// no particular map.
Catalog::MissionData ReadMission(const Json& row) {
    return {.type = row.at("type"),
            .BigType = row.value("BigType", MissionBigType::Normal),
            .description = row.at("description"),
            .curStep = row.value("curStep", 0),
            .step = row.value("step", 1),
            .map = row.contains("map") ? std::optional(row.at("map").get<E_MapType>()) : std::nullopt};
}

Catalog::ColorData ReadColors(const Json& row) {
    return {ReadColor(row.at("bodyColor")), ReadColor(row.at("footColor")), ReadColor(row.at("headColor"))};
}

Catalog::SkillDrawData ReadSkillPrize(const Json& row) {
    return {.skillTypes = row.at("skillTypes"), .Num = row.at("Num")};
}

std::shared_ptr<HatIconData> ReadHatIcon(const Json& row) {
    return std::make_shared<HatIconData>(
        HatIconData{row.at("name"), ReadVector(row.at("shopItemSize")), ReadVector(row.at("shopItemAnchor"))});
}

std::shared_ptr<CampPanelData> ReadPanel(const Json& row) {
    return std::make_shared<CampPanelData>(CampPanelData{
        .Occupation = row.value("Occupation", EnumType::OccupationType::NoOccupation),
        .OccupationName = row.at("OccupationName"),
        .CampState = row.at("CampState"),
        .CampBackColor = ReadColor(row.at("CampBackColor")),
        .SkillIcon = Resources::LoadSprite(row.value("SkillIcon", "")),
        .SkillIcon1 = Resources::LoadSprite(row.value("SkillIcon1", "")),
    });
}

void ReadCatalogFile(const std::filesystem::path& file, Catalog& catalog) {
    const Json document = Json::parse(ReadFile(file).value_or(""));
    // Adds rows behind those of earlier files: after a file with 3 missions, the next file's first
    // one gets index 3. A missing key counts as an empty list. A row that throws ends the reading
    // of its file, but the rows before it stay.
    const auto append = [&](const char* key, auto& list, auto read) {
        for (const Json& row : document.value(key, Json::array())) list.push_back(read(row));
    };
    const auto readPanel = [&](const char* key, std::shared_ptr<CampPanelData>& panel) {
        // Unlike a list, a panel is replaced, so the last file that has the key wins. Without the
        // key the default panel stays, which keeps the pointer from being null.
        if (document.contains(key)) panel = ReadPanel(document[key]);
    };
    append("missionDatas", catalog.missionDatas, ReadMission);
    append("colorDatas", catalog.colorDatas, ReadColors);
    append("skillDrawDatas", catalog.skillDrawDatas, ReadSkillPrize);
    append("hatIconDatas", catalog.hatIconDatas, ReadHatIcon);
    append("CampPanelDatas", catalog.CampPanelDatas, ReadPanel);
    readPanel("DefaultGoosePanelData", catalog.DefaultGoosePanelData);
    readPanel("DefaultDuckPanelData", catalog.DefaultDuckPanelData);
}

template <class Row>
const Row& AtOrFirst(const std::vector<Row>& rows, int64_t index) {
    // Static, because the caller gets a reference that must outlive the call.
    static const Row kEmpty;
    // With 3 rows, both -1 and 7 give row 0.
    return rows.empty() ? kEmpty : rows[HasIndex(rows, index) ? index : 0];
}

} // namespace

void Catalog::LoadCatalog() {
    for (const auto& file : FilesIn(AssetRoot() / "config/catalog", ".json")) {
        // The guard wraps a single file, not the loop, and is given the path to tell which file it
        // was.
        Guard(file.string(), [&] { ReadCatalogFile(file, *this); });
    }
}

const Catalog::MissionData& Catalog::GetMissionData(MissionType type) const {
    const auto fits = [&](const MissionData& row) {
        // A row without a map is compared as if it had `missionMap`, so it fits on any map. The
        // first fitting row wins, so a general row placed before a map's own one hides it.
        return row.type == type && row.map.value_or(missionMap) == missionMap;
    };
    // A miss yields the list's size, such as 5 for 5 rows, which is no valid index and so leads to
    // the first row.
    return AtOrFirst(missionDatas, std::ranges::find_if(missionDatas, fits) - missionDatas.begin());
}

const Catalog::ColorData& Catalog::GetColorData(int index) const {
    return AtOrFirst(colorDatas, index);
}

std::shared_ptr<HatIconData> Catalog::GetHatIconData(std::string_view name) const {
    // Reads `name` through each pointer, so the list must hold no null; `ReadHatIcon` never
    // returns one.
    const auto found = std::ranges::find(hatIconDatas, name, &HatIconData::name);
    return found == hatIconDatas.end() ? nullptr : *found;
}

ChangeData_SO ChangeData_SO::FromMaps() {
    ChangeData_SO all;
    // The order must match the numbers of `E_MapType`, since `GetDmmChangeData` uses the map's
    // number as an index here.
    for (const char* map : {"spaceship", "planet"}) {
        DmmChangeData& table = all.dmmChangeData.emplace_back(DmmChangeData{.dataName = map});
        const TiledMap plan = TiledMap::Shipped(map);
        for (const TiledObject* morph : plan.OfType("morph")) {
            // Any box text other than "coupon", or none, means gold.
            const auto box = morph->Text("box") == "coupon" ? ChangeDataType::Coupon : ChangeDataType::Gold;
            // The row is added whatever the sprite lookup returns, so that the positions of later
            // disguises do not shift.
            table.changeDatas.push_back({Resources::LoadSprite(morph->Text("sprite")), box});
        }
    }
    return all;
}

std::vector<Catalog::ChangeData> ChangeData_SO::GetDmmChangeData(E_MapType map) const {
    const int index = static_cast<int>(map);
    if (!HasIndex(dmmChangeData, index)) return {};
    return dmmChangeData[index].changeDatas;
}

std::vector<Catalog::ChangeData> ChangeData_SO::GetCurrDmmChangeData() const {
    const auto map = MapManager::instance ? MapManager::instance->currentMap : nullptr;
    // Without a manager or a current map, the spaceship's disguises are given.
    return GetDmmChangeData(map ? map->mapType : E_MapType::Spaceship);
}
