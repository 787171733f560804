/*
 * Fills the tables of cosmetics, draws, bonuses and passes from one served document and looks rows
 * up by name or position. `ParseData` calls `ReadTable` for each table, which gets the row type's
 * field list from an overload of `FieldsOf` and lets `ReadFields` fill the rows. Rows are shared
 * pointers, so a row that a caller still holds outlives a later reload. The lookups differ in what
 * they give for a miss: null, the first row or position 0.
 */
#include "app/global/ServerTables.h"

#include <concepts>

#include <fmt/core.h>

#include "app/config/JsonFields.h"
#include "engine/base/Checked.h"

namespace {

// Needs a type called `Row` in scope: a template parameter in the first overload, an alias in the
// others. The member's own name becomes the key, so renaming a member changes what is read from
// the document.
#define FIELD(field) JSON_FIELD(Row, field)

// Serves skins, hats and pets, which share the base record; the argument only selects the
// overload. `&Row::name` points to a member of the base, which `JsonField` accepts because it
// takes the owner as a separate type.
template <std::derived_from<BaseEquipmentData> Row>
JsonFields<Row> FieldsOf(const Table<Row>&) {
    return {FIELD(name),      FIELD(priceType),      FIELD(price),  FIELD(Cname),
            FIELD(CnameType), FIELD(ClothGoldBonus), FIELD(Remain), FIELD(RemainTime)};
}

// `SuitData` does not derive from `BaseEquipmentData`, so it needs a list of its own.
JsonFields<SuitData> FieldsOf(const Table<SuitData>&) {
    using Row = SuitData;
    return {FIELD(name),      FIELD(priceType), FIELD(Id),       FIELD(Cname),
            FIELD(CnameType), FIELD(SuitHat),   FIELD(SuitSkin), FIELD(RemainTime)};
}

JsonFields<ServerTables::DrawDataBase> FieldsOf(const Table<ServerTables::DrawDataBase>&) {
    using Row = ServerTables::DrawDataBase;
    return {FIELD(Type), FIELD(Number), FIELD(DrawHat), FIELD(DrawPet)};
}

JsonFields<ServerTables::GoldBonus> FieldsOf(const Table<ServerTables::GoldBonus>&) {
    using Row = ServerTables::GoldBonus;
    return {FIELD(Basic),      FIELD(Result),         FIELD(Mission),  FIELD(Kill),      FIELD(VoteGhost),
            FIELD(UrgentTask), FIELD(ClothParameter), FIELD(DmmBasic), FIELD(DmmResult), FIELD(DmmKill)};
}

JsonFields<ServerTables::WeekendDataBase> FieldsOf(const Table<ServerTables::WeekendDataBase>&) {
    using Row = ServerTables::WeekendDataBase;
    return {FIELD(Time), FIELD(Coupon), FIELD(Reward), FIELD(Price)};
}

JsonFields<ServerTables::ItemDataBase> FieldsOf(const Table<ServerTables::ItemDataBase>&) {
    using Row = ServerTables::ItemDataBase;
    return {FIELD(Type),      FIELD(name),      FIELD(Cname),         FIELD(Number),     FIELD(ADNumber),
            FIELD(UseNumber), FIELD(BuyNumber), FIELD(ReleasingTime), FIELD(LastingTime)};
}

JsonFields<ServerTables::PassDataBase> FieldsOf(const Table<ServerTables::PassDataBase>&) {
    using Row = ServerTables::PassDataBase;
    return {FIELD(Time), FIELD(Gold), FIELD(Reward)};
}

JsonFields<ServerTables::SkillDrawConfig> FieldsOf(const Table<ServerTables::SkillDrawConfig>&) {
    using Row = ServerTables::SkillDrawConfig;
    return {FIELD(Id), FIELD(Probability)};
}

#undef FIELD

template <class Row>
void ReadTable(const Json& document, const char* key, Table<Row>& table) {
    // A key that is missing leaves the table as it was, so a document may update just some of the
    // tables.
    if (!document.contains(key)) return;
    // Cleared before the kind is checked, so a key with a wrong value leaves the table empty
    // rather than old.
    table.clear();
    const Json& rows = document[key];
    // An empty object passes as an empty list; an object with members is refused.
    if (!rows.is_array() && rows != Json::object()) throw std::invalid_argument(fmt::format("{} is not a list", key));

    const auto fields = FieldsOf(table);
    try {
        // The row joins the table before it is filled. A bad member therefore leaves it there as
        // the last one, holding the fields read so far.
        for (const Json& row : rows) ReadFields(row, fields, *table.emplace_back(std::make_shared<Row>()));
    } catch (const std::invalid_argument& error) {
        // The row that failed is the last one, so size - 1 is its index: a bad price in the third
        // hat gives "HatDataBase[2]: price: expected a 32-bit integer, not 2.5".
        throw std::invalid_argument(fmt::format("{}[{}]: {}", key, table.size() - 1, error.what()));
    }
}

template <class Row>
std::optional<int> PositionOf(const Table<Row>& table, std::string_view name) {
    for (int i = 0; i < engine::Count(table); ++i) {
        // The first of several rows with the same name wins.
        if (table[i]->name == name) return i;
    }
    return std::nullopt;
}

template <class Row>
std::shared_ptr<Row> Named(const Table<Row>& table, std::string_view name) {
    const auto position = PositionOf(table, name);
    return position ? table[*position] : nullptr;
}

template <class Row>
std::shared_ptr<Row> AtOrFirst(const Table<Row>& table, int index) {
    // A new default row on each call, not part of the table, so callers get no null even before
    // any data has arrived.
    if (table.empty()) return std::make_shared<Row>();
    return table[engine::HasIndex(table, index) ? index : 0];
}

} // namespace

void ServerTables::ParseData(std::string_view text) {
    // The whole text is parsed before a table is touched, so a syntax error changes nothing.
    const Json document = ParseDocument(text);
    // The tables are read in turn and the first error ends the reading. A bad suit row leaves the
    // four tables before it new, the suits cut short, and the pets and those after them as they
    // were.
    ReadTable(document, "SkinDataBase", skins);
    ReadTable(document, "HatDataBase", hats);
    ReadTable(document, "DrawDataBase", drawDataBases);
    ReadTable(document, "GoldBonusDataBase", goldBonus);
    ReadTable(document, "SuitDataBase", suitDatas);
    ReadTable(document, "PetDataBase", petDatas);
    ReadTable(document, "WeekendDrawDataBase", weekendDataBases);
    ReadTable(document, "ItemDataBase", itemDataBases);
    ReadTable(document, "PassDataBase", passDataBases);
    ReadTable(document, "TenDrawDataBase", TenDrawData);
    ReadTable(document, "OneDrawDataBase", OneDrawData);
}

std::shared_ptr<SkinData> ServerTables::GetEquip_Skin(std::string_view name) const {
    return Named(skins, name);
}

std::shared_ptr<HatData> ServerTables::GetEquip_Hat(std::string_view name) const {
    return Named(hats, name);
}

std::shared_ptr<PetData> ServerTables::GetEquip_Pet(std::string_view name) const {
    return Named(petDatas, name);
}

std::shared_ptr<SkinData> ServerTables::GetEquip_Skin(int index) const {
    return AtOrFirst(skins, index);
}

std::shared_ptr<HatData> ServerTables::GetEquip_Hat(int index) const {
    return AtOrFirst(hats, index);
}

std::shared_ptr<PetData> ServerTables::GetEquip_Pet(int index) const {
    // An index outside the table gives null here, not the first row as for skins and hats.
    return engine::HasIndex(petDatas, index) ? petDatas[index] : nullptr;
}

int ServerTables::GetSkinIdxByName(std::string_view name) const {
    // An unknown name gives 0, the same as a match in the first row. `GetEquip_Skin` by name tells
    // the two apart, as it returns null for a miss.
    return PositionOf(skins, name).value_or(0);
}

int ServerTables::GetHatIdxByName(std::string_view name) const {
    return PositionOf(hats, name).value_or(0);
}

int ServerTables::GetPetIdxByName(std::string_view name) const {
    return PositionOf(petDatas, name).value_or(0);
}

int ServerTables::GetSuitIdxByName(std::string_view name) const {
    return PositionOf(suitDatas, name).value_or(0);
}

std::optional<int> ServerTables::GetSuitPrice(const Suit& suit) const {
    const auto hat = GetEquip_Hat(suit.SuitHat);
    const auto skin = GetEquip_Skin(suit.SuitSkin);
    // There is no price unless both parts are in their tables.
    if (!hat || !skin) return std::nullopt;
    // Prices come from the served document.
    return engine::Saturated(int64_t{hat->price} + skin->price - 1);
}
