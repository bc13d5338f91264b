#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Stonefray {

/// Lines of text over a socket, between the director and one of its puppets.
class Channel {
public:
    /// Where a puppet finds its end.
    static constexpr int PuppetDescriptor = 3;

    explicit Channel(int descriptor) : m_Descriptor(descriptor) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    void Send(std::string_view line) const;
    /// Waits for a line; none once the other end has gone.
    std::optional<std::string> Receive() const;
    /// Whether Receive would answer at once.
    bool IsReady() const;

private:
    int m_Descriptor;
};

} // namespace Stonefray
