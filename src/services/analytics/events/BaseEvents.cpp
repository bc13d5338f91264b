/*
 * Gathers the fields that events share when one is constructed, and writes them when Fields is
 * called. An event that is kept for a while therefore reports the values from its start: a player
 * who is level 4 at construction and level 5 at submission is sent as level 4.
 */
#include "services/analytics/events/BaseEvents.h"

#include "data/profile/StonefrayUser.h"
#include "engine/core/Application.h"
#include "services/analytics/library/AnalyticsSettings.h"

namespace Stonefray::Analytics::Events {

using Quillmark::Analytics::AnalyticsLoadedSettings::Settings;

base_event::base_event()
    : game_sku(Settings().SkuName()), game_version(Application::Version()),
      player_level(StonefrayUser::GetLocalUser().RawLevel()) {}

void base_event::Fields(Record& record) const {
    record.Add("game_sku", game_sku).Add("game_version", game_version).Add("player_level", player_level);
}

// Unlike base_event, this reads nothing from StonefrayUser, so building a timed event does not
// involve the local user.
timed_event::timed_event() : game_sku(Settings().SkuName()), game_version(Application::Version()) {}

void timed_event::Fields(Record& record) const {
    record.Add("game_sku", game_sku).Add("game_version", game_version);
    TimedEvent::Fields(record);
}

} // namespace Stonefray::Analytics::Events
