#pragma once

#include "core/kit/Node.h"

class ActionBars;
class NickNameUI;
class TipAnimations;
class TipContent;

/// Hidden until its `Init`.
Ref<NickNameUI> BuildNickName(Node parent);
/// Build it before the controls that lie over `place`. The result's `joy->Axes()` is the direction to walk in.
Ref<ActionBars> BuildActionBars(Node parent, const Place& place);
Ref<TipAnimations> BuildMeetingSplash(Node parent);
/// One for each scene, above its screens.
Ref<TipContent> BuildTipLine(Node parent);
