#pragma once

namespace Stonefray {

class AI_Persona;
struct Deck;
class fgRandom;
struct LocalPlayerDetails;

/// The computer owns no cards. It takes its persona's, or else some of those that the person on this device owns, at
/// levels near the person's own. The softened opponent does without its runner.
Deck GenerateDeck(const AI_Persona& persona, const LocalPlayerDetails& player, bool isSoftIntroAI, fgRandom& random);

} // namespace Stonefray
