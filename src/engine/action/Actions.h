// Every action, for code that uses many.
#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Animate.h"
#include "engine/action/CompositeActions.h"
#include "engine/action/EaseActions.h"
#include "engine/action/FadeActions.h"
#include "engine/action/InstantActions.h"
#include "engine/action/ProgressActions.h"
#include "engine/action/TransformActions.h"
