#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::Tutorial {

void CompleteTutorial(const std::string& tutorialId, Callback<> onComplete = {});
/// Answers with the records as JSON text, and does not apply them.
void GetTutorialState(Callback<const std::string&> onComplete);

} // namespace Stonefray::BackendWrapper::Tutorial
