/*
 * Gives a map its background sound from the objects in its file. Rooms of certain types get a
 * looping sound zone over their bounds. The rest depends on whether the map has `outdoorZone`
 * objects: with them it gets weather tied to those areas, without them a constant hum.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "match/actor/MatchLayers.h"
#include "match/light/LightShaders.h"
#include "match/map/MapOrder.h"
#include "match/map/MapSite.h"
#include "match/sound/SoundLayout.h"
#include "match/world/OutdoorZone.h"
#include "match/world/Room.h"
#include "match/world/WorldLayout.h"

using namespace engine;

namespace {

// A type missing here gets no sound zone. Several types may share a clip, as the two engines and
// the reactor do.
const std::map<Room::RoomType, std::string> kRoomSounds{
    {Room::RoomType::UpperEngine, "ambience/machine"}, {Room::RoomType::LowerEngine, "ambience/machine"},
    {Room::RoomType::Reactor, "ambience/machine"},     {Room::RoomType::Electrical, "ambience/electric"},
    {Room::RoomType::Shields, "ambience/electric"},
};

constexpr AudioOptions kAlways{.loop = true, .playOnEnable = true};

// Wind and snow sit on one object and both play from the moment it is enabled. The returned
// `Weather` holds both, so a zone needs just this one reference to reach them.
Ref<Weather> BuildWeather(Ref<SceneObject> parent) {
    const auto object = SceneObject::Create("Weather", parent);
    const auto weather = object->Add<Weather>();
    weather->wind = object->Add<AudioSource>("ambience/wind", kAlways);
    // Wide enough that a running player never reaches its edge.
    weather->snow = object->Add<ParticleSystem>(ParticleOptions{.sprites = {Resources::LoadSprite("world/snowflake")},
                                                                .rate = 170,
                                                                .playOnEnable = true,
                                                                .area = {30, 22},
                                                                .lifetime = {2, 3},
                                                                .direction = {235, 260},
                                                                .speed = {0.8f, 1.7f},
                                                                .size = {0.08f, 0.17f},
                                                                .fadeIn = 0.2f});
    weather->snow->sortingOrder = MapOrder::kWeather;
    weather->snow->material.shader = &LightShaders::Blend;
    return weather;
}

} // namespace

void BuildAmbience(const MapSite& site) {
    for (const TiledObject* room : site.file.OfType("room")) {
        // The room's number in the map file is taken as a `RoomType`; a number without an entry in
        // the table finds nothing and the room is skipped.
        const auto sound = kRoomSounds.find(static_cast<Room::RoomType>(room->Int("room")));
        if (sound != kRoomSounds.end()) BuildSoundZone(site.root, room->bounds, sound->second);
    }

    const auto buildings = site.file.OfType("outdoorZone");
    // An indoor map ends here: the hum has no area or trigger, and no `Weather` is built.
    if (buildings.empty()) {
        SceneObject::Create("Hum", site.root)->Add<AudioSource>("ambience/spaceship", kAlways);
        return;
    }
    // Built once, ahead of the loop, and shared: a map with three outdoor zones has three
    // `OutdoorZone` components pointing at the same wind and snow.
    const auto weather = BuildWeather(site.root);
    for (const TiledObject* building : buildings) {
        site.AddArea(*building, building->name, MatchLayer::kOutdoorZone)->Add<OutdoorZone>()->weather = weather;
    }
}
