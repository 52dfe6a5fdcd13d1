#pragma once

#include "backend/objects/ProductRecords.h"

#include <functional>
#include <memory>

namespace market {

/// The outcome that every purchase and restore callback receives.
enum class PurchaseResult { NONE = 0, SUCCESS = 1, SUCCESS_APP_STORE = 2, CANNOT_AFFORD = 3, ERROR = 4 };

/// Called once a purchase ends: the catalogue product (null when none was running) and the outcome.
using PurchaseFinished = std::function<void(std::shared_ptr<backend::Product>, PurchaseResult)>;

}  // namespace market
