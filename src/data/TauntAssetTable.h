#pragma once

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Named.h"

#include <vector>

namespace Stonefray {

class Sprite;

class TauntAsset : public Asset {
public:
    /// Both are flags that say when the computer opponent would use the taunt.
    enum class GameState { PreGame = 1, Game = 2, PostGame = 4, Any = 7 };
    DESCRIBE_NESTED_ENUM(GameState, PreGame, Game, PostGame, Any);
    enum class Context { Win = 1, Lose = 2, Any = 3 };
    DESCRIBE_NESTED_ENUM(Context, Win, Lose, Any);

    GameState m_AIGameState = GameState::Any;
    Context m_AIContext = Context::Any;
    std::string TextTerm;
    Named<Sprite> Image;
    Color BackgroundColour;
    /// The id by which the table found it.
    int TauntId = 0;

    void Validate(Lint& lint) const override;

    DESCRIBE(TauntAsset, Asset, m_AIGameState, m_AIContext, TextTerm, Image, BackgroundColour);
};

/// Finds the taunt that belongs to an emote item.
class TauntAssetTable : public Asset {
public:
    struct Taunt {
        int TauntId = 0;
        /// Within the folder "Taunts".
        std::string ResourceName;
        DESCRIBE_RECORD(Taunt, TauntId, ResourceName);
    };

    std::vector<Taunt> Taunts;

    /// Empty for an id that is not listed.
    std::string GetResourceNameForTaunt(int tauntId) const;
    TauntAsset* GetTaunt(int tauntId) const;

    DESCRIBE(TauntAssetTable, Asset, Taunts);
};

/// A designer's list of taunts with their texts and pictures, and when the computer opponent would use each. The
/// battle finds its taunts through the table above instead.
class TauntAssetLinks : public Asset {
public:
    struct Taunt {
        std::string m_Name;
        TauntAsset::Context m_AIContext = TauntAsset::Context::Any;
        TauntAsset::GameState m_AIGameState = TauntAsset::GameState::Any;
        std::string m_Id;
        std::string m_Term;
        Named<Sprite> m_Image;
        DESCRIBE_RECORD(Taunt, m_Name, m_AIContext, m_AIGameState, m_Id, m_Term, m_Image);
    };

    std::vector<Taunt> m_Taunts;

    DESCRIBE(TauntAssetLinks, Asset, m_Taunts);
};

} // namespace Stonefray
