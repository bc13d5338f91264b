#pragma once

// How anything enters or leaves an account, with what follows from it.

#include "server/Realm.h"

namespace Stonefray::Server {

/// With its starting cards, cosmetics and money.
Account NewAccount(Realm& realm, const std::string& displayName);

int LevelOf(const Account& account, const GameTables& tables);

/// Adds to a count, which stops short of overflowing.
void Increase(int& count, std::int64_t by);
void GrantCurrency(Account& account, const std::string& currency, std::int64_t amount);
/// Fragments of a card that is not owned bring the card too, and a new arena joins those that matches are drawn from.
void GrantItem(Account& account, const GameTables& tables, int itemId, std::int64_t count);
/// Unlocks the cards of each level reached.
void GrantXp(Account& account, const GameTables& tables, int xp);
/// Grants each reward of the arena track that this passes. Gives the arena that was unlocked, or 0.
int GrantArenaXp(Account& account, const GameTables& tables, int xp);
/// Grants whatever the text names: a currency, an item id in decimal, or a text id.
void Grant(Account& account, const GameTables& tables, const std::string& what, std::int64_t count);

// Both refuse the request if the account has too little.
void Spend(Account& account, const std::string& currency, std::int64_t amount);
void SpendItem(Account& account, int itemId, int count, const std::string& refusal);

} // namespace Stonefray::Server
