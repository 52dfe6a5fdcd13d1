/*
 * Answers which colour or material a part of the level gets, choosing the water by the device's
 * graphics tier on each call.
 */
#include "game/world/ProjectPalette.h"

#include "game/world/GraphicsTier.h"

eng::Color ProjectPalette::GetColour(Location location) const {
    return location == Location::TERRAIN ? terrainColor : eng::Color{1, 0, 0, 1};
}

eng::MaterialRef ProjectPalette::GetMaterial(Location location) const {
    switch (location) {
        case Location::WATER:
            return GetWaterMaterialForDevice();
        case Location::SKY:
            return skyMaterial;
        default:
            // TERRAIN ends here: it has a colour but no material of its own.
            return m_fallbackMaterial;
    }
}

eng::MaterialRef ProjectPalette::GetWaterMaterialForDevice() const {
    // A weak device whose palette has no low-end water gets the usual one.
    return GraphicsTier::IsLowEnd() && lowEndWaterMaterial ? lowEndWaterMaterial : waterMaterial;
}
