/*
 * Sends two kinds of event, one for a screen shown and one for an element tapped. The helpers for
 * single screens hold no data: each passes its enum value to SubmitInteraction, which turns it
 * into text and submits a ui_interact.
 */
#include "services/analytics/events/UiEvents.h"

#include "services/analytics/Service.h"

namespace Stonefray::Analytics::Events {

namespace {

// The auto parameter makes this a template, which it has to be because each helper's enum is a
// type of its own. The helper's location value ends up in the event's element field, and the
// screen in its location field: level_up from the card info helper is sent as location "card_info"
// and element "level_up".
void SubmitInteraction(const char* screen, auto element) {
    ui_interact().Submit(screen, std::string(EnumName(element)));
}

} // namespace

void ui_interact::Submit(OptionalText screen, OptionalText tapped) {
    location = std::move(screen);
    element = std::move(tapped);
    Service::Submit(*this);
}

void ui_interact::Fields(Record& record) const {
    record.Add("location", location).Add("element", element);
    base_event::Fields(record);
}

void ui_present::Submit(OptionalText screen) {
    location = std::move(screen);
    Service::Submit(*this);
}

void ui_present::Fields(Record& record) const {
    record.Add("location", location);
    base_event::Fields(record);
}

// Here the enum value does become the event's location, unlike in the ui_interact helpers. The
// texts differ as well: the main screen is "main" when shown but "main_screen" when tapped, and
// loot likewise.
void ui_present_screen::Submit(location loc) {
    ui_present().Submit(std::string(EnumName(loc)));
}

void ui_interact_arena_select::Submit(location loc) {
    SubmitInteraction("arena_select", loc);
}

void ui_interact_card_info::Submit(location loc) {
    SubmitInteraction("card_info", loc);
}

void ui_interact_chest_popup::Submit(location loc) {
    SubmitInteraction("chest_popup", loc);
}

void ui_interact_deck_screen::Submit(location loc) {
    SubmitInteraction("deck_screen", loc);
}

void ui_interact_forge_failed::Submit(location loc) {
    SubmitInteraction("forge_failed", loc);
}

void ui_interact_forge_success::Submit(location loc) {
    SubmitInteraction("forge_success", loc);
}

void ui_interact_leaderboard_popup::Submit(location loc) {
    SubmitInteraction("leaderboard_popup", loc);
}

void ui_interact_loot_screen::Submit(location loc) {
    SubmitInteraction("loot_screen", loc);
}

void ui_interact_main_screen::Submit(location loc) {
    SubmitInteraction("main_screen", loc);
}

void ui_interact_news_details_popup::Submit(location loc) {
    SubmitInteraction("news_details_popup", loc);
}

void ui_interact_news_popup::Submit(location loc) {
    SubmitInteraction("news_popup", loc);
}

void ui_interact_player_details::Submit(location loc) {
    SubmitInteraction("player_details", loc);
}

void ui_interact_replay_popup::Submit(location loc) {
    SubmitInteraction("replay_popup", loc);
}

void ui_interact_settings_popup::Submit(location loc) {
    SubmitInteraction("settings_popup", loc);
}

void ui_interact_shelf::Submit(location loc) {
    SubmitInteraction("shelf", loc);
}

void ui_interact_topbar::Submit(location loc) {
    // The one helper whose text is not simply the end of its struct's name: the underscore in
    // "top_bar" is part of the reported value.
    SubmitInteraction("top_bar", loc);
}

} // namespace Stonefray::Analytics::Events
