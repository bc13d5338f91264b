#pragma once

#include "engine/core/GameObject.h"
#include "frontend/hub/ForcedPopups.h"
#include "ui/binding/DataSource.h"
#include "ui/screens/MenuScreen.h"

namespace Stonefray {

class CardVisuals;
class Image;
class Label;
class StonefrayUser;

/// The island of the furthest arena that the player owns, and its name. A new arena waits for the stars that reached
/// it to land in the count beside the name, so that the name and the count always belong together.
class HomeArena : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    int ArenaId() const { return m_ArenaId; }
    /// An arena reached while the hub showed, not yet announced.
    bool HasArrival() const { return m_Arrived; }
    void ClearArrival() { m_Arrived = false; }

    /// The furthest arena that the player owns and whose stars the count already shows.
    static int ReachedArena(const StonefrayUser& user);

private:
    void Refresh();

    Ref<GameObject> m_IslandRoot;
    Ref<Label> m_NameText;

    int m_ArenaId = 0;
    bool m_Arrived = false;

    DESCRIBE(HomeArena, Component, m_IslandRoot, m_NameText, ArenaId);
};

struct ArenaInfoDataSource : DataSource<ArenaInfoDataSource> {
    DataValue<std::string> Name, Stars, Next;
    DataValue<bool> IsNew;

    DESCRIBE(ArenaInfoDataSource, IDataSource, Name, Stars, Next, IsNew);
};

/// Says what the stars beside the arena's name are and where they lead: on a tap on the name, the stars or the island,
/// and unasked when the player reaches a new arena.
class ArenaInfoPopup : public Component {
public:
    void OnScreenShown();
    static void Fill(int arenaId, bool isNew);

    DESCRIBE(ArenaInfoPopup, Component, OnScreenShown);
};

/// Announces a new arena once the hub is free, after the rewards that brought it have landed.
class NewArenaPopup : public ForcedPopup {
public:
    bool ShouldShow() override;
    void Show(Callback<> onComplete) override;

private:
    Ref<HomeArena> Home;
    ScreenName Popup{"ArenaPopup"};
    bool m_announcing = false;

    DESCRIBE(NewArenaPopup, ForcedPopup, Home, Popup);
};

/// The player's arena experience, without what is still to be awarded on screen.
class PlayerArenaXPText : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    Ref<Label> Text;

    DESCRIBE(PlayerArenaXPText, Component, Text);
};

/// The base of the deprecated views of one arena.
class IArenaDetails : public Component {
public:
    enum class ArenaIdSource { HighestUnlocked, Explicit, Tutorial };
    DESCRIBE_NESTED_ENUM(ArenaIdSource, HighestUnlocked, Explicit, Tutorial);

    static constexpr int TutorialArenaId = 2100;

    void OnEnable() override;
    void OnDisable() override;

    int ArenaId() const { return IdSource == ArenaIdSource::Tutorial ? TutorialArenaId : ExplicitArenaId; }

protected:
    virtual void OnArenaIdChanged() = 0;

private:
    int ExplicitArenaId = 0;
    ArenaIdSource IdSource = ArenaIdSource::HighestUnlocked;

    DESCRIBE(IArenaDetails, Component, ExplicitArenaId, IdSource);
};

/// The cards that an arena unlocks. A tap on one shows its details.
class ArenaUnlockedCards : public IArenaDetails {
    void OnArenaIdChanged() override;

    Ref<GameObject> ContainerRoot;
    Ref<CardVisuals> CardTemplate;

    DESCRIBE(ArenaUnlockedCards, IArenaDetails, ContainerRoot, CardTemplate);
};

// The rest no longer do anything, and remain so that content which names them still loads.

class ArenaImage : public IArenaDetails {
    void OnArenaIdChanged() override {}

    DESCRIBE(ArenaImage, IArenaDetails);
};

class ArenaTitle : public IArenaDetails {
    void OnArenaIdChanged() override {}

    DESCRIBE(ArenaTitle, IArenaDetails);
};

class ArenaDetailsSetter : public Component {
public:
    void Awake() override;

private:
    Ref<Image> m_PreviewImage;
    Ref<Label> m_TitleText;

    DESCRIBE(ArenaDetailsSetter, Component, m_PreviewImage, m_TitleText);
};

class NextArenaUnlockText : public Component {
    DESCRIBE(NextArenaUnlockText, Component);
};

class FrontEndBackgroundCameraController : public Component {
    float m_MoveSpeed = 0;

    DESCRIBE(FrontEndBackgroundCameraController, Component, m_MoveSpeed);
};

} // namespace Stonefray
