/*
 * Keeps a player's unanswered requests in a file with one JSON object per line. Nothing is cached:
 * every call reads the file afresh, and Add and Remove then write the whole list back. Reading
 * skips damaged lines, so the next write drops them for good.
 */
#include "platform/backend/DurableQueue.h"

#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "platform/backend/Protocol.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <sstream>

namespace Stonefray {
namespace {

// Wall-clock time, because the stored values must still compare after a restart, which a steady
// clock does not promise.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The id comes from the server, so it is no name to give a file.
DurableQueue::DurableQueue(const std::filesystem::path& folder, const std::string& playerId)
    : m_File(folder / "durable" / (Crypto::Md5Hex(playerId) + ".jsonl")) {}

// Leaves out expired requests but does not touch the file; Remove is what deletes them. A request
// queued 2,592,000 seconds ago (30 days) is already expired in both.
std::vector<Json> DurableQueue::Requests() const {
    std::vector<Json> requests;
    for (Entry& entry : Entries())
        if (Now() - entry.queued < Protocol::DurableRequestLifetimeSeconds)
            requests.push_back(std::move(entry.request));
    return requests;
}

void DurableQueue::Add(const Json& request) {
    std::vector<Entry> entries = Entries();
    entries.push_back({request, Now()});
    Save(entries);
}

// Also clears out whatever has expired, whether or not the id is found. The at() cannot throw,
// since Entries() lets through only requests with a text id.
void DurableQueue::Remove(const std::string& requestId) {
    std::vector<Entry> entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) {
        return entry.request.at("requestId") == requestId ||
               Now() - entry.queued >= Protocol::DurableRequestLifetimeSeconds;
    });
    Save(entries);
}

std::vector<DurableQueue::Entry> DurableQueue::Entries() const {
    std::vector<Entry> entries;
    // A file that cannot be read counts as an empty queue.
    std::istringstream lines(Files::Read(m_File).value_or(""));
    // The order of the tests matters: operator[] on a const object requires that the key exists.
    const auto hasId = [](const Json& request) {
        return request.is_object() && request.contains("requestId") && request["requestId"].is_string();
    };
    for (std::string line; std::getline(lines, line);) {
        // Whatever else a line holds is damage, and is dropped: a line of an older game is the request alone, and its
        // age is unknown.
        Json entry = Protocol::Decode(line);
        // Such a request counts as queued at this moment, and the next Save() writes that time
        // down.
        if (hasId(entry))
            entries.push_back({std::move(entry), Now()});
        else if (entry.is_object() && entry.contains("request") && hasId(entry["request"]) &&
                 entry.contains("queued") && entry["queued"].is_number_integer())
            entries.push_back({std::move(entry["request"]), entry["queued"].get<std::int64_t>()});
    }
    return entries;
}

void DurableQueue::Save(const std::vector<Entry>& entries) {
    std::string lines;
    // Encode() escapes line breaks inside texts, so an entry never spreads over two lines.
    for (const Entry& entry : entries)
        lines += Protocol::Encode({{"queued", entry.queued}, {"request", entry.request}}) + '\n';
    Files::Write(m_File, lines);
}

} // namespace Stonefray
