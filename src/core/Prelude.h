#pragma once

// The engine's vocabulary, for the game's headers: components, handles, callbacks and routines in full, and the
// engine's other components by name only. Anything else is written `engine::Thing` in a header, and a source file
// may say `using namespace engine`.

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Dropdown;
class Image;
class InputField;
class Label;
class PointerTarget;
class ScrollView;
class Slider;
class SpriteRenderer;
class Toggle;
class UiRect;
struct PointerEvent;
} // namespace engine

using engine::Action, engine::Callback, engine::Signal;
using engine::Animator, engine::AudioSource, engine::Camera, engine::SpriteRenderer;
using engine::Button, engine::Dropdown, engine::InputField, engine::ScrollView, engine::Slider, engine::Toggle;
using engine::Canvas, engine::CanvasGroup, engine::Image, engine::Label, engine::UiRect;
using engine::Color, engine::Vec2, engine::Vec3;
using engine::Component, engine::Ref, engine::SceneObject;
using engine::PointerEvent, engine::PointerTarget;
using engine::Routine, engine::RoutineHandle, engine::TimerHandle;

/// The layout builder of `core/kit/Node.h`, which every prefab function takes.
class Node;
