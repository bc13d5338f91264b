#pragma once

#include "data/cards/BaseAICardScript.h"

namespace Stonefray {

/// A healer: follows the largest group of friends.
class AI_Angel : public BaseAICardScript {
public:
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_Angel, BaseAICardScript);
};

/// A thrower: starts at the back of the most crowded lane.
class AI_BazookaTroopa : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_BazookaTroopa, BaseAICardScript);
};

/// Chain lightning wants a crowd too.
class AI_Wizard : public AI_BazookaTroopa {
    DESCRIBE(AI_Wizard, AI_BazookaTroopa);
};

/// Rolls into the worst threat.
class AI_Boulder : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_Boulder, BaseAICardScript);
};

/// Freezes the lane with the most enemies, or one in which friends are held up.
class AI_ColdSnap : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_ColdSnap, BaseAICardScript);
};

/// A runner: takes an empty lane whenever there is one.
class AI_Devil : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override {
        return GetBestDefensiveMove(view, random);
    }

    DESCRIBE(AI_Devil, BaseAICardScript);
};

/// So does a sneak.
class AI_Ninja : public AI_Devil {
    DESCRIBE(AI_Ninja, AI_Devil);
};

/// Falls where the enemy is thickest.
class AI_Fireball : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override {
        return GetBestDefensiveMove(view, random);
    }

    DESCRIBE(AI_Fireball, BaseAICardScript);
};

/// Summons into the lane with the fewest blocks.
class AI_FromTheGrave : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override {
        return GetBestDefensiveMove(view, random);
    }

    DESCRIBE(AI_FromTheGrave, BaseAICardScript);
};

/// A heavy: goes where blocks and gaps alternate.
class AI_Koala : public BaseAICardScript {
public:
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_Koala, BaseAICardScript);
};

/// Keeps the enemy from answering a unit that is about to score.
class AI_NoCastArea : public BaseAICardScript {
public:
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_NoCastArea, BaseAICardScript);
};

/// Burns the enemy's fullest row, and above all one with a mana block.
class AI_RowLaser : public BaseAICardScript {
public:
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_RowLaser, BaseAICardScript);
};

/// Rolls over a group of enemies, or ahead of friends who are held up.
class AI_SpikedRoller : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;
    Move GetBestAttackingMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_SpikedRoller, BaseAICardScript);
};

/// Hardens the timber in front of a threat.
class AI_UpgradeBlock : public BaseAICardScript {
public:
    Move GetBestDefensiveMove(const BoardView& view, fgRandom& random) const override;

    DESCRIBE(AI_UpgradeBlock, BaseAICardScript);
};

} // namespace Stonefray
