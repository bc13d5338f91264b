#include "data/guild/ChatMarkup.h"

#include <gtest/gtest.h>

namespace Stonefray {
namespace {

TEST(ChatMarkup, OnlyTheListedTagsStayAndTheirValuesAreHeldToTheirLimits) {
    const std::vector<ChatTextTag> tags{
        {.Tag = "b"},
        {.Tag = "color", .RestrictValue = true, .SupportedValues = {"red", "#ff0000"}},
        {.Tag = "size", .RestrictValue = true, .MinValue = 10, .MaxValue = 40},
    };
    const std::pair<const char*, const char*> cases[] = {
        {"a <b>bold</b> word", "a <b>bold</b> word"},
        {"<color=blue>sky</color> after", "sky</color> after"},
        {"<color=red>red</color>", "<color=red>red</color>"},
        {"<color=>empty", "empty"},
        {"<size=300>big", "<size=40>big"},
        {"<size=5>small", "<size=10>small"},
        {"<size=-20>negative", "<size=10>negative"},
        {"<size=large>words", "words"},
        {"<sprite name=Coin> and <i>it</i>", " and it</i>"},
        {"1 < 2", "1 < 2"},
        {"no tags", "no tags"},
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(ChatMarkup::Filter(typed, tags), sent) << typed;
}

} // namespace
} // namespace Stonefray
