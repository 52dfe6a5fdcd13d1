#pragma once

#include "platform/ui/Image.h"

#include <memory>
#include <optional>
#include <string>

namespace kit {

/// One cosmetic, as authored: its id (the key of every saved list), the localisation key of its name, the
/// template of its model and its pictures.
struct CosmeticData {
    std::string clientID;
    std::string localKey;
    std::string gameObject;                  ///< template path of the model the game puts on a racer
    eng::Sprite displayImage;                ///< shown by pop-ups
    std::optional<eng::Sprite> buttonImage;  ///< for buttons; the display image when absent
};

using CosmeticRef = std::shared_ptr<const CosmeticData>;

}  // namespace kit
