#pragma once

namespace content::scenery {

/// Templates of the worlds' scenery, placed at a level's origin: the lanes run along +z at x = 0 and at
/// x = -lane distance; everything stays off both lanes and out of the camera's near side.
inline constexpr const char* HARBOUR = "Prefabs/Environments/Harbour";
inline constexpr const char* CANYON = "Prefabs/Environments/Canyon";
inline constexpr const char* GLACIER = "Prefabs/Environments/Glacier";
inline constexpr const char* ROOFTOPS = "Prefabs/Environments/Rooftops";

void Register();

}  // namespace content::scenery
