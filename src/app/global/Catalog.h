#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/global/GameEnums.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/resources/Sprite.h"
#include "protocol/MissionType.h"

/// Where a hat's icon sits in a shop cell, for a hat that the cell's own layout does not suit.
struct HatIconData {
    std::string name;
    engine::Vec2 shopItemSize;
    engine::Vec2 shopItemAnchor;
};

/// How a role is presented.
struct CampPanelData {
    EnumType::OccupationType Occupation = EnumType::OccupationType::NoOccupation;
    std::string OccupationName;
    std::string CampState; ///< The line under the name.
    engine::Color CampBackColor;
    engine::SpritePtr SkillIcon;
    engine::SpritePtr SkillIcon1; ///< For the second step of a two-step skill.
};

/// The tables that ship with the game; a part of `XGlobal`. Each file of `assets/config/catalog/` may hold any of them
/// under its field's name, and lists are joined in the files' order. Enumerations are written as numbers, colours as
/// "#RRGGBB", vectors as [x, y] and sprites as paths.
class Catalog {
public:
    struct MissionData {
        MissionType type = MissionType::CleanDishes;
        MissionBigType BigType = MissionBigType::Normal;
        std::string description = "完成***任务（tmp/tmp）"; ///< For `LanguageConfig::Pick`.
        int curStep = 0;
        int step = 1;
        std::optional<E_MapType> map; ///< For a number that each map uses in its own way.
    };

    struct ColorData {
        engine::Color bodyColor;
        engine::Color footColor;
        engine::Color headColor;
    };

    /// Something that a Rariredo hider can turn into.
    struct ChangeData {
        engine::SpritePtr sprite;
        ChangeDataType type = ChangeDataType::None;
    };

    /// A prize of the ten-draw: `Num` uses of each of the skills.
    struct SkillDrawData {
        std::vector<ActorSkill> skillTypes;
        int Num = 0;
    };

    void LoadCatalog();

    // The first row for an unknown type or index.
    const MissionData& GetMissionData(MissionType type) const;
    const ColorData& GetColorData(int index) const;
    /// Null for a hat without a row.
    std::shared_ptr<HatIconData> GetHatIconData(std::string_view name) const;

    std::vector<MissionData> missionDatas;
    E_MapType missionMap = E_MapType::Spaceship; ///< Whose rows `GetMissionData` reads.
    std::vector<ColorData> colorDatas;
    std::vector<SkillDrawData> skillDrawDatas;
    std::vector<std::shared_ptr<HatIconData>> hatIconDatas;
    std::shared_ptr<CampPanelData> DefaultGoosePanelData = std::make_shared<CampPanelData>();
    std::shared_ptr<CampPanelData> DefaultDuckPanelData = std::make_shared<CampPanelData>();
    std::vector<std::shared_ptr<CampPanelData>> CampPanelDatas;
};

/// One map's disguises. Players tell each other theirs by position.
struct DmmChangeData {
    std::string dataName;
    std::vector<Catalog::ChangeData> changeDatas;
};

/// The disguises of every map, by `E_MapType`: the "morph" objects of the maps' files.
struct ChangeData_SO {
    static ChangeData_SO FromMaps();

    /// Empty for a map without an entry.
    std::vector<Catalog::ChangeData> GetDmmChangeData(E_MapType map) const;
    /// Of the map being played.
    std::vector<Catalog::ChangeData> GetCurrDmmChangeData() const;

    std::vector<DmmChangeData> dmmChangeData;
};
