#pragma once

// The vote for another match, on the results screen. When both players have said yes, each device searches in a group
// named after the finished match, so the two searches can only meet each other. The computer votes by chance.

#include "battle/sim/turns/IRelayLink.h"
#include "engine/core/Component.h"
#include "foundation/random/Ranged.h"

namespace Stonefray {

class BasicButton;
class Image;
class MatchInstance;
class SoundCue;
class Sprite;
class VoteRematchPacket;

class RematchButton : public Component {
public:
    static constexpr int MaxPlayers = 2;

    void Awake() override { UpdateButtonVisual(); }
    void OnEnable() override;
    void Start() override { DoAIVoteForRematch(AIInitiateRematchChance); }
    void OnDisable() override;
    void Validate(Lint& lint) const override;

    void OnButtonClicked();
    void VoteForRematch(bool wantRematch);
    bool WantsRematch(int playerIndex) const;
    bool AllPlayersWantRematch() const;

private:
    void DoAIVoteForRematch(float withChance);
    void AIRequestRematch();
    void OnVoteRematchPacket(const VoteRematchPacket& vote);
    void OnPeerStateChanged(int peerId, IRelayLink::PeerConnectionState newState);
    void UpdateButtonVisual();
    void Pulse();
    void BeginRematch();
    void Join(const std::shared_ptr<MatchInstance>& match);
    void OnRematchFailed();

    /// Switched off in a mode without rematches.
    Ref<GameObject> RematchButtonRoot;
    Ref<BasicButton> ResultsDoneButton;
    Ref<BasicButton> Button;
    Ref<Image> LocalPlayerImage, RemotePlayerImage;
    Ref<Sprite> VoteYesSprite, VoteNoSprite;
    Ref<SoundCue> OnVoteChangeSound;
    /// Seconds before the computer's vote.
    RangedFloat AIRematchTime{3, 5};
    /// In percent: that the computer asks first, and that it agrees to a press.
    float AIInitiateRematchChance = 30;
    float AIRespondRematchChance = 70;

    /// By player index.
    std::array<bool, MaxPlayers> m_wantRematch{};
    std::string m_DoneText;
    bool m_doingPulseAnim = false;
    bool m_HasBegun = false;

    DESCRIBE(RematchButton, Component, RematchButtonRoot, ResultsDoneButton, Button, LocalPlayerImage,
             RemotePlayerImage, VoteYesSprite, VoteNoSprite, OnVoteChangeSound, AIRematchTime, AIInitiateRematchChance,
             AIRespondRematchChance, OnButtonClicked);
};

} // namespace Stonefray
