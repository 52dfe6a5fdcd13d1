#pragma once

namespace content {

/// Registers the templates of the kit's pop-ups and widgets under their resource paths.
void RegisterKitTemplates();

}  // namespace content
