#pragma once

#include "backend/core/Replies.h"

namespace Stonefray {

/// The record of the tutorials that the player has finished. The tutorials keep it; the login, matchmaking and the
/// analytics ask whether one must still be played.
class ITutorialRecord {
public:
    /// Its implementation, which must be an Object, enters itself here. None in a scene that was opened alone.
    static inline thread_local Ref<ITutorialRecord> Current;

    virtual ~ITutorialRecord() = default;

    virtual bool IsComplete(std::string_view tutorialName) const = 0;
    /// Only a completion is reported to the backend.
    virtual void SetComplete(const std::string& tutorialName, bool complete) = 0;
};

} // namespace Stonefray

namespace Stonefray::BackendWrapper::Tutorial {

void CompleteTutorial(const std::string& tutorialId, Callback<> onComplete = {});
/// Answers with the records as JSON text, and does not apply them.
void GetTutorialState(Callback<const std::string&> onComplete);

} // namespace Stonefray::BackendWrapper::Tutorial
