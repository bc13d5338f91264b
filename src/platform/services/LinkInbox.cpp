/*
 * Passes a link between two processes over a Unix stream socket in a shared folder. The later
 * process connects, sends the text and closes, and that close is what marks the link as whole. The
 * listening process polls: Take accepts the waiting connections, reads what has come on each so
 * far, and returns the finished links. Its descriptors are non-blocking, so a poll does not wait
 * for a slow sender.
 */
#include "platform/services/LinkInbox.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Stonefray {
namespace {

constexpr char SocketName[] = "links.sock";
/// A sender that connects and then says nothing is let go before it can hold up others.
constexpr size_t MaxSenders = 4;

std::optional<sockaddr_un> AddressOf(const std::filesystem::path& file) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = file.string();
    // The array must also hold the closing zero. On Linux it has 108 bytes, so a path of 107 still
    // fits and one of 108 does not.
    if (path.size() >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// The kernel supplies the peer's user id, so the answer rests on nothing that the peer sends. A
// failed query counts as another user.
bool IsSameUser(int descriptor) {
    ucred peer{};
    socklen_t length = sizeof(peer);
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == getuid();
}

bool SendAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        // One call may take only part of the text, hence the loop. MSG_NOSIGNAL turns a closed
        // peer into an error return instead of a signal that would end the process.
        const ssize_t sent = send(descriptor, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        text.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

} // namespace

// True means that the socket took the whole text, not that the other game has read it.
bool LinkInbox::HandOver(const std::filesystem::path& folder, const std::string& link) {
    const std::optional<sockaddr_un> address = AddressOf(folder / SocketName);
    if (!address || link.size() > MaxLinkBytes)
        return false;
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return false;
    const bool sent = connect(descriptor, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 &&
                      IsSameUser(descriptor) && SendAll(descriptor, link);
    close(descriptor);
    return sent;
}

LinkInbox::~LinkInbox() {
    for (const Sender& sender : m_Senders)
        close(sender.descriptor);
    // Without a listener of its own this leaves the file alone, since another game may be
    // answering on it.
    if (m_Listener >= 0) {
        close(m_Listener);
        std::error_code ignored;
        std::filesystem::remove(m_SocketFile, ignored);
    }
}

void LinkInbox::Listen(const std::filesystem::path& folder) {
    m_SocketFile = folder / SocketName;
    const std::optional<sockaddr_un> address = AddressOf(m_SocketFile);
    if (!address) {
        Log::Warning("The data folder's path is too long for a later launch to hand over its link");
        return;
    }
    // Left behind by a game that was killed; whoever holds the folder owns the socket.
    std::error_code ignored;
    std::filesystem::remove(m_SocketFile, ignored);
    m_Listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The mode is narrowed between bind and listen because nobody can connect before listen.
    if (m_Listener < 0 || bind(m_Listener, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        chmod(m_SocketFile.c_str(), S_IRUSR | S_IWUSR) != 0 || listen(m_Listener, static_cast<int>(MaxSenders)) != 0) {
        Log::Warning("A later launch cannot hand over its link: {}", std::strerror(errno));
        if (m_Listener >= 0)
            close(m_Listener);
        m_Listener = -1;
    }
}

std::vector<std::string> LinkInbox::Take() {
    Accept();
    std::erase_if(m_Senders, [this](Sender& sender) {
        if (Read(sender))
            return false;
        close(sender.descriptor);
        return true;
    });
    return std::exchange(m_Arrived, {});
}

void LinkInbox::Accept() {
    if (m_Listener < 0)
        return;
    for (int descriptor; (descriptor = accept4(m_Listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
        // Accept runs before Read, so a sender that has finished but has not been read yet still
        // counts towards the limit.
        if (m_Senders.size() >= MaxSenders || !IsSameUser(descriptor)) {
            Log::Warning("Refused a link from another user, or from one too many at once");
            close(descriptor);
            continue;
        }
        m_Senders.push_back({descriptor, {}});
    }
}

bool LinkInbox::Read(Sender& sender) {
    char buffer[512];
    for (;;) {
        const ssize_t received = recv(sender.descriptor, buffer, sizeof(buffer), 0);
        // Nothing more for now keeps the sender for the next Take; other errors drop it together
        // with its partial text.
        if (received < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        if (received == 0) {
            if (!sender.received.empty())
                m_Arrived.push_back(std::move(sender.received));
            return false;
        }
        sender.received.append(buffer, static_cast<size_t>(received));
        // 2048 bytes pass and 2049 do not. Checking after each chunk keeps a sender's buffer to at
        // most 2048 + 512 bytes.
        if (sender.received.size() > MaxLinkBytes) {
            Log::Warning("Refused a link of more than {} bytes", MaxLinkBytes);
            return false;
        }
    }
}

} // namespace Stonefray
