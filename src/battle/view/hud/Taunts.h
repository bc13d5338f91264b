#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/GameObject.h"

namespace Stonefray {

class ItemComponent;
class Player;
class SoundCue;
class TauntPacket;

/// The panel of taunt buttons, opened by the HUD's taunt button.
class TauntButtonContainer : public Component {
public:
    void UI_Toggle() { Owner().SetActive(!Owner().ActiveSelf()); }

private:
    Ref<GameObject> ButtonTemplate;

    DESCRIBE(TauntButtonContainer, Component, ButtonTemplate, UI_Toggle);
};

/// One taunt of the panel. Sending shows it at once here, and on the other device when it arrives.
class TauntButton : public Component {
public:
    static void SendTaunt(int tauntId);
    /// Shows the taunt's emote on the button.
    void Start() override;
    void UI_Send();

private:
    int TauntId = 0;
    Ref<ItemComponent> m_Emote;

    DESCRIBE(TauntButton, Component, TauntId, m_Emote, UI_Send);
};

/// What every taunt display of the battle shares.
class TauntController : public Component {
public:
    static constexpr float ShowSeconds = 2;

    /// The pop-up's scale over its time, from 0 to 1.
    Curve AnimCurve;

    DESCRIBE(TauntController, Component, AnimCurve);
};

/// Pops up the taunts of one side for two seconds; a newer one cuts the last short.
class TauntDisplay : public Component {
public:
    enum class PlayerType { Local, Opponent };
    DESCRIBE_NESTED_ENUM(PlayerType, Local, Opponent);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnTauntPacket(const TauntPacket& packet);
    bool ShowFromThisPlayer(const Player& player) const;
    void ShowTaunt(int tauntId);

private:
    PlayerType ShowFromPlayer = PlayerType::Local;
    Ref<SoundCue> m_PopupSound;
    Ref<Stonefray::ItemComponent> ItemComponent;
    Ref<TauntController> m_tauntController;

    DESCRIBE(TauntDisplay, Component, ShowFromPlayer, m_PopupSound, ItemComponent, ShowTaunt);
};

} // namespace Stonefray
