/*
 * Fills and submits events about settings, errors, adverts and loading. A Submit method puts its
 * arguments, if it has any, into the event and passes that to Service. Fields is the other half:
 * it writes the event's own entries into a Record, then calls the base's Fields for the shared
 * ones. That of base_event is not virtual, so an event has to reach Service as its own type and
 * chain to the base by hand.
 */
#include "services/analytics/events/AppEvents.h"

#include "services/analytics/Service.h"
#include "services/analytics/Utils.h"

namespace Stonefray::Analytics::Events {

using namespace Quillmark::Analytics::FieldRules;

void audio_settings::Submit(bool musicEnabled, bool soundEnabled) {
    // The empty braces build the base_event part, whose constructor gathers the shared fields.
    // This aggregate form relies on audio_settings declaring no constructor.
    Service::Submit(audio_settings{{}, musicEnabled, soundEnabled});
}

void audio_settings::Fields(Record& record) const {
    record.Add("music_enabled", music_enabled).Add("sound_enabled", sound_enabled);
    base_event::Fields(record);
}

notification_settings::notification_settings(bool enabled, bool chestEnabled, bool miningEnabled, bool questEnabled,
                                             bool shopEnabled, bool leaderboardEnabled)
    : notifications_enabled(enabled), chest_notifications(chestEnabled), mining_notifications(miningEnabled),
      quest_notifications(questEnabled), shop_notifications(shopEnabled),
      leaderboard_notifications(leaderboardEnabled) {}

void notification_settings::Submit() const {
    Service::Submit(*this);
}

void notification_settings::Fields(Record& record) const {
    record.Add("notifications_enabled", notifications_enabled)
        .Add("chest_notifications", chest_notifications)
        .Add("mining_notifications", mining_notifications)
        .Add("quest_notifications", quest_notifications)
        .Add("shop_notifications", shop_notifications)
        .Add("leaderboard_notifications", leaderboard_notifications);
    base_event::Fields(record);
}

void player_details_changed::Submit(event_type eventType) {
    type = EnumName(eventType);
    Service::Submit(*this);
}

void player_details_changed::Fields(Record& record) const {
    record.Add("type", type, Required);
    base_event::Fields(record);
}

void network_error::Submit(error_type errorType, int errorCode) {
    // The explicit std::string picks the text overload, so both forms set type and code in one
    // place.
    Submit(std::string(EnumName(errorType)), errorCode);
}

void network_error::Submit(std::string errorType, int errorCode) {
    type = std::move(errorType);
    code = errorCode;
    Service::Submit(*this);
}

void network_error::Fields(Record& record) const {
    record.Add("type", type).Add("code", code);
    base_event::Fields(record);
}

cross_promo::cross_promo(XpromoAction promoAction, OptionalText adSpace, OptionalText adId, OptionalText error)
    : action(EnumName(promoAction)), ad_space(std::move(adSpace)), creative(std::move(adId)),
      load_error(std::move(error)) {}

void cross_promo::Submit() const {
    Service::Submit(*this);
}

void cross_promo::Fields(Record& record) const {
    record.Add("action", action).Add("ad_space", ad_space).Add("creative", creative).Add("load_error", load_error);
    base_event::Fields(record);
}

void timed_event_load_game::Submit(load_type loadType) {
    // Read when loading is reported, not when the timing began, so a player who moved from wifi to
    // mobile meanwhile is sent as "mobile".
    network = Utils::GetNetworkConnectivity();
    type = EnumName(loadType);
    Service::SubmitTimed(*this);
}

void timed_event_load_game::Fields(Record& record) const {
    record.Add("network", network, Required).Add("type", type, Required);
    // Chains to timed_event, not base_event, so the player_level that base_event adds is not
    // written here.
    timed_event::Fields(record);
}

} // namespace Stonefray::Analytics::Events
