#pragma once

#include "engine/core/Component.h"

namespace Stonefray {

/// Tells the app services how far a new player gets. Steps that are sent once per install are marked in the
/// preferences even when the services were not ready to hear of them.
class OnboardingTracker : public Component {
public:
    static constexpr char UserPref_PriorLogin[] = "prior_login";

    /// Found in the scenes, or made on an object of its own that outlives them.
    static OnboardingTracker& Instance();

    /// `type` is "social" or "device".
    void OnAuthSuccess(std::string_view type);
    /// `arena` for a match of the ranked mode, whose first one is counted apart.
    void OnFoundMatch(bool arena, bool vsAI);
    void OnGDPRAccepted();
    void OnLoadingStep(std::string_view stepName, bool complete);

private:
    static bool HasPriorLogin();
    static void SetHasPriorLogin();

    DESCRIBE(OnboardingTracker, Component);
};

} // namespace Stonefray
