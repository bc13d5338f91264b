#pragma once

#include "backend/core/Replies.h"

namespace Stonefray {
struct PublicUserProfileEquips;
} // namespace Stonefray

namespace Stonefray::BackendWrapper::Deck {

/// The profile sends these two itself when its decks are edited.
void ChangeDeck(int selectedDeckIndex, const std::vector<int>& cardIds, Callback<> onComplete = {});
void ChangeDeckSlot(int selectedDeckIndex, Callback<> onComplete = {});
void SaveEquips(const PublicUserProfileEquips& equips, Callback<> onComplete = {});

void HandleDecksUpdated(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Deck
