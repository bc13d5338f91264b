/*
 * Holds what the rules share and keeps the tables in step with the operator's choice. The hash in
 * the store's settings picks the bundle file; RefreshBundle compares it with the file in use and,
 * on a change, loads the new one and offers it for download. All chance but the unforeseeable part
 * of match ids comes from one generator.
 */
#include "server/Realm.h"

#include "data/tables/GameTables.h"
#include "engine/core/Crypto.h"
#include "engine/core/Files.h"
#include "server/ConfigBundle.h"
#include "server/rules/Mine.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Stonefray::Server {

// Members are built in the order of their declaration, which matters: the store needs the options,
// and WantedBundleFile needs both.
Realm::Realm(Options withOptions)
    : options(std::move(withOptions)), store(options.DataDir), grownMines(std::make_unique<Mine::GrownMaps>()),
      m_BundleFile(WantedBundleFile()), m_Bundle(std::make_unique<ConfigBundle>(ConfigBundle::Load(m_BundleFile))),
      m_Random(options.Seed.value_or(std::random_device()())) {}

Realm::~Realm() = default;

const GameTables& Realm::Tables() const {
    return m_Bundle->tables;
}

void Realm::RefreshBundle() {
    if (const auto wanted = WantedBundleFile(); std::exchange(m_BundleFile, wanted) != wanted) {
        *m_Bundle = ConfigBundle::Load(wanted);
        // Drops only this realm's share: threads that hold the old tables keep them, and the next
        // SharedTables() copies the new ones.
        m_SharedTables.reset();
        OfferBundle();
    }
}

std::shared_ptr<const GameTables> Realm::SharedTables() {
    if (!m_SharedTables)
        m_SharedTables = std::make_shared<const GameTables>(m_Bundle->tables);
    return m_SharedTables;
}

void Realm::OfferBundle() const {
    Files::Write(options.DataDir / "downloads" / ConfigBundle::ShortCode, m_Bundle->zip);
}

std::optional<std::filesystem::path> Realm::FindDownload(std::string_view shortCode) const {
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    const std::filesystem::path file = options.DataDir / "downloads" / shortCode;
    std::error_code ignored;
    // An empty short code passes the first test but names the folder itself, which is no regular
    // file.
    if (!std::ranges::all_of(shortCode, isPlain) || !is_regular_file(file, ignored))
        return std::nullopt;
    return file;
}

int Realm::RandomInt(int min, int max) {
    // A maximum below the minimum counts as the minimum: 5 to 3 gives 5.
    return std::uniform_int_distribution(min, std::max(min, max))(m_Random);
}

bool Realm::RandomChance(float chance) {
    return std::uniform_real_distribution<float>()(m_Random) < chance;
}

void Realm::Shuffle(std::vector<int>& ids) {
    std::ranges::shuffle(ids, m_Random);
}

std::string Realm::NewMatchId() {
    // Either way 24 digits: 8 and 16 with a seed, or 12 random bytes without.
    return options.Seed ? fmt::format("{:08x}", static_cast<std::uint32_t>(m_Random())) + Crypto::RandomHex(8)
                        : Crypto::RandomHex(12);
}

std::filesystem::path Realm::WantedBundleFile() const {
    const std::string& hash = store.Settings().bundle;
    return hash.empty() ? options.DefaultBundle : ConfigBundle::PublishedFile(options.DataDir, hash);
}

} // namespace Stonefray::Server
