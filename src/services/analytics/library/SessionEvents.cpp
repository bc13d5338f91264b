/*
 * Fills the SessionStart record with the device, the build and the screen, each value read at the
 * moment Fields runs.
 */
#include "services/analytics/library/SessionEvents.h"

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "platform/Device.h"
#include "services/analytics/library/AnalyticsSettings.h"

#include <fmt/format.h>

namespace Stonefray::Quillmark::Analytics::SessionEvents {

void SessionStart::Fields(Record& record) const {
    // Memory is in megabytes and frequency in megahertz, which the field names do not say. The
    // resolution goes out as one text, so a screen of 1920 by 1080 gives "1920 x 1080".
    record.Add("device_model", Device::Model())
        .Add("operating_system", Device::OperatingSystem())
        .Add("game_sku", AnalyticsLoadedSettings::Settings().SkuName())
        .Add("game_version", Application::Version())
        .Add("system_memory", Device::SystemMemoryMB())
        .Add("graphics_memory", Device::GraphicsMemoryMB())
        .Add("display_resolution", fmt::format("{} x {}", Screen::Width(), Screen::Height()))
        .Add("processor_count", Device::ProcessorCount())
        .Add("processor_frequency", Device::ProcessorFrequencyMHz())
        .Add("processor_type", Device::ProcessorType());
}

} // namespace Stonefray::Quillmark::Analytics::SessionEvents
