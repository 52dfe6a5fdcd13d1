/*
 * Turns on depth output for the camera beside it, if any.
 */
#include "game/camera/DepthTexture.h"

#include "platform/render/Camera.h"

void DepthTexture::OnFirstFrame() {
    if (eng::Camera* camera = Get<eng::Camera>()) camera->m_depthTexture = true;
}
