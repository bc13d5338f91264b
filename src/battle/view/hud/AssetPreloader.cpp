/*
 * Templates are queued first and cloned on the next simulation tick, ahead of their use in play.
 * Init queues effects common to all units, and each player who is added queues what their deck can
 * bring. The clones stay under an inactive holder until the following tick destroys them.
 * OnPreloading tells its listeners, the audio manager among them, when this work begins and when
 * it is over.
 */
#include "battle/view/hud/AssetPreloader.h"

#include "audio/AudioManager.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/board/GameBoard.h"
#include "battle/units/UnitControl.h"
#include "battle/units/attacks/AttackMethodProjectile.h"
#include "battle/units/attacks/Projectiles.h"
#include "battle/units/blocks/BlockControl.h"
#include "data/GlobalConfig.h"
#include "data/Identifiers.h"
#include "data/cards/CardSkins.h"
#include "data/cards/Deck.h"
#include "foundation/LogFile.h"

namespace Stonefray {

namespace {

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    return std::ranges::any_of(list, [object](const Ref<GameObject>& entry) { return entry.Get() == object; });
}

/// None for a block type that has no data.
const BlockData* FindBlockData(int type) {
    const Ref<BlockControl> blocks = BlockControl::Instance();
    if (!blocks || type < 0)
        return nullptr;
    // GetBlockData throws for a type that it does not have. Turning that into null lets a card
    // without block data simply queue nothing more.
    try {
        return &blocks->GetBlockData(type);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

} // namespace

void AssetPreloader::Init(Simulation& sim) {
    IGameFeature::Init(sim);
    if (const Ref<GameBoard> board = GameBoard::Instance())
        Owner().SetPosition(board->Owner().Position());
    GameManager::OnPlayerAddedToGame.Add(this, &AssetPreloader::OnPlayerAddedToGame);
    if (AudioManager* audio = AudioManager::Instance())
        OnPreloading.Add(audio, &AudioManager::OnAssetPreload);
    if (const Ref<UnitControl> units = UnitControl::Instance()) {
        Preload(units->m_DeathEffect.Get());
        Preload(units->m_UnitConfusedParticleEffect.Get());
        Preload(units->m_UnitSpawnParticleEffect.Get());
    }
}

GameObject* AssetPreloader::Holder() {
    // The copies are cloned asleep: their components expect the simulation to have made them, and must neither run
    // nor be seen.
    if (!m_holder) {
        // The holder is switched off before the first clone is put beneath it, so no clone is
        // active even briefly.
        m_holder = GameObject::Create("Copies", &Owner());
        m_holder->SetActive(false);
    }
    return m_holder.Get();
}

void AssetPreloader::OnDestroy() {
    // The event is static and not tied to one battle, so the handler is taken off as this object
    // goes.
    GameManager::OnPlayerAddedToGame.Remove(this, &AssetPreloader::OnPlayerAddedToGame);
    // Whatever happens to the match, sound must not stay muted.
    if (m_wasPreloading)
        OnPreloading(false);
}

void AssetPreloader::Preload(GameObject* original) {
    // A null original may be queued, at most once, and SimUpdate passes over it, so callers need
    // not test for one. Whether an original was cloned on an earlier tick is also left to
    // SimUpdate.
    if (!Contains(m_pending, original))
        m_pending.emplace_back(original);
}

void AssetPreloader::OnPlayerAddedToGame(Player& player) {
    // A player without a deck adds nothing to the queue.
    if (!player.CurrentDeck)
        return;
    GlobalConfig& config = *GlobalConfig::Instance();
    for (const Deck::Card& card : player.CurrentDeck->m_Cards) {
        const int id = card.CardId();
        GameObject* sceneTemplate = config.CardSceneObject(id);
        Preload(sceneTemplate);
        Preload(config.CardPreviewTemplate(id));
        if (const CardSkinAsset* skin = CardSkinAsset::LoadCardSkin(id, player.GetCardSkin(id)))
            if (skin->GameTemplate)
                Preload(skin->GameTemplate.Get());
        // Block types count from the first block card id, so the card seven places after it has
        // type 7.
        if (Identifiers::IsBlockCardLevelId(id))
            if (const BlockData* data = FindBlockData(id - Identifiers::BlockCardLevelId_Begin)) {
                Preload(data->m_DeathEffect.Get());
                Preload(data->m_DeathResidual.Get());
                Preload(data->m_PlacementTemplate.Get());
            }
        // A projectile's template is reached through the attack that fires it, so it is queued in
        // its own right. Attacks on inactive children count too.
        if (sceneTemplate)
            for (AttackMethodProjectile* attack :
                 sceneTemplate->GetComponentsInChildren<AttackMethodProjectile>(Search::IncludeInactive))
                if (const IProjectileBehaviour* projectile = attack->ProjectileTemplate())
                    Preload(&projectile->Owner());
    }
}

void AssetPreloader::SimUpdate(const SimulationTick& tick) {
    IGameFeature::SimUpdate(tick);
    // The previous tick's clones are destroyed before new ones are made, so a clone lasts from one
    // tick to the next.
    for (const Ref<GameObject>& copy : m_loaded)
        if (copy)
            Destroy(copy.Get());
    m_loaded.clear();

    const size_t queued = m_pending.size();
    if (queued > 0)
        LogFile::MsgFormat("Preloading {0} asset(s)...", static_cast<int>(queued));
    for (const Ref<GameObject>& original : m_pending) {
        // Two decks that share a card queue its template once if they arrive before the same tick.
        // If the second arrives later, the template is queued again but skipped here.
        if (!original || Contains(m_hasLoaded, original.Get()))
            continue;
        if (GameObject* copy = Instantiate(original.Get(), Holder()))
            m_loaded.emplace_back(copy);
        // The original is recorded even when no copy came back, so it is not tried again.
        m_hasLoaded.push_back(original);
    }
    m_pending.clear();

    // The count was taken before the queue was cleared. With 12 entries on one tick and none on
    // the next, listeners hear true and then false; further empty ticks raise nothing.
    const bool preloading = queued > 0;
    if (preloading != m_wasPreloading) {
        m_wasPreloading = preloading;
        OnPreloading(preloading);
    }
}

} // namespace Stonefray
