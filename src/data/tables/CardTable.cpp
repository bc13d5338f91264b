/*
 * Reads cards into a map by id, layers one table over another and looks up a stat by level.
 */
#include "data/tables/CardTable.h"

#include "data/tables/DataTable.h"

namespace Stonefray {

namespace {
struct TableContent {
    std::vector<CardTable::CardData> cards;
    JSON_FIELDS(cards);
};
} // namespace

Fixed64 CardStat::AtLevel(int level, Fixed64 withoutValues) const {
    // Must come first, because std::clamp is undefined when its upper bound of 0 is below 1.
    if (LevelValues.empty())
        return withoutValues;
    // With three values, level 0 gives the first and level 5 the third.
    return LevelValues[std::clamp(level, 1, static_cast<int>(LevelValues.size())) - 1];
}

JsonReport CardTable::Load(std::string_view jsonString) {
    TableContent content;
    JsonReport report = LoadTableContent("CardTable", jsonString, content);
    for (const CardData& card : content.cards)
        m_cards.Set(card.card_id, card);
    return report;
}

// Starting from the earlier cards is what keeps their places.
void CardTable::LoadOnTopOf(const CardTable& earlier) {
    OrderedMap<int, CardData> cards = earlier.m_cards;
    for (const auto& [id, card] : m_cards)
        cards.Set(id, card);
    m_cards = std::move(cards);
}

} // namespace Stonefray
