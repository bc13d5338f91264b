/*
 * Writes the rows of the network window each frame, and shows or hides its overlay by a debug
 * switch. Update gathers figures from the simulation, the relay and the backend, formats them with
 * the static helpers and passes each row to SetRow. Until a game, its simulation, a local player
 * and relay statistics exist, it returns early and the rows keep their last text, which is empty
 * after Awake.
 */
#include "devtools/debugmenu/NetStats.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "data/GlobalConfig.h"
#include "engine/ui/Label.h"
#include "net/RealTimeConnectionManager.h"
#include "platform/backend/BackendConnection.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

namespace Stonefray {
namespace {

// Works from the right, so that earlier insertions do not shift later ones: "1234567" takes a
// comma at 4, then at 1, and gives "1,234,567". The sign is kept out of the count, or "-123" would
// become "-,123".
std::string WithSeparators(std::string digits) {
    const bool negative = !digits.empty() && digits[0] == '-';
    const size_t first = negative ? 1 : 0;
    for (size_t at = digits.size(); at > first + 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

std::string TrueOrFalse(bool value) {
    return value ? "T" : "F";
}

} // namespace

void ShowNetStats::Update() {
    const bool show = GlobalConfig::Debug::ShowNetStats();
    // The present state is compared first, so SetActive is called on a change and not in every
    // frame.
    if (NetStats && NetStats->ActiveSelf() != show)
        NetStats->SetActive(show);
}

std::string NetworkDebugWindow::FormatArray(std::span<const int> numbers) {
    return fmt::format("[{}]", fmt::join(numbers, ","));
}

std::string NetworkDebugWindow::N0(long long value) {
    return WithSeparators(std::to_string(value));
}

std::string NetworkDebugWindow::N2(double value) {
    // Rounded before it is split, so that a carry reaches the whole part: 1.999 becomes 200
    // hundredths and "2.00".
    const long long hundredths = std::llround(value * 100);
    const long long whole = hundredths / 100;
    // A whole part of zero loses its sign: -0.5 gives -50 hundredths and a whole part of 0, so the
    // minus is put back for "-0.50". For -1234.5, N0 writes it already.
    const std::string sign = hundredths < 0 && whole == 0 ? "-" : "";
    return sign + N0(whole) + fmt::format(".{:02}", std::llabs(hundredths % 100));
}

// With 50 packets out and 45 acknowledged the result is 0.1, which the window shows as 10.00%.
double NetworkDebugWindow::Loss(int packetsOut, int packetsAcknowledged) {
    // The relay answers each packet that it receives, so this is the loss of the round trip. An acknowledgement
    // counted without its packet, were a relay ever to send one, makes no negative loss.
    return packetsAcknowledged > 0 && packetsOut > 0
               ? std::max(0.0, 1.0 - static_cast<double>(packetsAcknowledged) / static_cast<double>(packetsOut))
               : 0.0;
}

void NetworkDebugWindow::Awake() {
    for (size_t row = 0; row < m_TextRow.size(); ++row)
        SetRow(row, "");
}

void NetworkDebugWindow::SetRow(size_t row, std::string text) {
    // A row without a label is skipped, so a window may have fewer labels than RowCount and then
    // shows the first rows.
    if (row < m_TextRow.size() && m_TextRow[row])
        m_TextRow[row]->SetText(text);
}

void NetworkDebugWindow::Update() {
    const Ref<GameManager> game = GameManager::Instance();
    const Ref<Simulation> simulation = GameManager::Sim();
    if (!game || !simulation || !RealTimeConnectionManager::HasInstance() || !Player::GetLocalPlayer())
        return;
    const RealTimeConnectionManager& relay = RealTimeConnectionManager::Instance();
    // The statistics exist from the first join of a match against a person.
    if (!relay.IsActive() && relay.Stats().PacketsOut == 0)
        return;
    const RealTimeConnectionManager::Statistics& stats = relay.Stats();
    const BackendConnection& backend = BackendConnection::Instance();
    // A peer that the simulation does not have shows -1 turns, which tells it from one with none
    // pending.
    const auto peerRows = [&](int index) {
        const Simulation::Peer* peer = simulation->GetPeer(index);
        return std::pair(std::to_string(peer ? peer->TurnCount() : -1),
                         FormatArray(simulation->AcknowledgedTurn(index)));
    };
    const auto [pending0, acknowledged0] = peerRows(0);
    const auto [pending1, acknowledged1] = peerRows(1);
    // The position in this array decides which label shows the text, so a new row in the middle
    // moves those after it. RowCount must grow with the list, as more entries than that do not
    // compile.
    const std::string rows[RowCount] = {
        fmt::format("GS: Avail: {}. Auth: {}", TrueOrFalse(backend.IsAvailable()),
                    TrueOrFalse(backend.IsAuthenticated())),
        fmt::format("Sim frame: {}", simulation->LocalSimulationFrame()),
        "Sim clock: " + N2(simulation->SimClock().ToFloat()),
        "0 pending: " + pending0,
        "0 ack'd: " + acknowledged0,
        "1 pending: " + pending1,
        "1 ack'd: " + acknowledged1,
        "Bytes in: " + N0(stats.BytesIn) + " out: " + N0(stats.BytesOut),
        "Msg in: " + N0(stats.PacketsIn) + " out: " + N0(stats.PacketsOut),
        "Largest in: " + N0(stats.LargestPacketIn) + " out: " + N0(stats.LargestPacketOut),
        "Since server ack: " + N2(relay.TimeSinceLastServerAck()),
        "Total pl: " + N2(Loss(stats.PacketsOut, stats.PacketsAcknowledged) * 100) + "%",
        fmt::format("Recon: {}/{} ({}). Est: {}", relay.ReconnectCount(),
                    RealTimeConnectionManager::MaxReconnectAttempts, relay.TotalReconnectCount(),
                    relay.IsConnectedToServer() ? "True" : "False"),
        fmt::format("State: {}", ToString(relay.SessionState())),
    };
    for (size_t row = 0; row < RowCount; ++row)
        SetRow(row, rows[row]);
}

} // namespace Stonefray
