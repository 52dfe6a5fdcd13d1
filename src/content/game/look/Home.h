#pragma once

class WorldProgressBar;
namespace eng {
class Object;
}

namespace content::home {

/// What the start screen offers around its tap-to-race: the coins, the settings, the world's progress, the
/// three upgrades and the character swap. Laid out to stay clear of the level caption, the no-ads button and
/// the banner, from 9:16 to 9:21 and in a wide window.
void AddHomePanel(eng::Object& screenRoot);
/// The world progress bar, its pictures of this world and the next and a pip per stage, centred `fromTop`
/// (pixels, negative downwards) below the top of `root`.
WorldProgressBar& AddWorldProgress(eng::Object& root, float fromTop);

}  // namespace content::home
