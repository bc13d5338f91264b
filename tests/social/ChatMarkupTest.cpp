/*
 * Checks the chat filter in two ways: by its exact output for a small tag list, and by what the
 * rich text parser makes of nested and broken tags after the standard list has filtered them.
 */
#include "data/guild/ChatMarkup.h"
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace Stonefray {
namespace {

TEST(ChatMarkup, OnlyTheListedTagsStayAndTheirValuesAreHeldToTheirLimits) {
    const std::vector<ChatTextTag> tags{
        {.Tag = "b"},
        {.Tag = "color", .RestrictValue = true, .SupportedValues = {"red", "#ff0000"}},
        {.Tag = "size", .RestrictValue = true, .MinValue = 10, .MaxValue = 40},
    };
    // A number outside its limits is clamped (300 becomes 40, -20 becomes 10), while a value that
    // is not listed or not a number costs the whole tag. A closing tag stays even if its opening
    // one went. Cutting a tag must not join its neighbours into a new one: "<<sprite
    // name=x>size=4>" gives "size=4>", not "<size=4>".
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
        // A tag is read as the labels read it, so one cannot hide inside another's value.
        {"<b=<size=4>tiny", "b=<size=10>tiny"},
        {"<b/<size=999>x", "b/<size=40>x"},
        {"<b=<sprite name=gem>", "<b="},
        {"<b=red>bold?", "bold?"},
        {"<<sprite name=x>size=4>", "size=4>"},
        {"</<size=4>x", "/<size=10>x"},
        {"1 < 2 > 0", "1  0"},
    };
    for (const auto& [typed, sent] : cases)
        EXPECT_EQ(ChatMarkup::Filter(typed, tags), sent) << typed;
}

TEST(ChatMarkup, WhatStaysDrawsOnlyTheAllowedTagsWithinTheirLimits) {
    const char* attempts[] = {
        "<b=<size=4>tiny",      "<b/<size=999>x",     "<b=<sprite name=gem>",    "<<sprite name=x>size=4>",
        "<size=<size=1>>",      "<color=red<size=2>", "<sprite name=<b>>",       "<<<size=3>>>",
        "a<b<sprite name=x>>c", "<size=15<>",         "<size=200%>x<size=+90>y", "<size=4.5>z",
    };
    for (const char* typed : attempts) {
        const std::string sent = ChatMarkup::Filter(typed, ChatMarkup::StandardTags());
        // The base size of 24 marks text that no size tag touched, so a drawn size is either 24 or
        // within 10 to 40.
        const RichText drawn = RichText::Parse(sent, 24);
        EXPECT_TRUE(drawn.sprites.empty()) << typed << " -> " << sent;
        for (const CharacterStyle& style : drawn.styles)
            EXPECT_TRUE(style.size == 24 || (style.size >= 10 && style.size <= 40)) << typed << " -> " << sent;
    }
}

} // namespace
} // namespace Stonefray
