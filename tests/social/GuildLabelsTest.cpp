/*
 * Checks that each side's panel in a battle carries the tag of the guild that side plays for, and
 * that a side without a guild carries none. For each pairing the local guild is set before the
 * battle loads and the opponent's after it, so the labels are switched on again and stepped before
 * the tags are read. MatchGuildNameOf must then give the same two names.
 */
#include "social/guild/GuildLabels.h"
#include "battle/sim/features/GamePlayerStats.h"
#include "data/guild/GuildData.h"
#include "data/profile/StonefrayUser.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "frontend/results/ResultsPanels.h"
#include "support/MatchTest.h"

namespace Stonefray {
namespace {

class GuildLabelsTest : public MatchTest {
protected:
    static GuildData Named(const std::string& name) {
        // An empty name also leaves the id empty, which is the case of no guild; "Moss" gets the
        // id "g-Moss".
        GuildData guild{.id = name.empty() ? "" : "g-" + name};
        guild.meta.name = name;
        return guild;
    }
    /// The tag on a side's panel: its text, or none while it is hidden.
    static std::optional<std::string> Tag(bool opponent) {
        // Hidden labels are searched as well, so that a hidden tag returns nullopt while a panel
        // with no label at all throws.
        for (PlayerGuildLabel* label : Scenes::FindAll<PlayerGuildLabel>(Search::IncludeInactive))
            if ((label->Owner().Parent()->Name() == "Opponent") == opponent)
                return label->Owner().ActiveSelf()
                           ? std::optional(label->Owner().Find("Name")->GetComponent<Label>()->Text())
                           : std::nullopt;
        throw std::runtime_error("no guild tag");
    }
};

TEST_F(GuildLabelsTest, EachSideShowsTheGuildItPlaysForAndNoGuildShowsNoTag) {
    struct Case {
        std::string own, theirs;
    };
    for (const Case& c : {Case{"Stone Owls", "Moss"}, Case{"", "Moss"}, Case{"Stone Owls", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.own + " against " + c.theirs);
        StonefrayUser::GetLocalUser().SetGuild(Named(c.own));
        Load();
        // In the game the match brings the opponent's profile before the battle loads; here it comes after, so the
        // tags look again.
        Side(1).Profile().SetGuild(GuildData::FromPublicGSData({{"name", c.theirs}}));
        for (PlayerGuildLabel* label : Scenes::FindAll<PlayerGuildLabel>(Search::IncludeInactive)) {
            label->Owner().SetActive(true);
            label->SetEnabled(true);
        }
        Step();
        const auto shown = [](const std::string& name) { return name.empty() ? std::nullopt : std::optional(name); };
        EXPECT_EQ(Tag(false), shown(c.own));
        EXPECT_EQ(Tag(true), shown(c.theirs));
        EXPECT_EQ(MatchGuildNameOf(Side(0)), c.own);
        EXPECT_EQ(MatchGuildNameOf(Side(1)), c.theirs) << "the results' row takes the same names";
    }
    StonefrayUser::GetLocalUser().SetGuild(GuildData{});
}

} // namespace
} // namespace Stonefray
