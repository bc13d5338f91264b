/*
 * Parses markup into styled characters, shapes them, then measures and arranges the result in
 * boxes. Shape fixes the base size at 20 and the typeface at Body, and the layout tests take their
 * box widths from text measured first, so they don't depend on the font's exact metrics.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

namespace Stonefray {
namespace {

using testing::ElementsAre;

ShapedText Shape(std::string_view markup) {
    return {RichText::Parse(markup, 20), Typeface::Body, 20};
}

TEST(RichText, TagsNestAndStyleTheirCharacters) {
    // A closing tag brings back the enclosing style: b is blue at 50% of 20, which is 10, c
    // returns to the outer red, and d has no colour and size 20 again.
    const RichText text = RichText::Parse(
        "<color=#f00>a<size=50%><b><color=\"#00f\">b</color>c</b></size></color>d<sprite name=X><sprite name=\"Y\">",
        20);
    EXPECT_EQ(text.PlainText(), "abcd");
    EXPECT_THAT(text.sprites, ElementsAre("X", "Y"));
    EXPECT_EQ(text.styles[1], (CharacterStyle{Color{0, 0, 1}, 10, true}));
    EXPECT_EQ(text.styles[2], (CharacterStyle{Color{1, 0, 0}, 10, true}));
    EXPECT_EQ(text.styles[3], (CharacterStyle{std::nullopt, 20, false}));
}

TEST(RichText, HostileMarkupIsHarmless) {
    // Understood tags vanish, even closers that match nothing, while a tag with a bad or empty
    // value stays as text.
    const std::pair<const char*, const char*> cases[] = {{"1 < 2 <b>3", "1 < 2 3"},
                                                         {"</b></size></color>a<br>b", "a\nb"},
                                                         {"<size=nan>a", "<size=nan>a"},
                                                         {"<size=1e30>a<size=-99>b", "ab"},
                                                         {"<color=>a<sprite name=>", "<color=>a<sprite name=>"},
                                                         {"<<b>\uFFFC\x01<size=", "<<size="}};
    for (const auto& [markup, plain] : cases) {
        EXPECT_EQ(RichText::Parse(markup, 20).PlainText(), plain);
        EXPECT_LT(Shape(markup).Measure(0).y, 2 * RichText::MaxSize) << markup;
    }
}

TEST(TextLayout, WrapsBetweenWordsAndSplitsOnlyAWordThatCannotFit) {
    const Vector2 twoWords = Shape("stone wall").Measure(0);
    EXPECT_EQ(Shape("stone wall stone wall").Measure(twoWords.x), twoWords * Vector2(1, 2));
    const TextLayout split = Shape("stonewallstonewall").Arrange({.size = {twoWords.x, 0}});
    EXPECT_EQ(split.lineCount, 2);
    EXPECT_LE(split.size.x, twoWords.x);
}

TEST(TextLayout, ShrinksToFitAndThenAbbreviates) {
    const ShapedText text = Shape("Unbreakable");
    const float width = text.Measure(0).x;
    // A scale of 0.82 would fit exactly; the expected 0.8 means that the scale goes down in steps.
    const TextLayout shrunk = text.Arrange({.size = {width * 0.82f, 100}, .minScale = 0.5f, .truncate = true});
    EXPECT_NEAR(shrunk.scale, 0.8f, 0.001f);
    EXPECT_FALSE(shrunk.truncated);

    // Even the smallest scale, 0.5, is too wide for 0.4 of the width, so the text must be cut as
    // well.
    const TextLayout cut = text.Arrange({.size = {width * 0.4f, 14}, .minScale = 0.5f, .truncate = true});
    EXPECT_TRUE(cut.truncated);
    EXPECT_EQ(cut.lineCount, 1);
    EXPECT_LE(cut.end.x, width * 0.4f);
}

TEST(TextLayout, AnEmojiSequenceIsOneColouredPicture) {
    // Five code points, two of them a variation selector and a joiner, must end up as two glyphs.
    const TextLayout layout = Shape("❤️🧑‍🚀").Arrange({});
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_EQ(layout.glyphs[1].kind, PlacedGlyph::Kind::Emoji);

    const GlyphImage heart = Font::RasteriseEmoji("❤️", 16);
    // Four bytes a pixel, so this is column 8 of row 8 in a picture 16 wide.
    const std::uint8_t* centre = &heart.pixels.at(4 * (8 * 16 + 8));
    EXPECT_GT(centre[0], 2 * centre[2]);
    EXPECT_TRUE(Font::RasteriseEmoji("x", 16).pixels.empty());
}

} // namespace
} // namespace Stonefray
