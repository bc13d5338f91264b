/*
 * Turns a message's compound string into readable text: a known term is translated with its
 * parameters, other text passes through unchanged.
 */
#include "data/profile/InboxMessage.h"

#include "foundation/Translation.h"

namespace Stonefray {

std::string InboxMessage::CompoundString::GetRawText() const {
    if (!HasTranslation(str))
        return str;
    return GetFormattedTranslationList(str, std::vector<FormatArgument>(params_array.begin(), params_array.end()));
}

} // namespace Stonefray
