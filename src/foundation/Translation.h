#pragma once

// Looking up what players read, with a choice of what to show when a term has no translation.

#include "engine/core/Format.h"

namespace Stonefray {

/// Warns and gives "STRING_NOT_FOUND" for an unknown term; the empty term gives the empty text.
std::string GetTranslation(std::string_view term);
std::string GetTranslation(std::string_view term, std::string_view defaultValue);
/// An unknown term is shown as it stands.
std::string GetTranslationIfAvailable(std::string_view term);
bool HasTranslation(std::string_view term);

/// Fills the translation's placeholders with the parameters' texts; one that is itself a term is translated too.
/// A translation that does not fit its parameters is logged and shown unfilled.
std::string GetFormattedTranslationList(std::string_view term, std::span<const FormatArgument> parameters);

template <class... Args>
std::string GetFormattedTranslation(std::string_view term, const Args&... parameters) {
    const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(parameters)...};
    return GetFormattedTranslationList(term, list);
}

} // namespace Stonefray
