/*
 * Covers data binding from a single value conversion up to whole scrolling lists. Tests show a
 * small YAML screen whose bindings name paths into the Probe source, write to that source, and
 * compare what the labels, images and toggles then hold. The source is a shared instance, so
 * values written before a screen is shown are picked up when it binds. Lists copy a row template
 * for each element, and paths with ^ read from the element that a row stands for. The last tests
 * look at the names of source classes and at the lint for faulty bindings.
 */
#include "engine/core/Format.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "support/UITest.h"
#include "ui/binding/DataBinding.h"
#include "ui/binding/DataBindingArray.h"
#include "ui/binding/DataSourceTypes.h"
#include "ui/binding/PlayerProfileDataSource.h"

namespace Stonefray {
namespace {

using namespace testing;
using Kind = Variant::Kind;
using Names = std::vector<std::string>;

// An element that can hold more elements of its own kind, which the test of nested lists relies
// on.
struct Line : IDataSource {
    DataValue<std::string> Name;
    DataArray<Line> Parts;
    DESCRIBE(Line, IDataSource, Name, Parts);
};

// Addressed as "Probe" in the binding paths: the DataSource ending isn't part of the name. The
// described members are the values that a path can reach.
struct ProbeDataSource : DataSource<ProbeDataSource> {
    DataValue<int> Count;
    DataValue<std::string> Title;
    DataValue<Ref<Sprite>> Icon;
    DataArray<Line> Lines;
    DESCRIBE(ProbeDataSource, IDataSource, Count, Title, Icon, Lines);
};

// Exists only for its type name, a class nested two deep in a template.
template <class T>
struct ShelfDataSource : DataSource<ShelfDataSource<T>> {
    struct SlotDataSource : IDataSource {
        struct Price : IDataSource {};
    };
};

void Fill(DataArray<Line>& lines, const Names& names) {
    lines.SetFrom(names, [](Line& line, const std::string& name) { line.Name.SetValue(name); });
}

class BindingTest : public UITest {
public:
    BindingTest() { RegisterDataSources<ProbeDataSource>(); }

    static ProbeDataSource& Probe() { return ProbeDataSource::Instance(); }

    // The template row is inactive and its label reads "-", so a copy without an element can be
    // told by that text. The settings go into the middle of a mapping; when they are empty, the
    // comma left over is allowed in YAML.
    void ShowList(std::string_view settings) {
        Show(fmt::format("/List:\n  DataBindingArray: {{ItemTemplate: Line, {}}}\n  /Line: {{active: false, "
                         "DataBindingArrayChild: Probe/Lines, Label: '-', DataBinding: Label/Text = ^/Name}}",
                         settings));
    }
    // Gives the texts in hierarchy order. Inactive labels are left out, so the hidden template row
    // doesn't show up among its copies.
    Names Texts(std::string_view path = "List") {
        Names texts;
        for (const Label* label : At<Component>(path).GetComponentsInChildren<Label>())
            texts.push_back(label->Text());
        return texts;
    }
};

TEST(ValueConversionTest, ConvertsBetweenKinds) {
    const Variant three = DataSourceList(3);
    // Each row holds the value, the wanted kind, the options and the result as text. T1 cuts after
    // one decimal, so 2.99 gives 2.9 and not 3.0, and -2.9 becomes -2, towards zero. An option can
    // compare first: 0 LessThan 2 is True. A list counts as its length.
    const std::tuple<Variant, Kind, ConversionOptions, std::string> cases[] = {
        {{}, Kind::Text, {"{0}%"}, ""},    {{}, Kind::Bool, {}, "null"},
        {75, Kind::Text, {"{0}%"}, "75%"}, {2.99f, Kind::Text, {"{0:T1}"}, "2.9"},
        {0, Kind::Bool, {}, "False"},      {0, Kind::Bool, {"", Utils::Operator::LessThan, 2}, "True"},
        {-2.9f, Kind::Int, {}, "-2"},      {1.0f, Kind::Bool, {}, "null"},
        {"", Kind::Bool, {}, "False"},     {"12", Kind::Int, {}, "12"},
        {true, Kind::Float, {}, "1"},      {three, Kind::Text, {}, "3"},
        {three, Kind::Int, {}, "3"},       {DataSourceList(), Kind::Bool, {}, "False"}};
    for (const auto& [from, to, options, expected] : cases) {
        const Variant result = ConvertFromTo(from, to, options);
        // The result goes through the converter once more to be compared as text. Null is written
        // out as "null", since converting it would give an empty text.
        EXPECT_EQ(result.IsNull() ? "null" : *ConvertFromTo(result, Kind::Text).As<std::string>(), expected);
        EXPECT_THAT(result.GetKind(), AnyOf(to, Kind::Null)) << expected;
    }
    EXPECT_THROW(ConvertFromTo("x", Kind::Int), FormatError);
}

TEST_F(BindingTest, WritingValuesChangesALabelAPictureASwitchAndAList) {
    Show(R"(
/Label: {Label: , DataBinding: {Bind: Label/Text = Probe/Count, StringFormat: "{0}%"}}
/Pictures: {Image: , Image#2: , DataBinding: {PropertyName: "Image[1]/Sprite", DataPath: Probe/Icon}}
/Switch: {inherits: UI/Switch, DataBinding: Toggle/IsOnWithoutNotify = Probe/Count}
/Empty: {Label: , DataBinding: {Bind: SceneObject/SetActive() = Probe/Count, OppositeBoolValue: true}}
/List:
  DataBindingArray: Line
  /Line: {active: false, DataBindingArrayChild: Probe/Lines, Label: , DataBinding: Label/Text = ^/Name})");
    // The binding wrote the current value as the screen appeared, before the test set anything.
    EXPECT_EQ(At<Label>("Label").Text(), "0%");
    EXPECT_TRUE(At("Empty").Owner().ActiveSelf());
    EXPECT_THAT(Texts(), IsEmpty());

    Probe().Count.SetValue(75);
    Probe().Icon.SetValue(Sprite::Load("Icons/Coin"));
    Fill(Probe().Lines, {"a", "b"});
    EXPECT_EQ(Texts(), (Names{"a", "b"}));
    EXPECT_EQ(At<Label>("Label").Text(), "75%");
    // The index in Image[1] counts from zero, so only the second image receives the sprite.
    EXPECT_THAT(At("Pictures").GetComponents<Image>(), ElementsAre(testing::Property(&Image::GetSprite, IsNull()),
                                                                   testing::Property(&Image::GetSprite, NotNull())));
    EXPECT_TRUE(At<Toggle>("Switch").IsOn());
    EXPECT_FALSE(At("Empty").Owner().ActiveSelf());
    Probe().Count.SetValue(0);
    // A count of 0 converts to false and OppositeBoolValue turns it round, so the object shows
    // exactly while the count is zero.
    EXPECT_TRUE(At("Empty").Owner().ActiveSelf());
}

TEST_F(BindingTest, AHiddenOrPausedBindingCatchesUpWithTheLatestValue) {
    Show("/A: {Label: , DataBinding: Label/Text = Probe/Count}");
    Label& label = At<Label>("A");
    label.Owner().SetActive(false);
    Probe().Count.SetValue(1);
    // An inactive object's binding doesn't write, so the label keeps its old text until the object
    // is shown again.
    EXPECT_EQ(label.Text(), "0");
    label.Owner().SetActive(true);
    EXPECT_EQ(label.Text(), "1");

    At<DataBinding>("A").SetIgnoreSourceUpdates(true);
    Probe().Count.SetValue(2);
    EXPECT_EQ(label.Text(), "1");
    At<DataBinding>("A").SetIgnoreSourceUpdates(false);
    EXPECT_EQ(label.Text(), "2");

    label.SetText("scribble");
    // Setting the value it already has still reaches the target, which is how the text written by
    // hand is replaced.
    Probe().Count.SetValue(2);
    EXPECT_EQ(label.Text(), "2");
}

TEST_F(BindingTest, NullAndUnconvertibleValuesLeaveTheTargetAlone) {
    Show(R"(
/Shown: {Label: , DataBinding: SceneObject/SetActive() = Probe/Title}
/Switch: {Toggle: {IsOn: true}, DataBinding: {Bind: Toggle/IsOn = Probe/Title, OppositeBoolValue: true}})");
    // Title is null at this point and null converts to no bool, so neither target is touched, not
    // even the one that reverses its value.
    EXPECT_TRUE(At("Shown").Owner().ActiveSelf());
    EXPECT_TRUE(At<Toggle>("Switch").IsOn());
    // Empty text, unlike null, does convert: it is false, so the object is hidden.
    Probe().Title.SetValue("");
    EXPECT_FALSE(At("Shown").Owner().ActiveSelf());

    Probe().Title.SetValue("30");
    Show("/Size: {Label: , DataBinding: Label/FontSize = Probe/Title}");
    // "30" could be read as a number but "big" can't. The failure is logged and the font size
    // stays at 30.
    Probe().Title.SetValue("big");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DataConversion failed")));
    EXPECT_EQ(At<Label>("Size").FontSize(), 30);
}

TEST_F(BindingTest, AListMakesACopyForEachElementAsItsSettingsSay) {
    // MaxItems 4 makes a fourth row although there are three elements, and that row keeps its "-".
    // ChildIndexOverride 2 shows only the element at index 2, counted from zero. A limit of 0 for
    // each frame doesn't stop the rows from being made.
    const std::pair<std::string_view, Names> cases[] = {{"", {"a", "b", "c"}},
                                                        {"ReverseOrder: true", {"c", "b", "a"}},
                                                        {"MaxItems: 4", {"a", "b", "c", "-"}},
                                                        {"ChildIndexOverride: 2", {"c"}},
                                                        {"ChildrenToInstantiateEachFrame: 0", {"a", "b", "c"}}};
    for (const auto& [settings, expected] : cases) {
        // The list is shown with one row first, so every setting is tried on an update that must
        // replace "old", not just on a first fill.
        Fill(Probe().Lines, {"old"});
        ShowList(settings);
        Fill(Probe().Lines, {"a", "b", "c"});
        Step();
        EXPECT_EQ(Texts(), expected) << settings;
    }
    Probe().Lines.SetNull();
    Step();
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(BindingTest, AListHiddenHalfBuiltIsFinishedWhenItIsShown) {
    ShowList("ChildrenToInstantiateEachFrame: 2");
    auto& list = At<DataBindingArray>("List");
    int completions = 0;
    list.m_onChildrenInstantiated.Listeners.Add(this, [&](const Variant&) { ++completions; });
    Fill(Probe().Lines, {"a", "b", "c", "d", "e"});
    // Two rows are made at once and the rest would follow in later frames.
    EXPECT_THAT(Texts(), SizeIs(2));

    list.Owner().SetActive(false);
    Step(5);
    list.Owner().SetActive(true);
    // No rows were added in the five hidden frames. Showing the list goes on with the next two at
    // once, 2 + 2 = 4, and the fifth comes with the steps below.
    EXPECT_THAT(Texts(), SizeIs(4));
    Step(5);
    EXPECT_EQ(Texts(), (Names{"a", "b", "c", "d", "e"}));
    // Completion is announced when the whole list is there, not after each batch.
    EXPECT_EQ(completions, 1);
}

TEST_F(BindingTest, NestedListsReachTheirOwnAndTheEnclosingElement) {
    // An active template binds before its copy is listed.
    AddContent("resources/Test/Part.yaml", R"(
DataBindingArrayChild: Probe/Lines/Parts
/Own: {Label: , DataBinding: Label/Text = ^/Name}
/Outer: {Label: , DataBinding: Label/Text = ^^/Name})");
    Fill(Probe().Lines, {"a", "b"});
    // Parts belong to the elements of Lines, so the outer list has to be filled first.
    Fill(Probe().Lines.GetTypedValue()[0]->Parts, {"a1"});
    Fill(Probe().Lines.GetTypedValue()[1]->Parts, {"b1", "b2"});
    Show("/List: {DataBindingArrayEntry: {DataPath: Probe/Lines}, /Parts: {DataBindingArray: res:Test/Part}}");
    // One ^ reads from the part and ^^ from the line around it, so the only part of the first line
    // gives "a1" and then "a".
    EXPECT_EQ(Texts(), (Names{"a1", "a"}));

    // Moving the outer entry to the second line rebuilds the inner list: two parts, each followed
    // by the name of the same line.
    At<DataBindingArrayEntry>("List").SetEntryIndex(1);
    Step();
    EXPECT_EQ(Texts(), (Names{"b1", "b", "b2", "b"}));
}

TEST_F(BindingTest, ALongListBindsOnlyTheCellsInView) {
    AddContent("resources/Test/Cell.yaml", R"(
RectTransform: {Size: [0, 200]}
DataBindingArrayEntry: {DataPath: Probe/Lines}
DataBindingScrollItem:
/Name: {Label: , DataBinding: Label/Text = ^/Name})");
    Names names;
    for (int i = 0; i < 100; ++i)
        names.push_back(std::to_string(i));
    Fill(Probe().Lines, names);
    Show("/List: {inherits: UI/LongList, with: {row: res:Test/Cell}, DataBindingArrayScroll: Probe/Lines}");
    // A hundred elements but fewer than ten labels: cells exist only for the visible stretch,
    // which reaches at least to element 4.
    EXPECT_THAT(Texts(), AllOf(IsSupersetOf({"0", "1", "4"}), SizeIs(Lt(10))));
}

// The lint names the class that it looked in by this path; the game's namespace and template arguments are no part of
// where a class is declared.
TEST(DataSourceTest, ThePathOfAClassNamesTheClassesAroundItOutermostFirst) {
    // References to type_info can be kept here because those objects last as long as the program.
    // The DataSource ending is dropped at each level, giving Shelf/Slot/Price, while a class
    // without that ending keeps its full name.
    const std::pair<const std::type_info&, std::string> cases[] = {
        {typeid(ProbeDataSource), "Probe"},
        {typeid(Line), "Line"},
        {typeid(ShelfDataSource<Line>::SlotDataSource::Price), "Shelf/Slot/Price"},
        {typeid(PlayerProfileValues::Statistic), "PlayerProfileValues/Statistic"},
    };
    for (const auto& [type, path] : cases)
        EXPECT_EQ(IDataSource::GetTypenamePath(type), path);
}

TEST_F(BindingTest, TheLintFindsEveryNameThatLeadsNowhere) {
    // Pairs a faulty snippet with words its message must contain. Names are case-sensitive, so
    // Probe/count fails. The bound value is argument 0 of a format, so '{1}' has nothing to show.
    // Inside an entry ^ means the element: Count and Title exist on Probe but not on Line.
    const Mistake mistakes[] = {
        {"DataBinding: Label/Txet = Probe/Count", "names nothing"},
        {"DataBinding: Graphic/Colour = Probe/Count", "names nothing"},
        {"DataBinding: Label/Text = Line/Name", "names no source"},
        {"DataBinding: Label/Text = Probe/count", "names no value"},
        {"DataBinding: Label/Colour = Probe/Count", "cannot take"},
        {"DataBinding: {Bind: Label/Text = Probe/Count, StringFormat: '{1}'}", "does not suit"},
        {"/A: {DataBindingArrayEntry: {DataPath: Probe/Lines}, Label: , DataBinding: Label/Text = ^/Count}",
         "no value"},
        {"/A: {DataBindingArrayEntry: {DataPath: Probe/Lines}, Label: , DataBinding: Label/Text = ^/Title}",
         "names no value of Line"},
        {"/A: {Canvas: , Label: , DataBinding: Label/Text = ^/Name}", "names no source"},
        {"/A: {active: false, DataBinding: SceneObject/SetActive() = Probe/Count}", "must start active"},
        {"DataBindingArrayChild: Probe/Count", "names no array"},
        {"/A: {ShowScreenByName: , OnEvent: ShowScreenByName.UI_ShowScreen(Nowhere)}", "no screen 'Nowhere'"},
        {"MenuScreen: {}", "would be stuck"},
        {"/A: {Image: Kit/White, TweenAnimation: {Tweens: {Glow: {Property: Image.Alpha, To: 0, Duration: 1}}}, "
         "TweenManager: {PlayOnEnable: Glwo}}",
         "no tween 'Glwo'"}};
    ExpectTheLintToFindEach(mistakes, "Label: x");
}

} // namespace
} // namespace Stonefray
