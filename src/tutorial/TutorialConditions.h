#pragma once

#include "tutorial/Tutorial.h"

namespace Stonefray {

/// Every listed tutorial is complete; an empty list holds.
class TutorialCompleteCondition : public TutorialCondition {
public:
    std::vector<std::string> PriorTutorials;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(TutorialCompleteCondition, TutorialCondition, PriorTutorials);
};

/// The installation's track shares a bit with `Tracks`.
class TutorialTrackCondition : public TutorialCondition {
public:
    Tutorial::Track Tracks = Tutorial::Track::Default;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(TutorialTrackCondition, TutorialCondition, Tracks);
};

/// The running match is of this game mode. Outside a match it fails whichever way it is negated.
class GameModeCondition : public TutorialCondition {
public:
    enum class Mode { arena, friendly, tutorial, training_match, casual };
    DESCRIBE_NESTED_ENUM(Mode, arena, friendly, tutorial, training_match, casual);

    Mode GameMode = Mode::arena;

    bool IsSatisfiedRaw() const override;

    DESCRIBE(GameModeCondition, TutorialCondition, GameMode);
};

} // namespace Stonefray
