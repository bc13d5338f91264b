/*
 * Carries taunts from whoever makes them to the pop-ups. A button press or a computer player's
 * taunt becomes a TauntPacket, which goes to the peers if there is a connection and is also raised
 * as received on this device. Displays therefore need only the received event, and each one
 * filters it by the sender's side.
 */
#include "battle/view/hud/Taunts.h"

#include "audio/ISound.h"
#include "audio/SoundCue.h"
#include "battle/ai/PlayerAI.h"
#include "battle/sim/GameManager.h"
#include "battle/sim/Player.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "data/GlobalConfig.h"
#include "data/profile/StonefrayUser.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Scenes.h"
#include "net/RealTimeConnectionManager.h"
#include "net/packets/SmallPackets.h"
#include "ui/widgets/ItemComponent.h"

namespace Stonefray {

void TauntButton::SendTaunt(int tauntId) {
    const Ref<Player> local = Player::GetLocalPlayer();
    if (!local)
        return;
    TauntPacket packet;
    packet.m_fromPlayerIndex = local->PlayerIndex();
    packet.m_tauntId = tauntId;
    if (RealTimeConnectionManager::HasInstance())
        RealTimeConnectionManager::Instance().SendToPeers(packet, IRelayLink::Reliability::Reliable);
    // Counts only when the game, its stats feature and this player's entry all exist; the taunt is
    // shown either way.
    if (const Ref<GameManager> game = GameManager::Instance())
        if (GamePlayerStats* stats = game->GetFeature<GamePlayerStats>())
            if (GamePlayerStats::Stats* mine = stats->GetStats(local->PlayerIndex()))
                ++mine->EmotesUsed;
    // Raises locally the event that displays listen to, so the sender's own pop-up waits for no
    // reply and works without a connection.
    packet.TriggerReceivedEvent();
}

void TauntButton::Start() {
    // The panel lists every taunt of the game; one that the player has yet to earn, say from the season's track, is
    // not theirs to send. A battle opened alone, with nobody signed in, offers them all, as it offers every card.
    if (GlobalConfig::Instance()->LoadedViaBootstrap &&
        StonefrayUser::GetLocalUser().GetInventoryItemCount(TauntId) <= 0)
        return Owner().SetActive(false);
    if (m_Emote)
        m_Emote->SetItemId(TauntId);
}

void TauntButton::UI_Send() {
    SendTaunt(TauntId);
    if (TauntButtonContainer* panel = GetComponentInParent<TauntButtonContainer>())
        if (panel->Owner().ActiveSelf())
            panel->Owner().SetActive(false);
}

namespace {

// Takes the computer's player index instead of the local player's, and leaves the emote count
// alone.
void PassOnComputerTaunt(int playerIndex, int tauntId) {
    TauntPacket packet;
    packet.m_fromPlayerIndex = playerIndex;
    packet.m_tauntId = tauntId;
    // The other device shows it too, as it would show a person's.
    if (RealTimeConnectionManager::HasInstance())
        RealTimeConnectionManager::Instance().SendToPeers(packet, IRelayLink::Reliability::Reliable);
    packet.TriggerReceivedEvent();
}

} // namespace

void TauntController::Awake() {
    PlayerAI::OnTaunt.Add(this, &PassOnComputerTaunt);
}

void TauntDisplay::Awake() {
    // Subscribed until OnDestroy, not just while active: the object is hidden between taunts and
    // must still hear the next one to wake itself.
    TauntPacket::OnTauntPacket.Add(this, &TauntDisplay::OnTauntPacket);
    m_tauntController = Scenes::Find<TauntController>(Search::IncludeInactive);
}

void TauntDisplay::Start() {
    Owner().SetActive(false);
}

void TauntDisplay::OnDestroy() {
    TauntPacket::OnTauntPacket.Remove(this, &TauntDisplay::OnTauntPacket);
}

void TauntDisplay::OnTauntPacket(const TauntPacket& packet) {
    if (const Ref<Player> sender = Player::GetPlayerForPlayerIndex(packet.m_fromPlayerIndex))
        if (ShowFromThisPlayer(*sender))
            ShowTaunt(packet.m_tauntId);
}

bool TauntDisplay::ShowFromThisPlayer(const Player& player) const {
    // True when both sides of the comparison agree, so an Opponent display accepts a sender that
    // is not local.
    return (ShowFromPlayer == PlayerType::Local) == player.IsLocalPlayer();
}

void TauntDisplay::ShowTaunt(int tauntId) {
    if (!Owner().ActiveSelf())
        Owner().SetActive(true);
    if (ItemComponent)
        ItemComponent->SetItemId(tauntId);
    PlaySound(m_PopupSound.Get());
    // An older pop-up's tween has to go before the new one starts, or its completion would hide
    // the newer taunt early.
    Tweens::Kill(Owner());
    Owner().SetLocalScale(Vector3(0));
    Tween& pop = Tweens::Scale(Owner(), Vector3(1), TauntController::ShowSeconds);
    if (m_tauntController)
        pop.SetEase(m_tauntController->AnimCurve);
    // The object hides as soon as the scaling ends, so the curve shapes the whole time on screen,
    // not just the entrance.
    pop.OnComplete({this, [this] { Owner().SetActive(false); }});
}

} // namespace Stonefray
