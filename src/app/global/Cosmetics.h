#pragma once

#include <memory>
#include <string>

#include "app/global/GameEnums.h"
#include "engine/resources/Sprite.h"

namespace engine {
struct AnimatorController;
}

/// A row of the skin, hat or pet table.
struct BaseEquipmentData {
    virtual ~BaseEquipmentData() = default;

    /// The folder of this kind's pictures.
    virtual std::string Path() const { return ""; }
    /// As worn. The default item has no picture.
    virtual engine::SpritePtr LoadSprite() const;
    /// As shown in the shop.
    virtual engine::SpritePtr LoadIcon() const;

    /// Owned, free, or within a timed grant.
    bool IsAvailable(EquipType type) const;
    /// Available through its timed grant alone.
    bool IsOnTimedGrant(EquipType type) const;
    /// Starts a grant of `RemainTime` seconds.
    void GrantForATime() const;

    std::string name;
    PriceType priceType = PriceType::Free;
    int price = 0;         ///< In videos, gold or chips.
    std::string Cname;     ///< For `LanguageConfig::Pick`.
    std::string CnameType; ///< The colour of its quality, as "#RRGGBB".
    int ClothGoldBonus = 0;
    bool Remain = false;
    int RemainTime = 0;
};

struct SkinData : BaseEquipmentData {
    std::string Path() const override { return "Skin"; }
};

struct HatData : BaseEquipmentData {
    std::string Path() const override { return "Hat"; }
    /// The hat takes its wearer's colour.
    bool colorChange() const { return name == "hat066" || name == "hat044" || name == "hat034"; }
};

struct PetData : BaseEquipmentData {
    std::string Path() const override { return "Pet"; }
    engine::SpritePtr LoadSprite() const override;
    engine::SpritePtr LoadIcon() const override;
    /// Idles and, while the bool "Move" is set, walks.
    std::shared_ptr<const engine::AnimatorController> LoadOverrideController() const;
};

/// A hat and a skin that are sold together.
struct Suit {
    virtual ~Suit() = default;

    virtual std::string Path() const { return ""; }
    virtual engine::SpritePtr LoadIcon() const;
    void GrantForATime() const;

    std::string name;
    int priceType = 0;
    int Id = 0; ///< Its position in the suit table.
    std::string Cname;
    std::string CnameType;
    std::string SuitHat;
    std::string SuitSkin;
    int RemainTime = 0;
};

struct SuitData : Suit {
    std::string Path() const override { return "Suit"; }
};

struct EquipLocation {
    std::string location;
};
