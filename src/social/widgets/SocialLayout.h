#pragma once

#include <initializer_list>

#include "core/kit/Node.h"
#include "core/kit/UISelectButton.h"
#include "social/widgets/PresenceText.h"

// The parts that the social menus share.

/// A player's head picture as a button; its `Image` is on the same object.
Widget<Button> BuildHeadButton(Node parent, const Place& place);
Ref<PresenceText> BuildPresence(Node parent, const Place& place, Align align);
/// Has `button` show one of `backgrounds` in each state. Its label is its "Text".
Ref<UISelectButton> AddStates(Node button, std::initializer_list<std::string_view> backgrounds);
/// A hidden button whose "Text" is written by `ShowRecruitTime`.
Node BuildRecruitButton(Node parent, const Place& place);
void ShowRecruitTime(SceneObject& recruitButton);
