/*
 * Builds the consoles, the vents with their arrows, and the fence from the objects in a map's
 * file. Consoles and vents are made through the site's AddTrigger and then adjusted, mainly in who
 * may use them. Vents take two passes, because an arrow needs the vent it leads to, and that one
 * may come later in the file.
 */
#include "core/kit/Palette.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "match/map/MapOrder.h"
#include "match/map/MapSite.h"
#include "match/world/EmergencyReportTrigger.h"
#include "match/world/Frames.h"
#include "match/world/GreenMapTrigger.h"
#include "match/world/ShopTrigger.h"
#include "match/world/Silhouette.h"
#include "match/world/Vent.h"
#include "match/world/WorldLayout.h"
#include "tasks/cameras/MonitoringTrigger.h"

using namespace engine;

namespace {

constexpr float kVentArrowDistance = 1.35f;
constexpr float kLeastDegreesBetweenArrows = 50;

// The sine takes the scale from 1 up to 1.1, down to 0.9 and back to 1, so the loop closes without
// a jump.
void Pulse(SceneObject& arrow, float progress) {
    arrow.SetLocalScale(1 + 0.1f * std::sin(Radians(360 * progress)));
}

void BuildVentArrow(Vent& from, Ref<Vent> to, float angle) {
    const auto arrow = SceneObject::Create("VentArrow", from.Object());
    // It stays hidden until Vent::SetAllFlagState shows it, when somebody starts to operate the
    // vent.
    arrow->SetActive(false);
    arrow->SetLocalPosition(DirectionOf(angle) * kVentArrowDistance);
    arrow->SetLocalAngle(angle);
    arrow->Add<SpriteRenderer>("world/vent_arrow")->sortingOrder = MapOrder::kSign;
    arrow->Add<Animator>(AnimationClip{.seconds = 0.9f, .loop = true, .pose = Pulse});
    arrow->Add<VentArrow>()->outPutVent = to;
}

/// Each points at its vent, unless the two would then cover each other.
void BuildVentArrows(Vent& from, const std::vector<Ref<Vent>>& exits) {
    std::vector<float> angles;
    for (const auto& exit : exits) angles.push_back(AngleOf(exit->Object().Position() - from.Object().Position()));
    if (angles.size() == 2) {
        // The remainder gives the shorter way round: from 170 to -170 degrees the plain difference
        // is -340, but the gap is 20.
        const float gap = std::remainder(angles[1] - angles[0], 360.0f);
        // Each arrow gives way by half of what is missing. A gap of 20 lacks 30, so 170 and -170
        // become 155 and -155, which are 50 apart. A gap of 50 or more gives a push of 0.
        const float push = std::copysign(std::max(0.0f, kLeastDegreesBetweenArrows - std::abs(gap)) / 2, gap);
        angles[0] -= push;
        angles[1] += push;
    }
    for (size_t i = 0; i < exits.size(); ++i) BuildVentArrow(from, exits[i], angles[i]);
}

Ref<Vent> BuildVent(const MapSite& site, const TiledObject& object) {
    const auto vent = site.AddTrigger<Vent>(object);
    vent->tartgetType = ActorType::Killer;
    vent->marker = nullptr; // It would stand among the arrows.
    vent->edgeGlow->SetColor(Palette::Coral);

    const auto lid = site.scenery.PictureOf(object.Int("fixture"));
    const AnimationClip opening = AnimationClip::Once(FramesOf(*lid), 20);
    // The same frames run backwards to close the lid, so one bool, set by Vent::SetAllFlagState,
    // drives both ways.
    vent->lid = lid->Object().Add<Animator>(TwoPositions("Open", opening, opening.Reversed()));
    return vent;
}

} // namespace

void BuildConsoles(const MapSite& site) {
    for (const TiledObject* stand : site.Consoles("shop")) site.AddTrigger<ShopTrigger>(*stand);
    for (const TiledObject* desk : site.Consoles("cameras")) site.AddTrigger<MonitoringTrigger>(*desk);

    // Only the emergency buttons and map tables are collected; the shop and camera triggers keep
    // their target type in every mode.
    std::vector<Ref<BaseTrigger>> crewConsoles;
    for (const TiledObject* button : site.Consoles("emergency")) {
        crewConsoles.push_back(site.AddTrigger<EmergencyReportTrigger>(*button));
    }
    for (const TiledObject* table : site.Consoles("map"))
        crewConsoles.push_back(site.AddTrigger<GreenMapTrigger>(*table));
    if (!site.rariredo) return;
    // Hide and seek has no meetings, the table would give the hiders away, and nobody there is of this side.
    for (const auto& console : crewConsoles) console->tartgetType = ActorType::Astronaut;
}

void BuildVents(const MapSite& site) {
    // Keyed by the object's id in the map file, which is what the links refer to.
    std::map<int, Ref<Vent>> vents;
    for (const TiledObject* object : site.file.OfType("vent")) vents[object->id] = BuildVent(site, *object);

    for (const auto& [id, vent] : vents) {
        const TiledObject& object = site.file.ById(id);
        std::vector<Ref<Vent>> exits;
        for (const char* link : {"link1", "link2"}) {
            // A link must carry the id of a vent on this map, or `at` throws.
            if (object.Has(link)) exits.push_back(vents.at(object.Int(link)));
        }
        BuildVentArrows(*vent, exits);
    }
}

void BuildFence(const MapSite& site) {
    const Rect area = site.file.FirstOfType("minimap").bounds;
    // The corners go round the area in order, so that the chain follows its edges and does not cut
    // across.
    const std::vector<Vec2> corners{area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    SceneObject::Create("Fence", site.root)->Add<Collider>(Shape::Chain{corners, true});
}
