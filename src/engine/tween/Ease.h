#pragma once

namespace engine {

/// `In` starts gently and `Out` ends gently. `Back` overshoots once; `Elastic` wobbles.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, InElastic, OutElastic };

/// How far along the way a tween is at `t` of its time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

} // namespace engine
