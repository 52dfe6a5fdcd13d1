/*
 * Puts the cached picture on the screen that the base class builds; CreateContent runs before the
 * controls are added.
 */
#include "xpromo/display/XPromoImageState.h"

#include "core/facade/CoreAccess.h"
#include "core/web/WebImage.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace xpromo {

void XPromoImageState::CreateContent(eng::Object& root) {
    eng::Object& content = eng::Object::Create("Image URL GB", &root);
    content.Add<eng::RectTransform>().Stretch();
    auto& image = content.Add<eng::Image>();
    image.m_raycastTarget = false;
    image.m_preserveAspect = true;
    auto* core = core::Zudorova::Core();
    std::optional<std::string> path = core ? core->GetCachedResource(m_url) : std::nullopt;
    // No core, no cached file and a file that does not load all end as null here, and the image is
    // then plain black.
    m_picture = path ? core::WebImage::LoadFile(*path) : nullptr;
    if (!m_picture) {
        eng::Log::Warning("an advert's picture could not be shown: {}", m_url);
        image.m_color = eng::Color{0, 0, 0, 1};
        return;
    }
    // The sprite gets just the id; m_picture holds the texture itself.
    image.m_sprite = eng::Sprite::Of(m_picture->Id());
}

}  // namespace xpromo
