/*
 * Answers reads of remote values from several sources and keeps the fetched one fresh. StartFetch
 * begins a fetch or waits for the app services, Update picks up the finished one, and
 * CompleteFetch activates its values, sets the timer for the next and then tells the listeners.
 * The static getters build their list of candidates again on each call, so a newly activated value
 * is seen by the next read.
 */
#include "backend/startup/RemoteConfigManager.h"

#include "data/GlobalConfig.h"
#include "data/tables/DataTable.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "foundation/LogFile.h"
#include "foundation/PersistentInstance.h"
#include "foundation/StringUtils.h"

namespace Stonefray {

namespace {

using Key = RemoteConfigManager::Value;

struct Overrides {
    std::optional<OrderedMap<std::string, std::string>> values;
    JSON_FIELDS(values);
};

const char* DefaultOf(Key key) {
    switch (key) {
    case Key::maintenance_mode:
    case Key::gdpr_popup:
    case Key::churn_predicted: return "false";
    case Key::tutorial_track: return "default";
    case Key::mine_unlock_level: return "2";
    case Key::forge_unlock_level: return "3";
    case Key::soft_ai_cutoff: return "150";
    default: return "0";
    }
}

RemoteConfigManager::FetchResult ResultOf(const RemoteConfigService::FetchInfo& info) {
    using Status = RemoteConfigService::FetchStatus;
    using enum RemoteConfigManager::FetchError;
    switch (info.Status) {
    case Status::Success: return {};
    case Status::Throttled: return {{Throttled, "Fetch throttled until " + info.ThrottledEndTime.ToString()}};
    case Status::Invalid: return {{Invalid, "Invalid fetch error"}};
    // Also a fetch that ends while still pending: the login waits for a result.
    default: return {{Unknown, "Unknown fetch error"}};
    }
}

} // namespace

// The default is added whatever the other sources hold, so the list is never empty and
// GetStringValue can take its front unchecked.
std::vector<std::string> RemoteConfigManager::Candidates(Value key) {
    std::vector<std::string> texts;
    const RemoteConfigManager* manager = Instance();
    if (const std::string* forced =
            manager && manager->m_overrides ? manager->m_overrides->Find(EnumName(key)) : nullptr)
        texts.push_back(*forced);
    if (const std::optional<std::string> fetched = RemoteConfigService::Instance().GetValue(EnumName(key)))
        texts.push_back(*fetched);
    texts.emplace_back(DefaultOf(key));
    return texts;
}

// A text that is not a number gives way to the next source. With "abc" forced for
// mine_unlock_level and nothing fetched, the answer is 2, from the default.
int RemoteConfigManager::GetIntValue(Value key) {
    for (const std::string& text : Candidates(key))
        if (const std::optional<int> value = Text::ParseInt(text))
            return *value;
    return 0;
}

// Takes the first text as it stands. No later source is tried, unlike in the number and bool
// getters, so even an empty override hides a fetched value.
std::string RemoteConfigManager::GetStringValue(Value key) {
    return Candidates(key).front();
}

bool RemoteConfigManager::GetBoolValue(Value key) {
    for (const std::string& text : Candidates(key))
        if (const std::optional<bool> value = StringUtils::TryParseBool(text))
            return *value;
    return false;
}

void RemoteConfigManager::Awake() {
    // An instance that does not get the claim must leave before it replaces the current operator
    // values or listens for the services.
    if (!ClaimPersistentInstance(*this))
        return;
    IOperatorValues::Current = this;
    FirebaseManager::OnInitialiseResult.Add(this, &RemoteConfigManager::OnServicesReady);
    LoadOverrides();
}

void RemoteConfigManager::LoadOverrides() {
    LogFile::Msg("Checking for RemoteConfig Overrides");
    const std::optional<std::string> text = Files::Read(DataFolders::Persistent() / "forceRemoteConfig.json");
    if (!text)
        return;
    Overrides overrides;
    try {
        RequireSuccess(GlobalConfig::Serializer().Parse(*text, overrides));
    } catch (const std::runtime_error& failure) {
        LogFile::MsgFormat("Failed to load remote config overrides: '{0}'", failure.what());
    }
    m_overrides = std::move(overrides.values);
    LogFile::Msg("RemoteConfig Overrides:");
    if (m_overrides)
        for (const auto& [key, value] : *m_overrides)
            LogFile::MsgFormat(" value '{0}' = '{1}'", key, value);
}

void RemoteConfigManager::OnServicesReady(const FirebaseManager::Result& error) {
    if (error)
        LogFile::Msg("Unable to initialise Firebase. Remote Config will not work!");
    else if (m_startFetchOnInitialise)
        StartFetch();
}

void RemoteConfigManager::StartFetch() {
    // Too early to fetch, so the wish is only noted; OnServicesReady calls StartFetch again once
    // the services are up.
    if (!FirebaseManager::Initialised())
        m_startFetchOnInitialise = true;
    else if (!std::exchange(m_isFetching, true))
        RemoteConfigService::Instance().Fetch(CacheTime());
}

void RemoteConfigManager::DebugForceFetch() {
    LogFile::Msg("Debug force fetching RemoteConfig with zero cache expiration time");
    RemoteConfigService::Instance().Fetch({});
}

void RemoteConfigManager::Update() {
    if (const auto finished = RemoteConfigService::Instance().TakeFinishedFetch())
        CompleteFetch(*finished);
}

void RemoteConfigManager::CompleteFetch(const RemoteConfigService::FetchInfo& info) {
    const FetchResult error = ResultOf(info);
    // A failure leaves the values and the time stamp as they were. The timer below is set either
    // way, so the next attempt comes after the usual wait.
    if (error) {
        LogFile::Msg("Failed to fetch RemoteConfig");
    } else {
        RemoteConfigService::Instance().ActivateFetched();
        m_HasFetchedValues = true;
        m_LastRefreshTimeStamp = Time::Now();
    }
    // Cleared before the listeners are told, so that one of them can call StartFetch and have it
    // take effect.
    m_isFetching = false;
    // Every restart fetches too, and must not add a timer of its own.
    m_nextFetch.Stop();
    m_nextFetch = CallAfter(static_cast<float>(CacheTime().TotalSeconds()), [this] { StartFetch(); });
    OnFetchResult(error);
}

// Serves both as the cache time given to the service and as the wait before the next fetch. The
// initial 30 minutes make a timer of 1800 seconds, and the 2 of a development build make 120.
TimeSpan RemoteConfigManager::CacheTime() const {
    return TimeSpan::FromMinutes(Application::IsDevelopmentBuild() ? m_cacheTimeMinutesDebug : m_cacheTimeMinutes);
}

} // namespace Stonefray
