/*
 * Reports a finished tutorial together with the game's version, and fetches the stored tutorial
 * state as text for the caller to interpret.
 */
#include "backend/wrappers/Tutorial.h"

#include "backend/core/GameRequest.h"
#include "engine/core/Application.h"

namespace Stonefray::BackendWrapper::Tutorial {

using namespace BackendData;

void CompleteTutorial(const std::string& tutorialId, Callback<> onComplete) {
    GameRequest("CompleteTutorial", {{"TutorialId", tutorialId}, {"GameVersion", Application::Version()}})
        .Limited()
        .Check(onComplete);
}

void GetTutorialState(Callback<const std::string&> onComplete) {
    // The caller hears back only if "tutorialState" is a JSON object. Anything else, a missing
    // entry included, goes to the backend's error handling and `onComplete` is not called.
    GameRequest("GetTutorialState").Named("GetTutorial").Limited().Check([=](const BackendResponse& response) {
        if (const Json& state = At(response.ScriptData(), "tutorialState"); state.is_object())
            onComplete(state.dump());
        else
            Backend::Instance().OnError(&response, "getTutorialState");
    });
}

} // namespace Stonefray::BackendWrapper::Tutorial
