/*
 * Looks terms up in Localisation and decides what to return when one is not found. The variants
 * differ only in that fallback: a logged marker, the caller's default or the term itself.
 * Formatted texts use the last, so both the pattern and its parameters may be plain text instead
 * of terms.
 */
#include "foundation/Translation.h"

#include "engine/core/Localisation.h"
#include "engine/core/Log.h"

namespace Stonefray {

std::string GetTranslation(std::string_view term) {
    if (const std::string* translation = Localisation::Find(term))
        return *translation;
    // Tested only after the lookup has failed, so that an empty term is not logged as missing.
    if (term.empty())
        return "";
    Log::Warning("Missing String: {}", term);
    return "STRING_NOT_FOUND";
}

std::string GetTranslation(std::string_view term, std::string_view defaultValue) {
    const std::string* translation = Localisation::Find(term);
    return translation ? *translation : std::string(defaultValue);
}

std::string GetTranslationIfAvailable(std::string_view term) {
    return GetTranslation(term, term);
}

bool HasTranslation(std::string_view term) {
    return Localisation::Find(term) != nullptr;
}

std::string GetFormattedTranslationList(std::string_view term, std::span<const FormatArgument> parameters) {
    std::vector<FormatArgument> texts;
    for (const FormatArgument& parameter : parameters)
        texts.emplace_back(GetTranslationIfAvailable(ToText(parameter)));
    std::string pattern = GetTranslationIfAvailable(term);
    try {
        // The pattern is kept in a local so that the handler can still log and return it.
        return FormatList(pattern, texts);
    } catch (const FormatError& error) {
        Log::Error("failure formatting: {}", pattern);
        Log::Error(" {}", error.what());
        return pattern;
    }
}

} // namespace Stonefray
