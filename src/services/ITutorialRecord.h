#pragma once

#include "engine/core/Event.h"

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
