#pragma once

#include "server/Realm.h"

namespace Stonefray::Server {

/// Puts a chest into the first free slot. False if there is none, or no such chest.
bool AwardSlotChest(Account& account, const GameTables& tables, int chestId);

} // namespace Stonefray::Server
