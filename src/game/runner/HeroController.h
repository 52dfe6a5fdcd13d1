#pragma once

#include "game/runner/Character.h"

/// A racer body with nothing of its own, for models that need only what every racer has.
class HeroController : public Character {};
