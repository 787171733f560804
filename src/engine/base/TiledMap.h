#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// The custom properties of a map or of one of its objects. A getter throws `std::runtime_error`, naming the owner,
/// when the property is of another type, or is missing and has no fallback.
class TiledProperties {
public:
    /// Colours and files are texts; a reference to an object is that object's id.
    using Value = std::variant<bool, int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    TiledProperties() = default;
    TiledProperties(std::string owner, Values values) : owner_(std::move(owner)), values_(std::move(values)) {}

    bool Has(std::string_view name) const { return values_.contains(name); }
    int Int(std::string_view name) const;
    float Float(std::string_view name) const;
    const std::string& Text(std::string_view name) const;
    /// False when missing.
    bool Flag(std::string_view name) const;

    int Int(std::string_view name, int fallback) const { return Has(name) ? Int(name) : fallback; }
    float Float(std::string_view name, float fallback) const { return Has(name) ? Float(name) : fallback; }
    std::string Text(std::string_view name, std::string fallback) const { return Has(name) ? Text(name) : fallback; }

private:
    template <class T>
    const T& Get(std::string_view name, std::string_view expected) const;

    std::string owner_;
    Values values_;
};

/// One object of an object layer, in world units with y up.
struct TiledObject : TiledProperties {
    enum class Shape { Point, Rectangle, Ellipse, Polygon, Polyline };

    int id = 0;
    std::string name;
    std::string type;
    std::string layer;
    Shape shape = Shape::Point;
    Rect bounds{};
    /// The corners of a polygon or a polyline.
    std::vector<Vec2> points;

    Vec2 Centre() const { return bounds.Centre(); }
    /// The middle of the lower edge, where an upright picture stands.
    Vec2 Foot() const { return {Centre().x, bounds.min.y}; }
    /// Points and polylines contain nothing.
    bool Contains(Vec2 point) const;
};

/// The object layers of a map in Tiled's JSON format; other layers are skipped. The world's origin lies at the pixel
/// given by the map's properties "originX" and "originY", by default the lower-left corner.
class TiledMap : public TiledProperties {
public:
    /// These three throw `std::runtime_error` with the file's name and what is wrong in it.
    static TiledMap Load(const std::filesystem::path& file);
    /// `assets/maps/<name>.json`.
    static TiledMap Shipped(std::string_view name);
    static TiledMap Parse(std::string_view json, std::string source = "map");

    /// In the order of the file.
    const std::vector<TiledObject>& Objects() const { return objects_; }
    std::vector<const TiledObject*> OfType(std::string_view type) const;
    /// Throws when the map has no such object.
    const TiledObject& FirstOfType(std::string_view type) const;
    /// Throws when the map has no such object. References between objects were checked on loading.
    const TiledObject& ById(int id) const;

private:
    TiledMap(TiledProperties properties, std::string source, std::vector<TiledObject> objects);

    std::string source_;
    std::vector<TiledObject> objects_;
};

} // namespace engine
