#include "engine/render/Desktop.h"

#include <SDL.h>

#include <cstdlib>

namespace Stonefray {

bool Desktop::IsPresent() {
    // Asking for the driver before video is up sets an error, which SDL keeps for the thread until it ends and then
    // loses: engines on threads of their own ask without a display.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

std::optional<size_t> Desktop::ShowMessageBox(const std::string& title, const std::string& message,
                                              const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> choices;
    for (const std::string& label : buttons)
        choices.push_back({.buttonid = static_cast<int>(choices.size()), .text = label.c_str()});
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = static_cast<int>(choices.size()),
                                 .buttons = choices.data()};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0)
        return std::nullopt;
    return pressed;
}

void Desktop::ShowFatalError(const std::string& message) {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if ((driver && std::string_view(driver) == "offscreen") || !(isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Stonefray", message.c_str(), nullptr);
}

void Desktop::KeepScreenAwake(bool awake) {
    if (IsPresent())
        awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace Stonefray
