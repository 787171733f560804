#pragma once

#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace engine {

/// A shader compiled for the device. It lasts as long as the graphics context.
class ShaderProgram {
public:
    /// Throws `std::runtime_error` with the compiler's words.
    ShaderProgram(const Shader& shader, const std::string& macros);

    /// Leaves the texture unit of `_MainTex` active.
    void Use(PixelSize targetSize, const ShaderGlobals& globals) const;

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    void FindUniforms();

    unsigned name_;
    int pixelSizeLocation_ = -1;
    std::vector<Uniform> uniforms_;
};

} // namespace engine
