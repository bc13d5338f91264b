#pragma once

// The commands that keep one player's own books. Playing a unit is a spawn, a mana charge and a draw; placing a
// formation is a spawn for each block, a draw and a time charge.

#include "battle/sim/commands/UserCommand.h"
#include "engine/core/Event.h"

namespace Stonefray {

class BlockLayout;
class LevelledCard;

class UserCommandChargeMana : public UserCommand {
public:
    static constexpr int AmountBits = 4;

    int m_Amount;

    explicit UserCommandChargeMana(int playerIndex = -1, int amount = 0)
        : UserCommand(Type::ChargeMana, playerIndex), m_Amount(amount) {}

    void Execute() const override;
    void OnDiscarded() const override;
    void OnTurn() const override;

private:
    void VisitFields(FieldVisitor& visitor) override { visitor.Packed(m_Amount, AmountBits); }
};

class UserCommandChargeBlockTime : public UserCommand {
public:
    static constexpr int NewBlockTimeBits = 16;

    /// Only its whole seconds are charged.
    int m_BlockTimeMS;

    explicit UserCommandChargeBlockTime(int playerIndex = -1, int milliseconds = 0)
        : UserCommand(Type::ChargeBlockTime, playerIndex), m_BlockTimeMS(milliseconds) {}

    void Execute() const override;
    void OnDiscarded() const override;
    void OnTurn() const override;

private:
    void VisitFields(FieldVisitor& visitor) override { visitor.Packed(m_BlockTimeMS, NewBlockTimeBits); }
};

class UserCommandDrawUnitCard : public UserCommand {
public:
    static constexpr int CardSlotBits = 2;
    /// The player's index, the card drawn, the new next card and the slot.
    static inline thread_local Event<int, const LevelledCard*, const LevelledCard*, int> OnExecuted;

    int m_CardSlot;

    explicit UserCommandDrawUnitCard(int playerIndex = -1, int slot = 0)
        : UserCommand(Type::DrawUnitCard, playerIndex), m_CardSlot(slot) {}

    void Execute() const override;
    void OnTurn() const override;

private:
    void VisitFields(FieldVisitor& visitor) override { visitor.Packed(m_CardSlot, CardSlotBits); }
};

class UserCommandDrawBlockCard : public UserCommand {
public:
    /// The player's index and their new formation.
    static inline thread_local Event<int, BlockLayout&> OnExecuted;

    explicit UserCommandDrawBlockCard(int playerIndex = -1) : UserCommand(Type::DrawBlockCard, playerIndex) {}

    void Execute() const override;
    void OnTurn() const override;
};

class UserCommandSelectCard : public UserCommand {
public:
    static constexpr int NoCard = -1;
    struct SelectedCard {
        int m_CardSlot = NoCard;
    };
    static inline thread_local Event<int, SelectedCard> OnCardSlotSelected;

    SelectedCard m_Selected;

    explicit UserCommandSelectCard(int playerIndex = -1, int slot = NoCard)
        : UserCommand(Type::SelectedCard, playerIndex), m_Selected{slot} {}

    void Execute() const override { OnCardSlotSelected(m_PlayerIndex, m_Selected); }

private:
    void VisitFields(FieldVisitor& visitor) override { visitor.Whole(m_Selected.m_CardSlot); }
};

} // namespace Stonefray
