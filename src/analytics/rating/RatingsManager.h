#pragma once

#include <string>

namespace analytics {

/// Asks a player once per install to rate the game: through the store's own review flow, or through the
/// five-star pop-up that sends happy players to the store page and unhappy ones to a feedback e-mail.
class RatingsManager {
public:
    static constexpr const char* RATING_SHOWN_KEY = "RATING_SHOWN";

    /// The rating plug-in: the pop-up's template.
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual std::string GetRatingTemplateObject() = 0;  ///< template path, empty for none
    };

    void Initialise(IDelegate* delegate) { m_delegate = delegate; }
    /// Shows the prompt when it is due; marks it shown even when nothing could be shown.
    void TryShowRatingsPopUp();

private:
    IDelegate* m_delegate = nullptr;
};

}  // namespace analytics
