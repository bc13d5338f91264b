/*
 * Holds the finished tutorials and the track in memory and keeps them in step with the backend and
 * the remote config. Awake registers the instance, subscribes to both sources and reads the track
 * once. Backend records replace the whole set through LoadRecords, while SetComplete changes
 * single entries and reports new completions.
 */
#include "tutorial/TutorialManager.h"

#include "backend/core/Backend.h"
#include "backend/startup/Emberkeep.h"
#include "backend/startup/RemoteConfigManager.h"
#include "backend/wrappers/Tutorial.h"
#include "data/GlobalConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/JsonSerializer.h"
#include "foundation/LogFile.h"
#include "foundation/PersistentInstance.h"

#include <charconv>

namespace Stonefray {

void TutorialManager::SetComplete(const std::string& tutorialName, bool complete) {
    if (!complete) {
        // Forgets it here only; the backend is not told.
        m_completed.Remove(tutorialName);
    } else if (!m_completed.Contains(tutorialName)) {
        // Only the first completion is stored and sent, so repeated calls keep the version
        // recorded first.
        m_completed.Set(tutorialName, {GlobalConfig::Instance()->Version.Version()});
        BackendWrapper::Tutorial::CompleteTutorial(tutorialName);
        LogFile::MsgFormat("Tutorial {0} set complete", tutorialName);
    }
}

bool TutorialManager::LoadFromJson(std::string_view text) {
    try {
        return LoadRecords(*Detail::ParseJson(text));
    } catch (const std::exception& error) {
        Log::Error("Failed to load tutorial state: {0}", error.what());
        return false;
    }
}

bool TutorialManager::LoadRecords(const Json& records) {
    // Reads into a separate map, so a failure halfway leaves m_completed as it was.
    decltype(m_completed) loaded;
    JsonReport report = records.is_object() ? JsonSerializer::Read(records, loaded) : JsonReport{{"not an object"}, {}};
    if (!report.Succeeded()) {
        Log::Error("Failed to load tutorial state: {0}", report.FormattedMessages());
        return false;
    }
    m_completed = std::move(loaded);
    return true;
}

void TutorialManager::FetchState(Callback<bool> onComplete) {
    BackendWrapper::Tutorial::GetTutorialState(
        {this, [this, onComplete](const std::string& records) { onComplete(LoadFromJson(records)); }});
}

std::optional<Tutorial::Track> TutorialManager::ParseTrack(std::string_view text) {
    text = Text::Trim(text);
    if (text.empty())
        return std::nullopt;
    int number = 0;
    // The number must use up the whole text: "3" is taken as the value 3, while "3x" goes on to
    // the names.
    if (auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        error == std::errc{} && end == text.data() + text.size())
        return static_cast<Tutorial::Track>(number);
    int bits = 0;
    // Names combine as bits, so two tracks of values 1 and 2 give 3. One unknown name rejects the
    // whole text.
    for (const std::string& part : Text::Split(text, ',')) {
        std::optional<Tutorial::Track> track = EnumFromName<Tutorial::Track>(Text::Trim(part));
        if (!track)
            return std::nullopt;
        bits |= static_cast<int>(*track);
    }
    return static_cast<Tutorial::Track>(bits);
}

void TutorialManager::UpdateCurrentFromRemoteConfig() {
    LogFile::MsgFormat("[TutorialManager] Update from RemoteConfig");
    // Set first, so that a missing config or unreadable text ends in the default and not in the
    // previous track.
    m_currentTrack = Tutorial::Track::Default;
    if (!RemoteConfigManager::Instance())
        return;
    const std::string text = RemoteConfigManager::GetStringValue(RemoteConfigManager::Value::tutorial_track);
    if (std::optional<Tutorial::Track> track = ParseTrack(text))
        m_currentTrack = *track;
    else
        LogFile::MsgFormat("[TutorialManager] Failed to parse tutorial track from '{0}' ({1})", text,
                           "not a track name");
    LogFile::MsgFormat("[TutorialManager] Tutorial Track set to '{0}'", std::string(EnumName(m_currentTrack)));
}

void TutorialManager::Awake() {
    // An instance that fails the claim must not replace the current record or subscribe.
    if (!ClaimPersistentInstance(*this))
        return;
    ITutorialRecord::Current = this;
    // Without the bootstrap, IsComplete answers true for every tutorial.
    SkipAll = !Emberkeep::LoadedViaBootstrap();
    Backend::OnTutorialStateUpdated.Add(this, [this](const Json& records) { LoadRecords(records); });
    RemoteConfigManager::OnFetchResult.Add(this, [this](const RemoteConfigManager::FetchResult& error) {
        LogFile::MsgFormat("[TutorialManager] Got RemoteConfig");
        // The argument is an error: a failed fetch keeps the track already set.
        if (!error)
            UpdateCurrentFromRemoteConfig();
    });
    // Covers values that are there before any fetch reports; later ones arrive through the handler
    // above.
    UpdateCurrentFromRemoteConfig();
}

} // namespace Stonefray
