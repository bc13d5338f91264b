#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Stonefray {

/// One line of a journey: a command and its arguments, split at spaces. A word in double quotes may hold spaces.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Words.empty(); }
    const std::string& Command() const { return m_Words.at(0).text; }
    /// Arguments count from 0. Asking for one that is missing throws.
    size_t Count() const { return m_Words.size() - 1; }
    const std::string& operator[](size_t argument) const { return At(argument).text; }
    bool IsQuoted(size_t argument) const { return At(argument).quoted; }
    float Number(size_t argument) const;
    std::vector<std::string> From(size_t argument) const;
    /// The seconds of a closing `within N`, which does not count among the arguments.
    float Patience() const { return m_Patience; }

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    const Word& At(size_t argument) const;

    std::vector<Word> m_Words;
    float m_Patience = 15;
};

} // namespace Stonefray
