#pragma once

// A touch area over a player's face or name that opens that player's statistics. Its owner says whose.

#include "engine/core/Component.h"
#include "engine/ui/Pointer.h"

#include <string>

namespace Stonefray {

class PlayerStatsPopup;

class ViewProfileButton : public Component, public IPointerClickHandler {
public:
    void SetPlayerId(const std::string& id) { m_currentPlayerId = id; }
    const std::string& PlayerId() const { return m_currentPlayerId; }
    void OnPointerClick(const PointerEvent& event) override { Show(); }
    /// Nothing while the scene has no statistics popup.
    void Show();

private:
    std::string m_currentPlayerId;
    /// Looked up on the first touch and kept.
    Ref<PlayerStatsPopup> m_popup;

    DESCRIBE(ViewProfileButton, Component, Show);
};

} // namespace Stonefray
