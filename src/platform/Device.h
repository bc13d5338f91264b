#pragma once

#include <string>

/// What the machine says about itself. Whatever it does not say is empty or 0.
namespace Stonefray::Device {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

std::string Model();
std::string OperatingSystem();
std::string ProcessorType();
int ProcessorCount();
int ProcessorFrequencyMHz();
int SystemMemoryMB();
int GraphicsMemoryMB();
Reachability InternetReachability();

} // namespace Stonefray::Device
