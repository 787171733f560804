/*
 * Parses small maps written as JSON text and checks the shapes, properties and error messages that
 * come out. MapOf wraps the given objects in one fixed map, so most tests spell out only their
 * objects. The numbers in that wrapper decide the expected coordinates: pixels with y down become
 * world units with y up around the origin.
 */
#include <gmock/gmock.h>

#include "engine/base/TiledMap.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Ten units square, with the origin in the middle.
TiledMap MapOf(const std::string& objects) {
    // One unit is 100 pixels, the origin lies at (500, 500) and the group shifts its contents
    // right by 100. A pixel (x, y) therefore becomes ((x + 100 - 500) / 100, (500 - y) / 100).
    return TiledMap::Parse(R"({"type": "map", "orientation": "orthogonal", "height": 10, "tileheight": 100,
        "properties": [{"name": "originX", "type": "int", "value": 500}, {"name": "originY", "type": "int", "value": 500}],
        "layers": [{"type": "tilelayer"}, {"type": "group", "offsetx": 100, "layers": [
            {"type": "objectgroup", "name": "things", "objects": [)" +
                               objects + "]}]}]}",
                           "tiny");
}

TEST(TiledMap, GivesShapesInWorldUnitsWithYUp) {
    const TiledMap map = MapOf(R"(
        {"id": 1, "type": "wall", "x": 400, "y": 300, "width": 200, "height": 100},
        {"id": 2, "class": "spawn", "x": 300, "y": 600, "point": true},
        {"id": 3, "type": "pond", "x": 400, "y": 300, "width": 400, "height": 200, "ellipse": true},
        {"id": 4, "type": "pond", "x": 400, "y": 500, "polygon": [{"x": 0, "y": 0}, {"x": 200, "y": 0}, {"x": 0, "y": -200}]})");

    EXPECT_EQ(map.ById(1).bounds, (Rect{{0, 1}, {2, 2}}));
    EXPECT_EQ(map.ById(1).layer, "things");
    // Object 2 is found although it gives its type under "class".
    EXPECT_EQ(map.FirstOfType("spawn").Centre(), Vec2(-1, -1));
    const auto ponds = map.OfType("pond");
    ASSERT_EQ(ponds.size(), 2u);
    // The ellipse has its centre at (2, 1) and radii 2 and 1. Both points lie in its bounding box,
    // but only the first is within the curve: 1.9 / 2 squared is about 0.9, and the second point
    // adds 0.81 to that.
    EXPECT_TRUE(ponds[0]->Contains({3.9f, 1}));
    EXPECT_FALSE(ponds[0]->Contains({3.9f, 1.9f}));
    EXPECT_EQ(ponds[1]->bounds, (Rect{{0, 0}, {2, 2}}));
    // The sloping side is x + y = 2, so a sum of 1.5 is inside and 2.5 outside.
    EXPECT_TRUE(ponds[1]->Contains({0.5f, 1}));
    EXPECT_FALSE(ponds[1]->Contains({1.5f, 1}));
}

TEST(TiledMap, PropertiesAreTypedAndNameTheirOwnerInErrors) {
    const TiledMap map = MapOf(R"({"id": 7, "x": 0, "y": 0, "properties": [
        {"name": "step", "type": "int", "value": 2}, {"name": "sprite", "type": "string", "value": "a/b"},
        {"name": "flip", "type": "bool", "value": true}, {"name": "link", "type": "object", "value": 7},
        {"name": "unset", "type": "object", "value": 0}]})");
    const TiledObject& object = map.ById(7);

    EXPECT_EQ(object.Float("step"), 2);
    EXPECT_EQ(object.Text("sprite"), "a/b");
    EXPECT_EQ(object.Int("link"), 7);
    // An object link of 0 counts as unset, so the fallback is returned.
    EXPECT_EQ(object.Int("unset", -1), -1);
    EXPECT_TRUE(object.Flag("flip"));
    // The fallback covers an absent property, not one of the wrong type.
    EXPECT_THAT([&] { object.Int("sprite", 0); },
                ThrowsMessage<std::runtime_error>("tiny, object 7: the property \"sprite\" is not an integer"));
    EXPECT_THAT([&] { object.Int("room"); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"room\" is missing")));
}

TEST(TiledMap, SaysWhatIsWrongWithABadFile) {
    // Each pair holds the objects to splice in and a part of the expected message. The lone brace
    // makes the whole document invalid JSON.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {R"({"id": 1, "x": "left", "y": 0})", "tiny, object 1"},
        {R"({"id": 1, "x": 0, "y": 0}, {"id": 1, "x": 0, "y": 0})", "used twice"},
        {R"({"id": 1, "x": 0, "y": 0, "rotation": 45})", "rotated"},
        {R"({"id": 1, "x": 0, "y": 0, "polygon": []})", "too few corners"},
        {R"({"id": 1, "x": 0, "y": 0, "properties": [{"name": "a", "type": "object", "value": 9}]})",
         "missing object 9"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { MapOf(bad.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
    }
    EXPECT_THAT([] { TiledMap::Parse("[]"); }, ThrowsMessage<std::runtime_error>(HasSubstr("not a Tiled map")));
    EXPECT_THAT([] { TiledMap::Shipped("nowhere"); }, ThrowsMessage<std::runtime_error>(HasSubstr("nowhere.json")));
}

} // namespace
} // namespace engine
