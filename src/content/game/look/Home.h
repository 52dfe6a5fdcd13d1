#pragma once

namespace eng {
class Object;
}

namespace content::home {

/// What the start screen offers around its tap-to-race: the coins, the settings, the world's progress, the
/// three upgrades and the character swap. Laid out to stay clear of the level caption, the no-ads button and
/// the banner, from 9:16 to 9:21 and in a wide window.
void AddHomePanel(eng::Object& screenRoot);

}  // namespace content::home
