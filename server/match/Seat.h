#pragma once

#include <string>

namespace Stonefray::Server {

/// One player's place in one match: what a relay token stands for.
struct Seat {
    std::string matchId;
    int peerId = 0;

    std::string ToText() const { return matchId + '/' + std::to_string(peerId); }
    static Seat FromText(const std::string& text) {
        const size_t slash = text.find('/');
        return {text.substr(0, slash), std::stoi(text.substr(slash + 1))};
    }
};

} // namespace Stonefray::Server
