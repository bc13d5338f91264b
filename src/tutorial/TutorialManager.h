#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"

namespace Stonefray {

/// Knows which tutorials the player has finished. The backend keeps the record and sends it at each login.
class TutorialManager : public Component {
public:
    struct CompletionState {
        /// The version of the game in which it was finished.
        std::string v;
        JSON_FIELDS(v);
    };

    /// None in a scene that was opened alone.
    static TutorialManager* Instance() { return EngineLocal<Ref<TutorialManager>>(); }

    bool SkipAll = false;

    bool IsComplete(std::string_view tutorialName) const { return SkipAll || m_completed.Contains(tutorialName); }
    /// Only a completion is reported to the backend.
    void SetComplete(const std::string& tutorialName, bool complete);

    void Awake() override;

private:
    OrderedMap<std::string, CompletionState> m_completed;

    DESCRIBE(TutorialManager, Component);
};

} // namespace Stonefray
