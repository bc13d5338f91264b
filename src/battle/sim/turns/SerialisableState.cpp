/*
 * Stores a peer's turns as text for the JSON record: bits, then Base64, then run-length encoding.
 * Turns undoes these in reverse, so a change to one needs the other.
 */
#include "battle/sim/turns/SerialisableState.h"

#include "engine/core/Crypto.h"
#include "foundation/StringUtils.h"
#include "foundation/serialisers/BitBuffer.h"

namespace Stonefray {

void SerialisableState::Peer::SetTurns(const TurnStream& turns) {
    BitBuffer bits;
    turns.Serialise(bits);
    const std::string block(bits.GetData().begin(), bits.GetData().end());
    turnStreamBase64 = StringUtils::RunLengthEncodeBase64(Crypto::Base64Encode(block));
}

std::optional<TurnStream> SerialisableState::Peer::Turns() const {
    const std::optional<std::string> base64 = StringUtils::RunLengthDecodeBase64(turnStreamBase64);
    const std::optional<std::string> block = base64 ? Crypto::Base64Decode(*base64) : std::nullopt;
    if (!block || block->empty())
        return std::nullopt;
    BitBuffer bits(Bytes(block->begin(), block->end()));
    TurnStream turns;
    // The result is not checked, so that the turns read before a break are still returned.
    turns.Deserialise(bits);
    return turns;
}

} // namespace Stonefray
