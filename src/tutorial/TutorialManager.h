#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "foundation/JsonFields.h"
#include "services/ITutorialRecord.h"
#include "tutorial/Tutorial.h"

#include <optional>

namespace Stonefray {

/// Knows which tutorials the player has finished, and the experiment track of this installation. The backend keeps
/// the record and sends it whole with the responses that carry it.
class TutorialManager : public Component, public ITutorialRecord {
public:
    struct CompletionState {
        /// The version of the game in which it was finished.
        std::string v;
        JSON_FIELDS(v);
    };

    /// None in a scene that was opened alone.
    static TutorialManager* Instance() { return EngineLocal<Ref<TutorialManager>>(); }

    bool SkipAll = false;

    bool IsComplete(std::string_view tutorialName) const override {
        return SkipAll || m_completed.Contains(tutorialName);
    }
    void SetComplete(const std::string& tutorialName, bool complete) override;
    /// Local only: the backend's copy comes back with its next record.
    void ResetAll() { m_completed = {}; }
    /// Replaces the records with the backend's. A record that cannot be read is reported and keeps the old set, so
    /// that a damaged reply never replays finished tutorials.
    bool LoadFromJson(std::string_view text);
    bool LoadRecords(const Json& records);
    /// Asks the backend for its record and loads it, then tells whether it could be read. A failed request is
    /// reported by the backend's own error handling, and never calls back. The game itself has no need of it yet: the
    /// login's reply carries the whole record, and so does every reply that changes it.
    void FetchState(Callback<bool> onComplete);

    Tutorial::Track CurrentTrack() const { return m_currentTrack; }
    bool IsTrackEnabled(Tutorial::Track track) const {
        return (static_cast<int>(track) & static_cast<int>(m_currentTrack)) != 0;
    }
    void UpdateCurrentFromRemoteConfig();
    /// A track's name in any case, a decimal number, or names separated by commas.
    static std::optional<Tutorial::Track> ParseTrack(std::string_view text);

    void Awake() override;

private:
    OrderedMap<std::string, CompletionState> m_completed;
    Tutorial::Track m_currentTrack = Tutorial::Track::Default;

    DESCRIBE(TutorialManager, Component);
};

} // namespace Stonefray
