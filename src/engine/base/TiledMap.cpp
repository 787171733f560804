/*
 * Reads a Tiled JSON map into a flat list of objects in world units and answers typed lookups on
 * it. Reader makes one pass: the map's properties first, since they set the origin that every
 * shape is converted with, then the layers, and last the references between objects. Errors in
 * content and failed lookups both end in Fail, whose text starts with the file or object
 * concerned.
 */
#include "engine/base/TiledMap.h"

#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Files.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Shape = TiledObject::Shape;

[[noreturn]] void Fail(std::string_view where, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", where, what));
}

// A missing key counts as 0, so offsets and sizes may be left out.
Vec2 Pair(const Json& json, const char* x, const char* y) {
    return {json.value(x, 0.0f), json.value(y, 0.0f)};
}

/// Reads one file, keeping track of where it is so that an error can say so.
class Reader {
public:
    explicit Reader(const std::string& source) : source_(source), where_(source) {}

    TiledProperties Read(std::string_view text, std::vector<TiledObject>& objects) {
        try {
            const Json map = Json::parse(text);
            // value() throws on anything but an object, so the kind of the document is tested
            // first.
            if (!map.is_object() || map.value("type", "") != "map") Fail(where_, "not a Tiled map");
            if (map.value("orientation", "") != "orthogonal") Fail(where_, "only orthogonal maps are supported");

            TiledProperties properties = ReadProperties(map);
            // The height in pixels, 640 for 20 rows of 32, puts the world's y = 0 at the map's
            // lower edge unless "originY" says otherwise.
            const float height = map.at("height").get<float>() * map.at("tileheight").get<float>();
            origin_ = {properties.Float("originX", 0), properties.Float("originY", height)};
            ReadLayers(map, {0, 0}, objects);
            // Has to wait until all layers are read, because an object may refer to one that comes
            // later in the file.
            CheckReferences();
            return properties;
        } catch (const Json::exception& error) {
            // where_ still names the object or file being read when the library threw. Errors
            // raised by Fail are no Json::exception and pass through unchanged.
            Fail(where_, error.what());
        }
    }

private:
    void ReadLayers(const Json& parent, Vec2 parentOffset, std::vector<TiledObject>& objects) {
        for (const Json& layer : parent.at("layers")) {
            // Reading objects leaves where_ at the last one, so it is set back before this layer's
            // own fields can fail.
            where_ = source_;
            // Offsets add up through nested groups: a layer at 5 in a group at 10 shifts its
            // objects by 15 pixels.
            const Vec2 offset = parentOffset + Pair(layer, "offsetx", "offsety");
            if (layer.at("type") == "group") ReadLayers(layer, offset, objects);
            if (layer.at("type") != "objectgroup") continue;
            for (const Json& object : layer.at("objects")) {
                objects.push_back(ReadObject(object, offset));
                objects.back().layer = layer.value("name", "");
            }
        }
    }

    TiledObject ReadObject(const Json& json, Vec2 offset) {
        const int id = json.at("id").get<int>();
        // Set before the checks and before ReadProperties, which stores it as the owner of the
        // properties and beside each reference.
        where_ = fmt::format("{}, object {}", source_, id);
        // The set spans all layers, so an id is unique in the whole map and ById has one answer at
        // most.
        if (!ids_.insert(id).second) Fail(where_, "the id is used twice");
        // Bounds are upright rectangles and could not describe a turned shape.
        if (json.value("rotation", 0.0f) != 0) Fail(where_, "rotated objects are not supported");
        if (json.contains("gid") || json.contains("template")) Fail(where_, "tiles and templates are not supported");

        TiledObject object{ReadProperties(json)};
        object.id = id;
        object.name = json.value("name", "");
        object.type = json.value("type", json.value("class", "")); // Tiled 1.9 alone writes "class".
        ReadShape(json, offset + Vec2{json.at("x").get<float>(), json.at("y").get<float>()}, object);
        return object;
    }

    // Sets the shape, bounds and corners from the object's place in pixels, with the layer offsets
    // already added.
    void ReadShape(const Json& json, Vec2 pixel, TiledObject& object) const {
        const bool closed = json.contains("polygon");
        if (closed || json.contains("polyline")) {
            object.shape = closed ? Shape::Polygon : Shape::Polyline;
            for (const Json& corner : json.at(closed ? "polygon" : "polyline")) {
                object.points.push_back(ToWorld(pixel + Pair(corner, "x", "y")));
            }
            // Also guarantees that front() below, and back() in PolygonContains, have a corner to
            // return.
            if (object.points.size() < (closed ? 3u : 2u)) Fail(where_, "too few corners");
            // Starts from a real corner; a zero rectangle would stretch the bounds to the world's
            // origin.
            object.bounds = {object.points.front(), object.points.front()};
            for (const Vec2& point : object.points) {
                object.bounds = {glm::min(object.bounds.min, point), glm::max(object.bounds.max, point)};
            }
            return;
        }

        const Vec2 size = Pair(json, "width", "height");
        if (size.x < 0 || size.y < 0) Fail(where_, "negative size");
        // Pixel y grows downwards, so the lower-left pixel corner becomes the minimum. A 16 by 16
        // object at (32, 64) with the origin at (0, 640) spans (32, 560) to (48, 576) before the
        // division by kPixelsPerUnit.
        object.bounds = {ToWorld(pixel + Vec2{0, size.y}), ToWorld(pixel + Vec2{size.x, 0})};
        // A point keeps the default shape that TiledObject starts with.
        if (json.value("point", false)) return;
        object.shape = json.value("ellipse", false) ? Shape::Ellipse : Shape::Rectangle;
    }

    // Values are stored by their declared type, and a JSON value that cannot convert throws into
    // the handler in Read. Of two properties with one name, the later wins.
    TiledProperties ReadProperties(const Json& owner) {
        TiledProperties::Values values;
        for (const Json& property : owner.value("properties", Json::array())) {
            const auto name = property.at("name").get<std::string>();
            const auto type = property.value("type", "string");
            const Json& value = property.at("value");
            if (type == "object" && value == 0) continue; // A reference that points nowhere is no property.
            // Only noted here, since the target may not have been read yet.
            if (type == "object") references_.emplace_back(where_, value.get<int>());

            // Types not named in this chain, such as colours and files, end in the last branch as
            // texts.
            if (type == "bool")
                values[name] = value.get<bool>();
            else if (type == "int" || type == "object")
                values[name] = value.get<int>();
            else if (type == "float")
                values[name] = value.get<float>();
            else
                values[name] = value.get<std::string>();
        }
        return {where_, std::move(values)};
    }

    void CheckReferences() const {
        // Each reference brings its own place, because where_ has moved on by now.
        for (const auto& [where, id] : references_) {
            if (!ids_.contains(id)) Fail(where, fmt::format("refers to the missing object {}", id));
        }
    }

    Vec2 ToWorld(Vec2 pixel) const { return Vec2{pixel.x - origin_.x, origin_.y - pixel.y} / kPixelsPerUnit; }

    // Stays fixed, while where_ narrows to an object and returns to it.
    std::string source_;
    std::string where_;
    Vec2 origin_{};
    std::set<int> ids_;
    std::vector<std::pair<std::string, int>> references_;
};

/// The even-odd rule, along a ray to the right.
bool PolygonContains(const std::vector<Vec2>& corners, Vec2 point) {
    bool inside = false;
    // Starting from the last corner makes the closing edge the first one tested.
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
        // The strict comparison on both ends counts a corner level with the point on one side
        // only, so two edges meeting there are not miscounted. A level edge never straddles, which
        // keeps the division below from dividing by zero.
        const bool straddles = (from.y > point.y) != (to.y > point.y);
        // For the square from (0, 0) to (4, 4) and the point (1, 2), only the edge at x = 4 lies
        // to the right: one flip, so inside.
        if (straddles && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside;
}

} // namespace

// The reference leads into values_, so it lasts only as long as these properties do.
template <class T>
const T& TiledProperties::Get(std::string_view name, std::string_view expected) const {
    const auto found = values_.find(name);
    if (found == values_.end()) Fail(owner_, fmt::format("the property \"{}\" is missing", name));
    const T* value = std::get_if<T>(&found->second);
    if (!value) Fail(owner_, fmt::format("the property \"{}\" is not {}", name, expected));
    return *value;
}

int TiledProperties::Int(std::string_view name) const {
    return Get<int>(name, "an integer");
}

float TiledProperties::Float(std::string_view name) const {
    const auto found = values_.find(name);
    // A whole number declared as an integer is accepted where a float is wanted; the reverse is
    // not, as Int insists on an integer.
    if (found != values_.end() && std::holds_alternative<int>(found->second)) return static_cast<float>(Int(name));
    return Get<float>(name, "a number");
}

const std::string& TiledProperties::Text(std::string_view name) const {
    return Get<std::string>(name, "a text");
}

bool TiledProperties::Flag(std::string_view name) const {
    // Has only excuses a missing property: one of another type still throws.
    return Has(name) && Get<bool>(name, "a boolean");
}

bool TiledObject::Contains(Vec2 point) const {
    if (shape == Shape::Rectangle) return bounds.Contains(point);
    // Dividing by the full size turns the ellipse into a circle of radius 0.5. For a size of 4 by
    // 2, an offset of (2, 0) gives 0.5 and is inside, while (2, 1) gives about 0.71 and is not.
    if (shape == Shape::Ellipse) return glm::length((point - Centre()) / bounds.Size()) <= 0.5f;
    return shape == Shape::Polygon && PolygonContains(points, point);
}

TiledMap::TiledMap(TiledProperties properties, std::string source, std::vector<TiledObject> objects)
    : TiledProperties(std::move(properties)), source_(std::move(source)), objects_(std::move(objects)) {}

TiledMap TiledMap::Load(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) Fail(file.string(), "cannot read the file");
    return Parse(*text, file.string());
}

TiledMap TiledMap::Shipped(std::string_view name) {
    return Load(AssetRoot() / "maps" / fmt::format("{}.json", name));
}

TiledMap TiledMap::Parse(std::string_view json, std::string source) {
    std::vector<TiledObject> objects;
    // Reader copies the source, so it can still be moved into the map afterwards.
    TiledProperties properties = Reader(source).Read(json, objects);
    return {std::move(properties), std::move(source), std::move(objects)};
}

// The pointers lead into this map's own list and must not outlive it. No match gives an empty
// list, where FirstOfType throws.
std::vector<const TiledObject*> TiledMap::OfType(std::string_view type) const {
    std::vector<const TiledObject*> found;
    for (const TiledObject& object : objects_) {
        if (object.type == type) found.push_back(&object);
    }
    return found;
}

const TiledObject& TiledMap::FirstOfType(std::string_view type) const {
    for (const TiledObject& object : objects_) {
        if (object.type == type) return object;
    }
    // Fail never returns, so no value is needed after it.
    Fail(source_, fmt::format("no object of the type \"{}\"", type));
}

const TiledObject& TiledMap::ById(int id) const {
    for (const TiledObject& object : objects_) {
        if (object.id == id) return object;
    }
    Fail(source_, fmt::format("no object with the id {}", id));
}

} // namespace engine
