#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/bus/Payload.h"
#include "engine/base/Math.h"
#include "engine/scene/FirstValues.h"

namespace google::protobuf {
class MessageLite;
}

/// The fixed logic step, and small conversions and measures.
class Util {
    using Vec2 = engine::Vec2;
    using Vec3 = engine::Vec3;

public:
    static constexpr int fpsi = 40;
    static constexpr float fps = fpsi;
    /// One logic step, in seconds.
    static constexpr float deltaTime = 1 / fps;
    static int ConvertToFPS(float time) { return static_cast<int>(time * fps); }

    // Depth is not scaled.
    static float ConvertToPixelPosition(float p) { return p * engine::kPixelsPerUnit; }
    static Vec2 ConvertToPixelPosition(Vec2 p) { return p * engine::kPixelsPerUnit; }
    static Vec3 ConvertToPixelPosition(Vec3 p) { return {ConvertToPixelPosition(Vec2(p)), p.z}; }
    static float ConvertToScenePosition(float p) { return p / engine::kPixelsPerUnit; }
    static Vec2 ConvertToScenePosition(Vec2 p) { return p / engine::kPixelsPerUnit; }
    static Vec3 ConvertToScenePosition(Vec3 p) { return {ConvertToScenePosition(Vec2(p)), p.z}; }
    static float ConvertYZToView25DY(float y, float z) { return y + z; }
    static Vec3 Vector3To2DVector3(Vec3 v, Vec3 vv) { return {v.x, v.y, vv.z}; }

    // In the plane, unless both points have a depth.
    static float ClaculateDistance(Vec2 p, Vec2 q) { return glm::distance(p, q); }
    static float ClaculateDistance(Vec3 p, Vec3 q) { return glm::distance(p, q); }
    static float ClaculateDistance(Vec2 p, Vec3 q) { return glm::distance(p, Vec2(q)); }
    static float ClaculateDistance(Vec3 p, Vec2 q) { return glm::distance(Vec2(p), q); }

    /// The upper bound is tested first.
    template <class Number>
    static Number RangeLimit(Number value, Number min, Number max) {
        return value > max ? max : std::max(value, min);
    }

    /// The direction from one point to another, in [0, 360).
    static float GetDegree(Vec2 from, Vec2 to);
    /// The same on the ground plane (x, z) of a 3D scene.
    static float GetAngle(Vec3 from, Vec3 to) { return GetDegree({from.x, from.z}, {to.x, to.z}); }

    /// "c" for "a/b/c.txt", but "c.txt" for "c.txt". Throws `std::out_of_range` for "a/c".
    static std::string GetFileName(std::string_view file);
    /// "a/b/" for "a/b/c.txt".
    static std::string GetFilePath(std::string_view file);
    static std::string SkipWhite(std::string_view) { return {}; }
    static void Log(std::string_view) {}

    /// A `shared_ptr` to a new object of a class that the `ClassTable` lists; otherwise empty, with an error logged.
    static Payload Create(std::string_view className);

    static std::vector<uint8_t> ConvertToBytes(const google::protobuf::MessageLite& t);
    /// Throws `std::invalid_argument` when the bytes are no such record.
    template <class Record>
    static Record ConvertToRpc(std::span<const uint8_t> b) {
        Record record;
        Parse(record, b);
        return record;
    }

    static inline int RandomSeed = 0;
    static inline const engine::FirstValues firsts_{engine::Lifetime::Runtime, RandomSeed};

private:
    static void Parse(google::protobuf::MessageLite& record, std::span<const uint8_t> bytes);
};
