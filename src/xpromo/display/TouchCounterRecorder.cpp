/*
 * Turns presses into a grid of counts, and the grid into Base64 text. While counting is on and the
 * stage is not an HTML one, OnFrame hands a press to CountPress, which raises one cell and encodes
 * the grid again. Starting, resetting and resizing all zero the counts.
 */
#include "xpromo/display/TouchCounterRecorder.h"

#include "platform/data/Base64.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace xpromo {

void TouchCounterRecorder::StartHeatMap(bool isHTML) {
    m_isHTML = isHTML;
    m_gridCounterData.assign(size_t(m_recordGridSize.x) * size_t(m_recordGridSize.y), 0);
    m_startedHeatMap = true;
}

void TouchCounterRecorder::ResetHeatMap() {
    m_gridCounterData.assign(size_t(m_recordGridSize.x) * size_t(m_recordGridSize.y), 0);
    m_base64.clear();
    m_startedHeatMap = true;
}

std::string TouchCounterRecorder::GetBase64() {
    m_base64 = eng::Base64::Encode(
        std::string_view(reinterpret_cast<const char*>(m_gridCounterData.data()), m_gridCounterData.size()));
    return m_base64;
}

void TouchCounterRecorder::SetGridSize(GridSize size) {
    m_recordGridSize = {std::max(size.x, 1), std::max(size.y, 1)};
    m_gridCounterData.assign(size_t(m_recordGridSize.x) * size_t(m_recordGridSize.y), 0);
}

void TouchCounterRecorder::CountPress(eng::Vec2 position, eng::Vec2 screen) {
    // A screen without a size would mean dividing by zero, so its press is dropped. With the
    // default 5 by 10 grid on a 1000 by 2000 screen, a press at (250, 1900) gives row floor(0.5) =
    // 0 and column floor(1.25) = 1, so cell 1.
    if (screen.x <= 0 || screen.y <= 0) return;
    // Rows run from the top of the screen; a press on the bottom or right edge falls outside the grid.
    int64_t row = int64_t(std::floor((screen.y - position.y) * float(m_recordGridSize.y) / screen.y));
    int64_t column = int64_t(std::floor(position.x * float(m_recordGridSize.x) / screen.x));
    if (row < 0 || row >= m_recordGridSize.y || column < 0 || column >= m_recordGridSize.x) return;
    // One byte a cell: the 256th press wraps it to 0.
    ++m_gridCounterData[size_t(row * m_recordGridSize.x + column)];
    GetBase64();
}

void TouchCounterRecorder::OnFrame() {
    if (!m_startedHeatMap || m_isHTML) return;
    const eng::Input::Pointer& pointer = eng::Input::GetPointer();
    if (pointer.pressed) CountPress(pointer.pressPosition, eng::Input::ScreenSize());
}

}  // namespace xpromo
