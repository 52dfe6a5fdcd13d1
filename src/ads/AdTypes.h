#pragma once

#include <functional>

namespace ads {

/// The outcome of a rewarded-advert request.
enum class VideoResult { Failed = 0, FailedNoInternet = 1, Skipped = 2, Finished = 3 };
using VideoCallback = std::function<void(VideoResult)>;

enum class BannerPosition { TOP = 1, BOTTOM = 2 };
enum class BannerSize { REGULAR = 1, LARGE = 2, RECTANGULAR = 3, SMART = 4 };

}  // namespace ads
