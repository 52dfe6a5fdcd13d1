#pragma once

/// Tells a host that plays the game from outside what the race is doing: the saved level, the level in play,
/// the tank, the foam, the runner and the rival; and gives it the pilot for its autoplay.
void RegisterDriverFields();
