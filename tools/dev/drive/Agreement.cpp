#include "dev/drive/Agreement.h"

#include "battle/sim/GameManager.h"
#include "battle/sim/Hand.h"
#include "battle/sim/Player.h"
#include "data/cards/Deck.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Stonefray {
namespace {

std::string DescribePlayer(const Player* player) {
    if (!player)
        return "none";
    std::string text = fmt::format("player {} mana {}", player->PlayerIndex(), player->Mana().Raw());
    if (const Hand* hand = player->CurrentHand.get()) {
        text += " hand";
        for (int slot = 0; slot < Hand::NumUnitCards(); ++slot) {
            const Deck::Card* card = hand->GetUnitCard(slot);
            text += fmt::format(" {}", card ? card->CardId() : 0);
        }
        const Deck::Card* next = hand->GetNextUnitCard();
        text += fmt::format(" next {}", next ? next->CardId() : 0);
    }
    return text;
}

} // namespace

FrameDigests::FrameDigests() {
    // A match resumed from a saved state catches up in the engine step in which its scene starts.
    GameManager::OnBattleBegins.Add(this, [this](GameManager&) { Follow(); });
}

void FrameDigests::Follow() {
    const Ref<Simulation> simulation = GameManager::Sim();
    if (!simulation || simulation.Get() == m_Followed)
        return;
    // A new match: what was written down belongs to the last one.
    m_Followed = simulation.Get();
    m_Digests.clear();
    m_Decided = false;
    simulation->OnSimulateFrame.Add(
        this, [this, simulation = simulation.Get()](const SimulationTick&) { Record(*simulation); });
}

void FrameDigests::Record(const Simulation& simulation) {
    using State = GameManager::GameState;
    const GameManager* game = GameManager::Instance();
    // A match given up for a lost connection is not decided, and what its device does after is its own.
    if (!game || m_Decided || game->CurrentGamestate() == State::EXITING)
        return;
    // The conductor hears of each frame first, so in the frame that decides the match the state has already moved on.
    // What follows runs on each device's own clock (the losing side is torn down over engine seconds), so that frame is
    // the last that both devices must agree on.
    m_Decided = game->CurrentGamestate() > State::GAME;
    // The frame event comes before the count moves on, so the checksum is that of the frame before.
    const int frame = simulation.LocalSimulationFrame();
    if (frame % FramesApart != 0 && !m_Decided)
        return;
    const Ref<Player> first = Player::GetPlayerForPlayerIndex(0);
    const Ref<Player> second = Player::GetPlayerForPlayerIndex(1);
    const std::string board =
        fmt::format("{}checksum {:08x}, objects {}, hit points {} {}", m_Decided ? DecidingMark : "",
                    simulation.SimulationStateCRC(), simulation.ObjectCount(), first ? first->HitPoints : -1,
                    second ? second->HitPoints : -1);
    m_Digests[frame] = board + OwnSeparator + DescribePlayer(Player::GetLocalPlayer().Get());
}

std::string FrameDigests::Text() const {
    std::vector<std::string> entries;
    for (const auto& [frame, digest] : m_Digests)
        entries.push_back(fmt::format("{}={}", frame, digest));
    return fmt::format("{}", fmt::join(entries, ";"));
}

std::map<int, std::string> FrameDigests::Parse(std::string_view text) {
    std::map<int, std::string> digests;
    for (const std::string& entry : Text::Split(text, ';')) {
        const size_t equals = entry.find('=');
        if (equals != std::string::npos)
            digests[std::stoi(entry.substr(0, equals))] = entry.substr(equals + 1);
    }
    return digests;
}

std::string FrameDigests::Compare(const std::map<int, std::string>& one, const std::map<int, std::string>& other,
                                  bool samePlayer) {
    const auto board = [](const std::string& digest) { return digest.substr(0, digest.find(OwnSeparator)); };
    const auto differ = [](int frame, const std::string& digest, const std::string& against) {
        return std::runtime_error(fmt::format("at frame {}: {}\n  against {}", frame, digest, against));
    };
    const auto deciding = [](const std::map<int, std::string>& digests) {
        return std::ranges::find_if(digests, [](const auto& entry) { return entry.second.starts_with(DecidingMark); });
    };
    // Both decided the match, and must have done so in the same frame.
    const auto mine = deciding(one), theirs = deciding(other);
    const bool bothDecided = mine != one.end() && theirs != other.end();
    if (bothDecided && mine->first != theirs->first)
        throw std::runtime_error(fmt::format("one decided the match at frame {}: {}\n  the other at frame {}: {}",
                                             mine->first, mine->second, theirs->first, theirs->second));
    int shared = 0;
    int last = 0;
    for (const auto& [frame, digest] : one) {
        const auto theirs = other.find(frame);
        if (theirs == other.end())
            continue;
        if (board(theirs->second) != board(digest))
            throw differ(frame, digest, theirs->second);
        ++shared;
        last = frame;
    }
    if (shared == 0)
        throw std::runtime_error("no frame is written down on both");
    // A card paid for and drawn at once is paid for again in a replay only when its turn comes, so mana and hands
    // are compared where a device left off, which a journey lets come to rest first.
    if (samePlayer && one.at(last) != other.at(last))
        throw differ(last, one.at(last), other.at(last));
    return fmt::format(
        "agree at {} frames, up to frame {}{}{}", shared, last, bothDecided ? ", which decided the match" : "",
        samePlayer ? fmt::format(" ({})", one.at(last).substr(one.at(last).find(OwnSeparator) + 3)) : "");
}

} // namespace Stonefray
