#pragma once

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "net/IOperatorValues.h"
#include "platform/services/RemoteConfigService.h"
#include "services/FirebaseManager.h"

namespace Stonefray {

/// The few values that operators can change without a new build. A developer's forceRemoteConfig.json comes first,
/// then what the service last gave, then the built-in default. The getters work without a manager too.
class RemoteConfigManager : public Component, public IOperatorValues {
public:
    /// Spelled as the service's keys.
    enum class Value {
        force_preview_build_number,
        remote_config_test_value,
        maintenance_mode,
        gdpr_popup,
        tutorial_track,
        churn_predicted,
        mine_unlock_level,
        forge_unlock_level,
        shop_unlock_level,
        social_unlock_level,
        soft_ai_cutoff
    };
    DESCRIBE_NESTED_ENUM(Value, force_preview_build_number, remote_config_test_value, maintenance_mode, gdpr_popup,
                         tutorial_track, churn_predicted, mine_unlock_level, forge_unlock_level, shop_unlock_level,
                         social_unlock_level, soft_ai_cutoff);

    enum class FetchError { Throttled, Unknown, Invalid };
    /// None is success.
    using FetchResult = std::optional<Error<FetchError>>;

    /// After every fetch. Values change at no other time.
    static inline thread_local Event<const FetchResult&> OnFetchResult;

    static RemoteConfigManager* Instance() { return EngineLocal<Ref<RemoteConfigManager>>(); }
    static int GetIntValue(Value key);
    static std::string GetStringValue(Value key);
    static bool GetBoolValue(Value key);

    bool HasFetchedValues() const { return m_HasFetchedValues; }
    float LastRefreshTimeStamp() const { return m_LastRefreshTimeStamp; }
    bool HasLocalOverrides() const { return m_overrides.has_value(); }

    /// Now, or as soon as the app services are ready. From then on the values refresh by themselves.
    void StartFetch();
    void DebugForceFetch();

    void Awake() override;
    void Update() override;

    int SoftComputerCutoff() const override { return GetIntValue(Value::soft_ai_cutoff); }

private:
    /// What each source says, the one that counts most first.
    static std::vector<std::string> Candidates(Value key);
    void LoadOverrides();
    void OnServicesReady(const FirebaseManager::Result& error);
    void CompleteFetch(const RemoteConfigService::FetchInfo& info);
    TimeSpan CacheTime() const;

    int m_cacheTimeMinutes = 30;
    int m_cacheTimeMinutesDebug = 2;

    std::optional<OrderedMap<std::string, std::string>> m_overrides;
    RoutineHandle m_nextFetch;
    float m_LastRefreshTimeStamp = 0;
    bool m_HasFetchedValues = false;
    bool m_isFetching = false;
    bool m_startFetchOnInitialise = false;

    DESCRIBE(RemoteConfigManager, Component, m_cacheTimeMinutes, m_cacheTimeMinutesDebug);
};

} // namespace Stonefray
