/*
 * Asks Linux about the machine, through /proc, /sys and system calls. FirstLine and
 * ProcessorDetail give an empty string when there is nothing to read, and the numeric functions
 * built on them turn text that does not parse into 0. Nothing is cached, so each call asks again.
 */
#include "platform/Device.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>

namespace Stonefray::Device {

namespace {

std::string FirstLine(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string ProcessorDetail(std::string_view name) {
    std::ifstream file("/proc/cpuinfo");
    // The first match wins, which is the first processor listed. The value is what follows the
    // colon.
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(name))
            return std::string(Text::Trim(line.substr(line.find(':') + 1)));
    return {};
}

} // namespace

std::string Model() {
    return FirstLine("/sys/class/dmi/id/product_name");
}

std::string OperatingSystem() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {} {}", &system.sysname[0], &system.release[0], &system.machine[0]);
}

std::string ProcessorType() {
    return ProcessorDetail("model name");
}

int ProcessorCount() {
    return static_cast<int>(std::thread::hardware_concurrency());
}

int ProcessorFrequencyMHz() {
    // The fraction is dropped: 3599.998 becomes 3599.
    return static_cast<int>(Text::ParseFloat(ProcessorDetail("cpu MHz")).value_or(0));
}

int SystemMemoryMB() {
    // Pages times page size gives bytes, and the shift by 20 makes mebibytes: 4194304 pages of
    // 4096 bytes give 16384.
    return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

int GraphicsMemoryMB() {
    return static_cast<int>(Text::ParseLong(FirstLine("/sys/class/drm/card0/device/mem_info_vram_total")).value_or(0) >>
                            20);
}

Reachability InternetReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return Reachability::NotReachable;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);

    Reachability best = Reachability::NotReachable;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (!(entry->ifa_flags & IFF_RUNNING) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        // std::max relies on the order of the enumerators, where a local network ranks above a
        // modem; reordering them would change the result.
        best = std::max(best, isModem ? Reachability::ViaCarrierDataNetwork : Reachability::ViaLocalAreaNetwork);
    }
    return best;
}

} // namespace Stonefray::Device
