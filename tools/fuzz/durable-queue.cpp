// The durable requests that a game keeps until the server has answered them: a file in the data folder, one line a
// request, that anything may have damaged. Whatever it holds, what comes out must be requests that can be sent, and
// the queue must go on taking and dropping them.

// The queue's header holds JSON whole, which the layers' precompiled header gives them and a target must include first.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "platform/backend/DurableQueue.h"

#include <algorithm>
#include <fstream>
#include <memory>

using namespace Stonefray;

namespace {

constexpr char Player[] = "fuzzed-player";

std::unique_ptr<ScratchFolder> s_Folder;

bool HasId(const std::vector<Json>& requests, const std::string& id) {
    return std::ranges::any_of(requests, [&](const Json& request) { return request["requestId"] == id; });
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(LogType::Exception);
    s_Folder = std::make_unique<ScratchFolder>();
    std::filesystem::create_directories(s_Folder->Path() / "durable");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = s_Folder->Path() / "durable" / (Crypto::Md5Hex(Player) + ".jsonl");
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    DurableQueue queue(s_Folder->Path(), Player);
    const std::vector<Json> found = queue.Requests();
    for (const Json& request : found)
        Fuzz::Require(request.is_object() && request["requestId"].is_string(), "a queued request without an id");

    const std::string id = "fuzz-request-" + std::to_string(found.size());
    queue.Add({{"@class", ".LogEventRequest"}, {"eventKey", "GameComplete"}, {"requestId", id}});
    const std::vector<Json> added = queue.Requests();
    Fuzz::Require(!added.empty() && added.back()["requestId"] == id, "a request added is not the newest");
    Fuzz::Require(added.size() == found.size() + 1, "adding a request changed the others");
    queue.Remove(id);
    Fuzz::Require(!HasId(queue.Requests(), id), "a request removed is still queued");
    return 0;
}
