#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/GameObject.h"
#include "ui/binding/DataSource.h"

namespace Stonefray {

class Image;
class ItemComponent;
class Label;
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
    /// Shows the taunt's emote on the button, or hides the button if the player does not own that emote.
    void Start() override;
    void UI_Send();

private:
    int TauntId = 0;
    Ref<ItemComponent> m_Emote;

    DESCRIBE(TauntButton, Component, TauntId, m_Emote, UI_Send);
};

/// What a taunt button holds: which taunt, and where its caption and picture go. It does nothing of its own.
class TauntButtonContent : public Component {
private:
    std::string m_TauntId;
    Ref<Label> m_Text;
    Ref<Image> m_Image;

    DESCRIBE(TauntButtonContent, Component, m_TauntId, m_Text, m_Image);
};

/// What every taunt display of the battle shares. It also passes on the computer's taunts.
class TauntController : public Component {
public:
    static constexpr float ShowSeconds = 2;

    /// The pop-up's scale over its time, from 0 to 1.
    Curve AnimCurve;

    void Awake() override;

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

/// The taunts that a player wears and the packs they can choose from, for a screen that binds to them.
class TauntsDataSource : public DataSource<TauntsDataSource> {
public:
    struct TauntPackDataSource : IDataSource {
        DataValue<std::string> Name, ReferenceId;
        DataValue<bool> IsEquipped, IsOwned, IsNew;
        DataValue<std::string> Taunt00, Taunt01, Taunt02;

        DESCRIBE(TauntPackDataSource, IDataSource, Name, ReferenceId, IsEquipped, IsOwned, IsNew, Taunt00, Taunt01,
                 Taunt02);
    };

    /// The packs follow nothing yet: a change of the player's data leaves the values as they are.
    void OnTauntPacksPlayerDataChanged(const Object*) {}

    DataValue<std::string> CurrentPlayerTaunt, CurrentOpponentTaunt;
    DataValue<std::string> PlayerTauntText00, PlayerTauntText01, PlayerTauntText02;
    DataValue<int> NewTauntPacksCount, OwnedTauntPacks, TotalTauntPacks;
    DataArray<TauntPackDataSource> TauntPacks;

    DESCRIBE(TauntsDataSource, IDataSource, CurrentPlayerTaunt, CurrentOpponentTaunt, PlayerTauntText00,
             PlayerTauntText01, PlayerTauntText02, NewTauntPacksCount, OwnedTauntPacks, TotalTauntPacks, TauntPacks);
};

} // namespace Stonefray
