#pragma once

namespace Stonefray {

class Puppet;
class Words;

/// Does to the relay of the running match, from this client, what a cheat, a stranger or a broken network might:
/// sends packets in the other player's name and in the relay's, packets that no game sends, unreadable payloads, a
/// guessed token and datagrams of noise. The match must carry on as if nothing had been sent.
void DisturbRelay(Puppet& puppet, const Words& words);

/// Makes this client report its next match as a win, with the figures of one, whatever happens in it, as a cheat's
/// game would. Everything else that it tells the backend, its record of the match included, stays true.
void ClaimWin(Puppet& puppet, const Words& words);

} // namespace Stonefray
