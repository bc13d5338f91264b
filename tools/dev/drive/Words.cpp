#include "dev/drive/Words.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace Stonefray {

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    while ((stream >> std::ws) && !stream.eof() && stream.peek() != '#') {
        Word& word = m_Words.emplace_back();
        word.quoted = stream.peek() == '"';
        stream >> std::quoted(word.text);
    }
    if (m_Words.size() > 2 && (*this)[Count() - 2] == "within") {
        m_Patience = Number(Count() - 1);
        m_Words.resize(m_Words.size() - 2);
    }
}

float Words::Number(size_t argument) const {
    std::istringstream stream((*this)[argument]);
    float number = 0;
    if (!(stream >> number) || !stream.eof())
        throw std::invalid_argument(fmt::format("'{}' is not a number", (*this)[argument]));
    return number;
}

std::vector<std::string> Words::From(size_t argument) const {
    std::vector<std::string> rest;
    for (; argument < Count(); ++argument)
        rest.push_back((*this)[argument]);
    return rest;
}

const Words::Word& Words::At(size_t argument) const {
    if (argument >= Count())
        throw std::invalid_argument(fmt::format("'{}' needs more arguments", Command()));
    return m_Words[argument + 1];
}

} // namespace Stonefray
