/*
 * Filters an address, records it, and hands it to Show, which the system version answers by
 * starting xdg-open.
 */
#include "platform/services/Browser.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace Stonefray {

bool Browser::Open(const std::string& url) {
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    // Refuses spaces and control characters. Taking each byte as unsigned keeps those above 127
    // from counting as negative.
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) {
        Log::Warning("Not opening '{}', which is no web address", url);
        return false;
    }
    CallLog::Record("browser", "open " + url);
    return Show(url);
}

bool SystemBrowser::Show(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        Log::Warning("There is no browser to show {}", url);
        return false;
    }
    // Collects the child's exit status so that no zombie process stays, without making the caller
    // wait for it.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace Stonefray
