/*
 * Passes the title and summary terms of each unlockable, listed or standalone, to the lint.
 */
#include "data/UnlockableItemsConfig.h"

#include "engine/core/Lint.h"

namespace Stonefray {

void UnlockableItemsConfig::Validate(Lint& lint) const {
    // A copy, since this method is const and the three single items join the list.
    std::vector<UnlockableItemDetails> all = m_PlayerLevelUnlockables;
    all.insert(all.end(),
               {m_PlayerLevelUnlockableStandardBlock, m_PlayerLevelUnlockableManaBlock, m_PlayerLevelUnlockableChests});
    for (const UnlockableItemDetails& unlockable : all) {
        lint.RequireTerm(*this, unlockable.m_TitleTerm);
        lint.RequireTerm(*this, unlockable.m_SummaryTerm);
    }
}

} // namespace Stonefray
