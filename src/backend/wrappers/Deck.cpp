/*
 * Sends deck and equipment changes to the server and takes in the decks it sends back. Both deck
 * functions use the same "ChangeDeck" request and share one path that also reports the change to
 * analytics.
 */
#include "backend/wrappers/Deck.h"

#include "backend/core/GameRequest.h"
#include "backend/core/PlayerUpdate.h"
#include "data/profile/PublicUserProfileEquips.h"
#include "data/profile/StonefrayUser.h"
#include "services/analytics/events/CardEvents.h"

namespace Stonefray::BackendWrapper::Deck {

namespace {

using Analytics::Events::deck_management;

// The analytics event is submitted when the reply is applied, not when the request is sent, and
// just before `onComplete` runs.
void SendDeckChange(GameRequest request, deck_management::result_type change, int slot, const Callback<>& onComplete) {
    request.Limited().Apply([=](const Json&, const PlayerRewardUpdate&) {
        deck_management().Submit(change, slot);
        onComplete();
    });
}

} // namespace

void ChangeDeck(int selectedDeckIndex, const std::vector<int>& cardIds, Callback<> onComplete) {
    Json decks;
    // JSON object keys are text, so the index is converted: deck 2 with cards 5 and 9 becomes
    // {"2": [5, 9]}.
    decks[std::to_string(selectedDeckIndex)] = cardIds;
    GameRequest request("ChangeDeck", {{"SelectedDeckIndex", selectedDeckIndex}, {"Decks", decks}});
    SendDeckChange(request.Log("Send ChangeDeck"), deck_management::result_type::save, selectedDeckIndex, onComplete);
}

void ChangeDeckSlot(int selectedDeckIndex, Callback<> onComplete) {
    // Without "Decks" the request carries only the selection, and no card list.
    GameRequest request("ChangeDeck", {{"SelectedDeckIndex", selectedDeckIndex}});
    request.Log("Send ChangeDeckSlot").Named("ChangeDeckSlot");
    SendDeckChange(request, deck_management::result_type::select, selectedDeckIndex, onComplete);
}

void SaveEquips(const PublicUserProfileEquips& equips, Callback<> onComplete) {
    GameRequest("EquipItems", {{"Equips", PublicUserProfileEquipsSerialization::ToGSData(equips)}})
        .Log("Send SaveEquips")
        .Named("SaveEquips")
        .Apply(onComplete);
}

void HandleDecksUpdated(const Json& section, PlayerUpdate& update) {
    update.User.OnUserDecksUpdated(section);
    update.Callbacks.push_back(&StonefrayUser::InvokeDeckChanged);
}

} // namespace Stonefray::BackendWrapper::Deck
