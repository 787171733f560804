#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/global/Cosmetics.h"

template <class Row>
using Table = std::vector<std::shared_ptr<Row>>;

/// A prize of the coupon draw. Seven rows make a pool. `ServerTables::DrawDataBase` to its readers; it stands apart
/// for the message that carries one.
struct DrawDataBase {
    int Type = 0; ///< 0 `DrawPet`, 1 `DrawHat`, 2 `Number` gold.
    int Number = 0;
    std::string DrawHat;
    std::string DrawPet;
};

/// The eleven tables of the remote configuration; a part of `XGlobal`. A table that the document lacks is empty.
/// Players tell each other what they wear by position in these tables. For the texts that hold lists see `CommaList.h`.
class ServerTables {
public:
    using DrawDataBase = ::DrawDataBase;

    /// The gold of a finished match. The `Dmm` fields are Rariredo's.
    struct GoldBonus {
        std::string Basic;  ///< "ducks_crew"
        std::string Result; ///< "win_loss"
        int Mission = 0;
        int Kill = 0;
        int VoteGhost = 0;  ///< For each duck that the player helped vote out.
        int UrgentTask = 0; ///< For each sabotage.
        int ClothParameter = 0;
        std::string DmmBasic; ///< "seekers_hiders"
        std::string DmmResult;
        int DmmKill = 0;
    };

    /// One period of the weekend draw.
    struct WeekendDataBase {
        std::string Time;   ///< "start,end" in Unix seconds, both included.
        std::string Coupon; ///< Granted for the day's third and fifth mission.
        std::string Reward; ///< "label_coupons,label_coupons,pet"
        std::string Price;
    };

    /// Row k is the `ActorSkill` k + 1.
    struct ItemDataBase {
        std::string Type; ///< Who may use it: 0 the caught, 1 hiders, 2 seekers.
        std::string name;
        std::string Cname;
        int Number = 0;
        int ADNumber = 0;
        int UseNumber = 0; ///< In one match.
        int BuyNumber = 0;
        int ReleasingTime = 0;
        int LastingTime = 0;
    };

    /// One period of the daily pass.
    struct PassDataBase {
        std::string Time;
        std::string Gold;   ///< Ten amounts.
        std::string Reward; ///< "hat,pet,skin,suit position,pet"
    };

    struct SkillDrawConfig {
        int Id = 0;
        int Probability = 0;
    };

    /// Reads the tables that the document holds. Throws at the first bad value, keeping what was read before it.
    void ParseData(std::string_view document);

    // By name: the first such row, or null.
    std::shared_ptr<SkinData> GetEquip_Skin(std::string_view name) const;
    std::shared_ptr<HatData> GetEquip_Hat(std::string_view name) const;
    std::shared_ptr<PetData> GetEquip_Pet(std::string_view name) const;
    // By position. Outside the table: the first skin or hat (an empty one when there is none), and no pet.
    std::shared_ptr<SkinData> GetEquip_Skin(int index) const;
    std::shared_ptr<HatData> GetEquip_Hat(int index) const;
    std::shared_ptr<PetData> GetEquip_Pet(int index) const;
    // 0 for an unknown name.
    int GetSkinIdxByName(std::string_view name) const;
    int GetHatIdxByName(std::string_view name) const;
    int GetPetIdxByName(std::string_view name) const;
    int GetSuitIdxByName(std::string_view name) const;

    /// In videos: one less than its two parts. None when the tables lack a part.
    std::optional<int> GetSuitPrice(const Suit& suit) const;

    Table<SkinData> skins;
    Table<HatData> hats;
    Table<DrawDataBase> drawDataBases;
    Table<GoldBonus> goldBonus; ///< Only the first row counts.
    Table<SuitData> suitDatas;
    Table<PetData> petDatas;
    Table<WeekendDataBase> weekendDataBases;
    Table<ItemDataBase> itemDataBases;
    Table<PassDataBase> passDataBases;
    Table<SkillDrawConfig> TenDrawData; ///< Row i pays `skillDrawDatas[i]`.
    Table<SkillDrawConfig> OneDrawData; ///< A row pays the skill `Id` + 1.
};
