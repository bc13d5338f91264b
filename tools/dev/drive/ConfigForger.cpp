#include "dev/drive/ConfigForger.h"

#include "dev/Loopback.h"

#include "platform/backend/Protocol.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace Stonefray {
namespace {

/// A request's head is far shorter; a connection that sends more before its end is passed through as it is.
constexpr size_t LongestHead = 64 << 10;

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

/// Copies bytes both ways until either side closes.
void Pump(int game, int server) {
    std::array<pollfd, 2> sockets{pollfd{game, POLLIN, 0}, pollfd{server, POLLIN, 0}};
    std::array<char, 64 << 10> buffer;
    while (poll(sockets.data(), sockets.size(), -1) > 0) {
        for (size_t from = 0; from < sockets.size(); ++from) {
            if (sockets[from].revents == 0)
                continue;
            const ssize_t read = recv(sockets[from].fd, buffer.data(), buffer.size(), 0);
            if (read <= 0 || !SendAll(sockets[1 - from].fd, std::string_view(buffer.data(), static_cast<size_t>(read))))
                return;
        }
    }
}

void Serve(int game, std::string body, std::uint16_t serverPort) {
    std::string head;
    std::array<char, 4096> buffer;
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < LongestHead) {
        const ssize_t read = recv(game, buffer.data(), buffer.size(), 0);
        if (read <= 0)
            break;
        head.append(buffer.data(), static_cast<size_t>(read));
    }
    const std::string asksForConfig = fmt::format("GET {}", Protocol::RemoteConfigPath);
    if (head.starts_with(asksForConfig) && (head[asksForConfig.size()] == ' ' || head[asksForConfig.size()] == '?')) {
        SendAll(game, fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
                                  "Connection: close\r\n\r\n",
                                  body.size()) +
                          body);
    } else if (const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); server >= 0) {
        const sockaddr_in address = Loopback(serverPort);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && SendAll(server, head))
            Pump(game, server);
        close(server);
    }
    close(game);
}

} // namespace

ConfigForger::ConfigForger(std::string body, std::uint16_t serverPort)
    : m_Body(std::move(body)), m_ServerPort(serverPort) {
    m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (m_Listener < 0 || bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_Listener, 64) != 0 || getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    m_Port = ntohs(address.sin_port);
    m_Thread = std::thread(&ConfigForger::Run, this);
}

ConfigForger::~ConfigForger() {
    m_Stopping = true;
    m_Thread.join();
    close(m_Listener);
}

void ConfigForger::Run() {
    pollfd listener{m_Listener, POLLIN, 0};
    while (!m_Stopping) {
        if (poll(&listener, 1, 100) <= 0)
            continue;
        if (const int game = accept4(m_Listener, nullptr, nullptr, SOCK_CLOEXEC); game >= 0)
            // Each connection lives on its own, since one that is passed through lasts as long as the game's session.
            std::thread(Serve, game, m_Body, m_ServerPort).detach();
    }
}

} // namespace Stonefray
