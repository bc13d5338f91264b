#pragma once

namespace Stonefray {

void RegisterAudioTypes();

} // namespace Stonefray
