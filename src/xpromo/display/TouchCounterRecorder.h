#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace xpromo {

/// Counts where the player presses while a picture or video stage of an own advert is on screen: the screen
/// is a grid of cells of one byte each, sent as Base64 text with the stage's touch event.
class TouchCounterRecorder : public eng::Component {
public:
    struct GridSize {
        int32_t x = 5;   ///< columns
        int32_t y = 10;  ///< rows
    };

    /// A new zeroed grid, counting on; the last Base64 text stays until the next press.
    void StartHeatMap(bool isHTML);
    /// A new zeroed grid with no text, counting on.
    void ResetHeatMap();
    /// Counting off; the counts stay.
    void StopHeatMap() { m_startedHeatMap = false; }
    /// The grid now as Base64 text, which is also kept.
    std::string GetBase64();

    /// Keeps the grid at least one cell each way, and allocates it again.
    void SetGridSize(GridSize size);
    GridSize GetGridSize() const { return m_recordGridSize; }
    /// Counts a press at a screen point (pixels, origin bottom left) on a screen of this size.
    void CountPress(eng::Vec2 position, eng::Vec2 screen);

    const std::vector<uint8_t>& Cells() const { return m_gridCounterData; }
    bool IsCounting() const { return m_startedHeatMap; }

protected:
    void OnFrame() override;

private:
    GridSize m_recordGridSize;
    std::string m_base64;
    std::vector<uint8_t> m_gridCounterData = std::vector<uint8_t>(50);
    bool m_startedHeatMap = false;
    bool m_isHTML = false;
};

}  // namespace xpromo
