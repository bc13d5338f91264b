#pragma once

#include <utility>

namespace Stonefray {

/// Whether the window wants the game paused. Minimising pauses, as does the Pause key. A window that comes back from
/// being minimised stays paused while the game shows a notice that a press goes on from, so that the player sees that
/// the match was held and picks the moment it goes on, just as after the Pause key; with no such notice up (in the
/// hub) it simply goes on.
class PauseHold {
public:
    void Minimise() { m_Minimised = true; }
    void Restore(bool noticeResumes) {
        if (std::exchange(m_Minimised, false) && noticeResumes)
            m_Held = true;
    }
    void TogglePauseKey() { m_Held = !m_Held; }
    /// True when the press went to going on, and must not reach the game.
    bool Press(bool noticeResumes) {
        if (!m_Held || m_Minimised || !noticeResumes)
            return false;
        m_Held = false;
        return true;
    }

    bool IsMinimised() const { return m_Minimised; }
    bool WantsPause() const { return m_Minimised || m_Held; }

private:
    bool m_Minimised = false;
    bool m_Held = false;
};

} // namespace Stonefray
