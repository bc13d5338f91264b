// The config bundle: the archive of tables that a server hands to every game, and that an operator publishes to the
// server. It is read from a file, as both ends read it.

#include "FuzzInput.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "server/ConfigBundle.h"

#include <fstream>
#include <memory>

using namespace Stonefray;

namespace {

std::unique_ptr<ScratchFolder> s_Folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    s_Folder = std::make_unique<ScratchFolder>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = s_Folder->Path() / "ConfigBundle.zip";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    try {
        const Server::ConfigBundle bundle = Server::ConfigBundle::Load(file);
        Fuzz::Require(bundle.zip.size() == size, "the bundle handed out is not the one that was read");
        (void)bundle.tables.MaxArenaId();
    } catch (const std::runtime_error&) {
        // A clear refusal.
    }
    return 0;
}
