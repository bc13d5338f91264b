/*
 * Answers with the version and build kind set for the whole build.
 */
#include "engine/core/Application.h"

namespace Stonefray::Application {

std::string Version() {
    return STONEFRAY_VERSION;
}

bool IsDevelopmentBuild() {
    return STONEFRAY_DEVELOPMENT_BUILD;
}

} // namespace Stonefray::Application
