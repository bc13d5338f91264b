// The packets that peers send each other through the relay, peer updates with their turn streams above all. The
// first byte is the relay's op code, the rest the payload.

#include "PacketChecks.h"
#include "engine/core/Log.h"

using namespace Stonefray;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    Fuzz::CheckPacket(data[0], ByteSpan(data + 1, size - 1));
    return 0;
}
