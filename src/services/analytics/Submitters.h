/*
 * Routes chosen analytics events to Firebase, Facebook and AppsFlyer. Each Submit overload takes
 * one kind of event and reduces it to a name with a few parameters. The Firebase and Facebook
 * classes share that translation through FunnelSubmitter and differ in the LogEvent that delivers
 * the outcome, while the AppsFlyer class takes three kinds and handles them itself.
 */
#pragma once

// A few kinds of event are also told to outside services, under other names and with fewer fields.

#include "engine/core/Component.h"
#include "platform/services/OutsideService.h"
#include "services/analytics/Service.h"
#include "services/analytics/events/CardEvents.h"
#include "services/analytics/events/CurrencyEvents.h"
#include "services/analytics/events/RewardEvents.h"
#include "services/analytics/events/TutorialEvents.h"

namespace Stonefray::Analytics {

// The pack expands to one IEventSubmitter base for each kind, so SubmitterOf<A, B> derives from
// both. A kind may be listed once only, since a direct base cannot repeat.
template <class... Kinds>
class SubmitterOf : public IEventSubmitter<Kinds>... {};

/// The app services and the social network are told the same things.
class FunnelSubmitter
    : public SubmitterOf<Events::earn, Events::spend, Events::tutorial_begin, Events::tutorial_complete,
                         Events::card_management, Events::block_mined, Events::forge> {
public:
    void Submit(const Events::earn& evt) override;
    void Submit(const Events::spend& evt) override;
    // The tutorial's own name becomes part of the event name, so a tutorial_name of "intro" is
    // logged as "intro_begin", with no parameters.
    void Submit(const Events::tutorial_begin& evt) override { LogEvent(evt.tutorial_name + "_begin", {}); }
    void Submit(const Events::tutorial_complete& evt) override { LogEvent(evt.tutorial_name + "_complete", {}); }
    void Submit(const Events::card_management& evt) override;
    void Submit(const Events::block_mined& evt) override { LogEvent("block_mined", {}); }
    void Submit(const Events::forge& evt) override;

private:
    // Being private and pure virtual, this is reached through the Submit overloads, and each
    // service must supply its own delivery.
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

class FirebaseAnalyticsService final : public Object, public FunnelSubmitter {
public:
    static FirebaseAnalyticsService& Instance() { return EngineLocal<FirebaseAnalyticsService>(); }

private:
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
};

class FacebookAnalyticsService final : public Component, public FunnelSubmitter {
public:
    static FacebookAnalyticsService* Instance() { return EngineLocal<Ref<FacebookAnalyticsService>>(); }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

    DESCRIBE(FacebookAnalyticsService, Component);
};

// Earnings, spending, card and forge events have no Submit here, since the base lists only three
// kinds.
class AppsFlyerAnalyticsService final
    : public Component,
      public SubmitterOf<Events::tutorial_begin, Events::tutorial_complete, Events::block_mined> {
public:
    /// None until its first frame, when the service has been set up.
    static AppsFlyerAnalyticsService* Instance() { return EngineLocal<Ref<AppsFlyerAnalyticsService>>(); }

    void Awake() override;
    void Start() override;

    void Submit(const Events::tutorial_begin& evt) override;
    void Submit(const Events::tutorial_complete& evt) override;
    void Submit(const Events::block_mined& evt) override;

    DESCRIBE(AppsFlyerAnalyticsService, Component);
};

} // namespace Stonefray::Analytics
