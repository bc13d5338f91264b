#pragma once

#include "backend/core/Replies.h"

namespace Stonefray::BackendWrapper::Mine {

enum class DigResult { NewMap, DigSuccess, DigFailed };

/// `originalContent` is what the map generated for the cell, for analytics. A new map comes with an empty reward.
void Dig(int cellX, int cellZ, Callback<DigResult, const PlayerRewardUpdate&> onComplete, int originalContent = -1);
void NextMineLevel(Callback<bool> onComplete);
void UpgradePickaxe(int targetLevel, Callback<bool> onComplete);

void HandleMiningMapUpdated(const Json& section, PlayerUpdate& update);
void HandleMineStateUpdated(const Json& section, PlayerUpdate& update);

} // namespace Stonefray::BackendWrapper::Mine
