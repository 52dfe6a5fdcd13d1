#pragma once

#include <memory>
#include <string>

namespace kit {

/// One cosmetic, as authored: its id (the key of every saved list), the localisation key of its name, the
/// template of its model and its pictures.
struct CosmeticData {
    std::string clientID;
    std::string localKey;
    std::string gameObject;    ///< template path of the model the game puts on a racer
    std::string displayImage;  ///< texture shown by pop-ups
    std::string buttonImage;   ///< texture for buttons; empty: the display image
};

using CosmeticRef = std::shared_ptr<const CosmeticData>;

}  // namespace kit
