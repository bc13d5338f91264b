/*
 * Opens the statistics popup for the id last set, asking the registry on each call until one is
 * found.
 */
#include "social/friends/ViewProfileButton.h"

#include "social/boards/PlayerStatsPopup.h"
#include "ui/screens/ScreenRegistry.h"

namespace Stonefray {

void ViewProfileButton::Show() {
    if (!m_popup)
        m_popup = ScreenRegistry::Instance()->GetScreen<PlayerStatsPopup>();
    if (m_popup)
        m_popup->Show(m_currentPlayerId);
}

} // namespace Stonefray
