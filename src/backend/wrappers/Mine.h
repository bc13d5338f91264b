#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::Mine {

enum class DigResult { NewMap, DigSuccess, DigFailed };

/// `originalContent` is what the map generated for the cell, for analytics. A new map comes with an empty reward.
/// `onSoftError` runs when the player has dismissed a refusal, or when the reply said nothing of the dig: the caller
/// is not called back then, and must not wait for it.
void Dig(int cellX, int cellZ, Callback<DigResult, const PlayerRewardUpdate&> onComplete, int originalContent = -1,
         Callback<> onSoftError = {});
void NextMineLevel(Callback<bool> onComplete, Callback<> onSoftError = {});
void UpgradePickaxe(int targetLevel, Callback<bool> onComplete, Callback<> onSoftError = {});

void HandleMiningMapUpdated(const Json& section, PlayerUpdate& update);
void HandleMineStateUpdated(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Mine
