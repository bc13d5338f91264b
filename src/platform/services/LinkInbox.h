#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Stonefray {

/// Links that come to a desktop game from outside: the one that it was started with, and those that a later launch
/// on the same data folder hands over instead of starting a second game. The two meet at a socket in the data
/// folder, which answers only processes of the same user.
class LinkInbox {
public:
    /// Longer texts are no link of ours, and are refused whole.
    static constexpr size_t MaxLinkBytes = 2048;

    /// Gives the link to the game that listens on this folder. False, having sent nothing, if none does.
    static bool HandOver(const std::filesystem::path& folder, const std::string& link);

    LinkInbox() = default;
    LinkInbox(const LinkInbox&) = delete;
    LinkInbox& operator=(const LinkInbox&) = delete;
    ~LinkInbox();

    /// Takes over the folder's socket; the caller holds the folder against other games.
    void Listen(const std::filesystem::path& folder);
    void Add(std::string link) { m_Arrived.push_back(std::move(link)); }
    /// Never waits: what has arrived since the last call, oldest first.
    std::vector<std::string> Take();

private:
    struct Sender {
        int descriptor;
        std::string received;
    };

    void Accept();
    /// False once the sender is done with, for good or ill.
    bool Read(Sender& sender);

    int m_Listener = -1;
    std::filesystem::path m_SocketFile;
    std::vector<Sender> m_Senders;
    std::vector<std::string> m_Arrived;
};

} // namespace Stonefray
