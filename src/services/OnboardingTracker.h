#pragma once

#include <string_view>

/// Tells the app services how far a new player gets. Steps that are sent once per install are marked in the
/// preferences even when the services were not ready to hear of them.
namespace Stonefray::OnboardingTracker {

/// `type` is "social" or "device".
void OnAuthSuccess(std::string_view type);
/// `gameMode` is the mode's name, such as "arena".
void OnFoundMatch(std::string_view gameMode, bool vsAI);
void OnGDPRAccepted();
void OnLoadingStep(std::string_view stepName, bool complete);

} // namespace Stonefray::OnboardingTracker
