#pragma once

#include <string>
#include <string_view>

/// The texts that players read, by term. They come from the files in content/texts/en, each a map of terms to texts.
namespace Stonefray::Localisation {

/// Where the files of terms lie in the content.
constexpr std::string_view Folder = "texts/en";

/// None for a term without a translation.
const std::string* Find(std::string_view term);

} // namespace Stonefray::Localisation
