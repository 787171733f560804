/*
 * Finds the pictures and animations of cosmetics by name and decides whether an item may be worn.
 * An item counts as kept when it is free or unlocked in `LocalDB`; otherwise its timed grant
 * decides, an end time in Unix seconds stored under the item's name. Granting writes that end time
 * and the availability checks compare it with the current time, so nothing has to run when a grant
 * ends.
 */
#include "app/global/Cosmetics.h"

#include <algorithm>
#include <limits>

#include "app/progress/LocalDB.h"
#include "engine/animation/AnimatorController.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

/// A name comes from the server, so it may pick a picture within its folder and nothing else.
SpritePtr LoadPicture(const std::string& kind, const char* folder, const std::string& name) {
    if (kind.empty() || name.empty() || name.find_first_of("/\\") != name.npos) return nullptr;
    return Resources::LoadSprite(kind + folder + name);
}

int64_t Now() {
    return Time::UnixMillis() / 1000;
}

void Grant(const std::string& name, int seconds) {
    // The end time is stored as an int, so the sum is made in 64 bits and capped before the cast.
    // Casting first could turn a far end time negative, and the grant would count as over.
    LocalDB::SetClockTime(name, static_cast<int>(std::min<int64_t>(Now() + seconds, std::numeric_limits<int>::max())));
}

bool IsKept(const BaseEquipmentData& item, EquipType type) {
    // A free item needs no unlock entry, so `LocalDB` is not asked about it.
    return item.priceType == PriceType::Free || LocalDB::GetEquipUnlockState(item.name, type);
}

} // namespace

SpritePtr BaseEquipmentData::LoadSprite() const {
    return name == kDefaultItem ? nullptr : LoadPicture(Path(), "/", name);
}

SpritePtr BaseEquipmentData::LoadIcon() const {
    return LoadPicture(Path(), "/Icon/", name);
}

bool BaseEquipmentData::IsAvailable(EquipType type) const {
    return IsKept(*this, type) || IsOnTimedGrant(type);
}

bool BaseEquipmentData::IsOnTimedGrant(EquipType type) const {
    // Something kept is never reported as on a grant, even while one runs. A grant of 60 seconds
    // made at 1000 holds up to 1059 and is over at 1060.
    return !IsKept(*this, type) && Now() < LocalDB::GetClockTime(name);
}

void BaseEquipmentData::GrantForATime() const {
    Grant(name, RemainTime);
}

SpritePtr PetData::LoadSprite() const {
    if (name == kDefaultItem) return nullptr;
    const std::string frame = name + "_idle0002";
    // A pet with animation frames is shown by one of them, any other by its single still picture:
    // "cat" gives "Pets/cat_idle0002" if that exists, else "Default/cat_idle0001".
    if (Resources::HasSprite(Path() + "/Pets/" + frame)) return LoadPicture(Path(), "/Pets/", frame);
    return LoadPicture(Path(), "/Default/", name + "_idle0001");
}

// A pet needs an icon of its own only when its frame would not do: it has none, or is drawn in key colours.
SpritePtr PetData::LoadIcon() const {
    return Resources::HasSprite(Path() + "/Icon/" + name) ? BaseEquipmentData::LoadIcon() : LoadSprite();
}

AnimatorControllerPtr PetData::LoadOverrideController() const {
    const auto loop = [&](const std::string& action, float seconds) {
        AnimationClip clip{.seconds = seconds, .loop = true};
        for (const SpritePtr& frame : Resources::LoadAllSprites(Path() + "/Pets")) {
            // Picks one pet's frames for one action out of the shared folder. The underscore that
            // starts the action ends the name, so "pet1" does not pick up "pet10_walk0001". Frames
            // stay in the order in which they were loaded.
            if (frame->Name().starts_with(name + action)) clip.frames.push_back(frame);
        }
        return clip;
    };
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{"Idle", loop("_idle", 0.9f)}, {"Move", loop("_walk", 0.36f)}},
                           .transitions = {{"Idle", "Move", {{"Move", true}}}, {"Move", "Idle", {{"Move", false}}}}});
}

SpritePtr Suit::LoadIcon() const {
    return LoadPicture(Path(), "/Icon/", name);
}

void Suit::GrantForATime() const {
    // The end time goes under the suit's own name; those of its hat and skin are not touched here.
    Grant(name, RemainTime);
}
