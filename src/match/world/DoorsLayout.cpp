/*
 * Builds the map's doors and decontamination rooms from the objects in its file. Both kinds of
 * door start from `BuildLeaf`, which makes the shared picture, collider, shadow and clips, and
 * then add their own component and animator. Clean rooms are built in a fixed order: showers, then
 * automatic doors, then the pads that refer to those doors.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "match/actor/MatchLayers.h"
#include "match/light/LightLayout.h"
#include "match/light/LightSettings2D.h"
#include "match/map/MapOrder.h"
#include "match/map/MapSite.h"
#include "match/world/AutoCloseDoor.h"
#include "match/world/Door.h"
#include "match/world/DoorShadow.h"
#include "match/world/EnterCleanRoom.h"
#include "match/world/Frames.h"
#include "match/world/WorldLayout.h"

using namespace engine;

namespace {

constexpr float kFramesPerSecond = 16;
constexpr float kHeardWithin = 9;

/// What both kinds of door are made of. It stands shut.
struct DoorLeaf {
    Ref<SceneObject> object;
    Ref<Collider> collider;
    Ref<LightSettings2D> shadow;
    AnimationClip opening, closing;
};

DoorLeaf BuildLeaf(const MapSite& site, const TiledObject& door) {
    const auto picture = MapScenery::BuildUpright(door, site.ParentFor(door));
    // The door's rectangle relative to its foot, as the collider and the shadow are placed from
    // the object. Bounds from (10, 5) to (12, 6) with a foot at (11, 5) give (-1, 0) to (1, 1).
    const Rect ground{door.bounds.min - door.Foot(), door.bounds.max - door.Foot()};

    DoorLeaf leaf{.object = picture->Object()};
    leaf.object->SetLayer(MatchLayer::kTerrain);
    // Both clips play their sounds through this source.
    leaf.object->Add<AudioSource>("", AudioOptions{.range = kHeardWithin});
    leaf.collider = leaf.object->Add<Collider>(Shape::Box{ground.Size()}, ColliderOptions{.offset = ground.Centre()});
    AddLightSettings(*leaf.object);
    leaf.shadow = BuildShadowCaster(leaf.object, ground);
    // Goes on the caster's object, not the door's, because `DoorShadow` reshapes the mesh renderer
    // it finds beside it.
    leaf.shadow->Object().Add<DoorShadow>(ground);

    leaf.opening = AnimationClip::Once(FramesOf(*picture), kFramesPerSecond);
    leaf.closing = leaf.opening.Reversed();
    leaf.opening.events = {SoundEvent("match/door_open")};
    leaf.closing.events = {SoundEvent("match/door_close")};
    return leaf;
}

Ref<AutoCloseDoor> BuildAutoDoor(const MapSite& site, const TiledObject& object) {
    const DoorLeaf leaf = BuildLeaf(site, object);
    const auto door = leaf.object->Add<AutoCloseDoor>();
    door->doorID = object.Int("doorId");
    // Rests on the first frame of `opening`, the shut door, in keeping with `state` being false at
    // first.
    door->anim = leaf.object->Add<Animator>(TwoPositions("Open", leaf.opening, leaf.closing));
    door->coll = leaf.collider;
    door->shadow = leaf.shadow;
    return door;
}

void BuildShower(const MapSite& site, const TiledObject& area) {
    // Sits on the area's parent: pads look for the room among their parents, and the room looks
    // for its doors among its children.
    const auto room = site.ParentFor(area)->Add<EnterCleanRoom>();
    // The map's number must be that of a `RoomType`, as it is also what the room sends to the
    // server to ask for a cleaning.
    room->type = static_cast<Room::RoomType>(area.Int("room"));

    const auto shower = SceneObject::Create("Shower", room->Object());
    shower->SetPosition(area.Centre() + Vec2{0, 1});
    room->cleanSound = shower->Add<AudioSource>("match/shower", AudioOptions{.range = kHeardWithin});
    // Steam is given off for 1.6 s and a puff lives up to 1.1 s, so the last is gone after 2.7 s.
    // The exit opens 2.2 s after the start, while some may still hang in the air.
    room->cleanEffect = shower->Add<ParticleSystem>(ParticleOptions{.sprites = {Resources::LoadSprite("world/steam")},
                                                                    .rate = 45,
                                                                    .duration = 1.6f,
                                                                    .area = area.bounds.Size() - 1.0f,
                                                                    .lifetime = {0.7f, 1.1f},
                                                                    .direction = {255, 285},
                                                                    .speed = {0.6f, 1.4f},
                                                                    .size = {0.4f, 0.8f},
                                                                    .growth = 2,
                                                                    .spin = {-40, 40},
                                                                    .fadeOut = 0.6f});
    room->cleanEffect->sortingOrder = MapOrder::kWeather;
    room->cleanEffect->material.enableHiden = true;
}

} // namespace

void BuildDoors(const MapSite& site) {
    for (const TiledObject* object : site.file.OfType("door")) {
        const DoorLeaf leaf = BuildLeaf(site, *object);
        const auto door = leaf.object->Add<Door>();
        door->doorId = object->Int("doorId");
        // The clips are the other way round from an automatic door's. The first frame of `closing`
        // is the open door, so this one rests open and plays `closing` when "Close" is set.
        door->animator = leaf.object->Add<Animator>(TwoPositions("Close", leaf.closing, leaf.opening));
        door->doorCollider = leaf.collider;
        door->doorShadowHandle = leaf.shadow;
    }
}

void BuildCleanRooms(const MapSite& site) {
    for (const TiledObject* area : site.file.OfType("room")) {
        if (area->Flag("clean")) BuildShower(site, *area);
    }

    std::map<int, Ref<AutoCloseDoor>> doors;
    // Keyed by the object's id in the map, which is what a pad's "door" holds, and not by
    // `doorID`, which goes to the server.
    for (const TiledObject* door : site.file.OfType("autoDoor")) doors[door->id] = BuildAutoDoor(site, *door);

    using Kind = CleanRoomTrigger::TriggerEnum;
    for (const TiledObject* object : site.file.OfType("pad")) {
        const auto pad = site.AddArea(*object, "Pad")->Add<CleanRoomTrigger>();
        // Any kind other than "startClean" makes a pad that opens a door.
        pad->triggerEnum = object->Text("kind") == "startClean" ? Kind::startClean : Kind::openDoor;
        // A pad naming a door that is not on the map throws here. `OnTriggerEnter` relies on this,
        // as it uses `targetDoor` unchecked.
        if (pad->triggerEnum == Kind::openDoor) pad->targetDoor = doors.at(object->Int("door"));
    }
}
