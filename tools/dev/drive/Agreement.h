#pragma once

#include "engine/core/Object.h"

#include <map>
#include <string>

namespace Stonefray {

class Simulation;

/// Writes down, every second of the match and in the frame that decides it, the board as its checksum sees it, and the
/// local player's mana and hand, which the checksum leaves out. The closing sequence after that frame runs on each
/// device's own clock, so nothing of it is written down. Frames count from the start of the match, so a device that has
/// caught up can be held against one that never left, and against its own earlier life. The other device never sees a
/// player's mana and hand: drawing and paying run only where the card is played.
class FrameDigests : public Object {
public:
    static constexpr int FramesApart = 30;

    FrameDigests();
    /// Called every engine step: follows each new match.
    void Follow();
    /// `frame=digest`, separated by `;`.
    std::string Text() const;
    static std::map<int, std::string> Parse(std::string_view text);
    /// Throws unless the two agree on the board at every frame that both have written down, share at least one, and
    /// decided the match in the same frame when both have;
    /// for two lives of one player's device, also on mana and hand at the last frame that both wrote down. Gives a
    /// summary.
    static std::string Compare(const std::map<int, std::string>& one, const std::map<int, std::string>& other,
                               bool samePlayer);

private:
    static constexpr const char* OwnSeparator = " | ";
    static constexpr const char* DecidingMark = "decided: ";

    void Record(const Simulation& simulation);

    const Simulation* m_Followed = nullptr;
    std::map<int, std::string> m_Digests;
    bool m_Decided = false;
};

} // namespace Stonefray
