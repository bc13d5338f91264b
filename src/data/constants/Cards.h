#pragma once

// What a card is, and the numbers of a deck and a hand that the rules share.

#include <array>
#include <string_view>

namespace Stonefray::Constants {

enum class CardTypes { Unit, Magic, Building, Block };
enum class Rarity { Common, Rare, Exotic, Legendary };

constexpr int HandSize = 4;
/// The hand slot that stands for the block formation.
constexpr int BlockCardSlot = -2;
constexpr int DeckSizeUnits = 8;
constexpr int DeckSizeBlocks = 3;
constexpr int NumDeckSlots = 6;
/// What a deck slot holds until the player edits it. Every account owns these cards.
constexpr std::array<int, 9> DefaultDeck{1001, 1002, 1005, 1007, 1008, 1011, 1501, 1502, 1507};

constexpr int NormalBlockId = 1500;
constexpr int StoneBlockId = 1504;
constexpr int EggBlockId = 1505;
constexpr int ManaBlockId = 1506;

/// "common" also for a value that is no rarity.
std::string_view RarityString(int rarity);

} // namespace Stonefray::Constants
