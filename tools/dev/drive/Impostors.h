#pragma once

namespace Stonefray {

class Puppet;
class Words;

/// Does to the relay of the running match, from this client, what a cheat, a stranger or a broken network might:
/// sends packets in the other player's name and in the relay's, packets that no game sends, unreadable payloads, a
/// guessed token and datagrams of noise. The match must carry on as if nothing had been sent.
void DisturbRelay(Puppet& puppet, const Words& words);

} // namespace Stonefray
