/*
 * Enabling or disabling a light or blob shadow adds it to or removes it from its type's
 * ComponentList, where Sun() finds its light, or null.
 */
#include "platform/render/Light.h"

#include "platform/render/ComponentList.h"

namespace eng {

void Light::OnEnable() { ComponentList<Light>::Add(this); }
void Light::OnDisable() { ComponentList<Light>::Remove(this); }
Light* Light::Sun() {
    const auto& all = ComponentList<Light>::All();
    return all.empty() ? nullptr : all.front();
}

void BlobShadow::OnEnable() { ComponentList<BlobShadow>::Add(this); }
void BlobShadow::OnDisable() { ComponentList<BlobShadow>::Remove(this); }

}  // namespace eng
