#include "platform/backend/DurableQueue.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace Stonefray {

// The id comes from the server, so it is no name to give a file.
DurableQueue::DurableQueue(const std::filesystem::path& folder, const std::string& playerId)
    : m_File(folder / "durable" / (Crypto::Md5Hex(playerId) + ".jsonl")) {}

std::vector<Json> DurableQueue::Requests() const {
    std::vector<Json> requests;
    std::istringstream lines(Files::Read(m_File).value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (Json request = Protocol::Decode(line); request["requestId"].is_string())
            requests.push_back(std::move(request));
    return requests;
}

void DurableQueue::Add(const Json& request) {
    std::vector<Json> requests = Requests();
    requests.push_back(request);
    Save(requests);
}

void DurableQueue::Remove(const std::string& requestId) {
    std::vector<Json> requests = Requests();
    std::erase_if(requests, [&](const Json& request) { return request.at("requestId") == requestId; });
    Save(requests);
}

void DurableQueue::Save(const std::vector<Json>& requests) {
    std::string lines;
    for (const Json& request : requests)
        lines += Protocol::Encode(request) + '\n';
    Files::Write(m_File, lines);
}

} // namespace Stonefray
