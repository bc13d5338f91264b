#include "dev/drive/Channel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Stonefray {

Channel::~Channel() {
    close(m_Descriptor);
}

void Channel::Send(std::string_view line) const {
    // A zero byte ends a line, since an answer may itself run over several.
    const std::string terminated(line);
    send(m_Descriptor, terminated.c_str(), terminated.size() + 1, MSG_NOSIGNAL);
}

std::optional<std::string> Channel::Receive() const {
    std::string line;
    for (char letter = 0; read(m_Descriptor, &letter, 1) == 1; line += letter)
        if (letter == '\0')
            return line;
    return std::nullopt;
}

bool Channel::IsReady() const {
    pollfd watched{.fd = m_Descriptor, .events = POLLIN};
    return poll(&watched, 1, 0) > 0;
}

} // namespace Stonefray
