/*
 * Draws a paged ImGui menu over the game and carries out what its buttons ask for. One page object
 * is current at a time: its Perform draws the widgets, applies presses at once, and returns either
 * a new page to show next or null to stay. Update reads the toggles first, then sets the input
 * blocker, draws the pass, and only afterwards runs a test call or fault that a page requested.
 * Those requests travel through two static fields of DebugMenuContext, because the pages have no
 * access to the components on the menu's object.
 */
#include "devtools/debugmenu/DebugMenu.h"

#include "backend/startup/ConfigBundleUpdater.h"
#include "backend/startup/ForcedEnvironment.h"
#include "backend/startup/RemoteConfigManager.h"
#include "backend/wrappers/Login.h"
#include "data/GlobalConfig.h"
#include "devtools/console/SmartConsole.h"
#include "devtools/debugmenu/ImGuiOverlay.h"
#include "devtools/debugmenu/TestComponents.h"
#include "engine/core/Describe.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "mining/MiningMapView.h"
#include "services/CrossPromo.h"
#include "services/NotificationScheduler.h"
#include "social/news/NewsManager.h"
#include "tutorial/TutorialManager.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Stonefray {
namespace Debugging {
namespace {

using Debug = GlobalConfig::Debug;
using Page = std::unique_ptr<DebugMenuContext>;

/// Toggles with the look of buttons, green while on, as wide as the page's widest.
const ImVec4 OnColour{0.38f, 0.82f, 0.35f, 1};

bool Button(const char* label) {
    // ImGui measures a negative width back from the right edge of the content region, so -FLT_MIN
    // fills the row; a height of 0 follows the font size.
    return ImGui::Button(label, ImVec2(-FLT_MIN, 0));
}

void Space(float pixels) {
    ImGui::Dummy(ImVec2(0, pixels));
}

template <class T>
Page To() {
    return std::make_unique<T>();
}

/// A switch that the page shows and writes back on every pass.
void SwitchToggle(const std::string& name, bool& value) {
    value = DebugMenuContext::ToggleButton(value, name);
}

} // namespace

// Returns the state after this pass: the opposite of `value` when pressed, otherwise `value`
// itself. The caller has to store the result, since nothing is remembered here.
bool DebugMenuContext::ToggleButton(bool value, const std::string& name) {
    if (value)
        ImGui::PushStyleColor(ImGuiCol_Button, OnColour);
    const bool pressed = Button((name + (value ? " [ON]" : " [OFF]") + "##" + name).c_str());
    // Tests the same unchanged `value` as the push above, so the colour stack stays balanced even
    // on the pass in which the button is pressed.
    if (value)
        ImGui::PopStyleColor();
    return pressed ? !value : value;
}

Page DebugContextMain::Perform() {
    // ImGui::Button takes its width from its label, unlike the helper above, which fills the
    // window.
    return ImGui::Button("Debug") ? To<DebugMenuMainContext>() : nullptr;
}

Page DebugMenuMainContext::Perform() {
    // Held until the end instead of returned at once, so the pass in which a button is pressed
    // still draws the rest of the page.
    Page next;
    if (Button("Game..."))
        next = To<DebugMenuGameContext>();
    if (Button("Tutorials..."))
        next = To<DebugMenuTutorialContext>();
    if (Button("Player Preferences..."))
        next = To<DebugMenuPlayerPreferences>();
    if (Button("Remote Config..."))
        next = To<DebugMenuRemoteConfigContext>();
    if (Button("Environment..."))
        next = To<DebugMenuEnvironmentContext>();
    Space(5);
    if (Button("Refresh News"))
        if (NewsManager* news = NewsManager::Instance())
            news->Refresh();
    // Only raises a flag, which Update reads after the drawing is done. Throwing from here would
    // leave the ImGui window and the overlay pass without their End calls.
    if (Button("Null Ref"))
        s_RaiseTestFault = true;
    DrawReportTests();
    SwitchToggle("Test Local Push", NotificationScheduler::ScheduleTestNotification());
    // Taken before the switch is drawn, so that the login below goes out only on the pass that
    // turns the reveal on, not on each pass while it stays on.
    const bool revealed = MiningMapView::DebugRevealMine;
    SwitchToggle("Reveal Mine", MiningMapView::DebugRevealMine);
    // The login's reply brings the mine's state again, which the mine then draws with every cell shown.
    if (MiningMapView::DebugRevealMine && !revealed)
        BackendWrapper::Login::SendLogin("mine debug");
    // The tables of the bundle on disk, unpacked where a developer can read them.
    if (Button("Load Cached Config Bundle"))
        ConfigBundleUpdater::LoadCached();
    if (Button("Clear current match")) {
        // Nothing writes this file any more: the saved match is the simulation's own state.
        const std::filesystem::path file = DataFolders::Persistent() / "currentMatch";
        // With an error code passed in, remove does not throw on a file system error, and a file
        // that is not there is no error at all.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    if (Button("Back"))
        next = To<DebugContextMain>();
    return next;
}

void DebugMenuMainContext::DrawReportTests() {
    // The menu's own test components: a warning and an error go through the log hook to the log file and the console,
    // the quest event to the backend.
    if (Button("Warning Log"))
        s_PendingTest = TestCall::WarningLog;
    if (Button("Error Log"))
        s_PendingTest = TestCall::ErrorLog;
    if (Button("Send Quest Event"))
        s_PendingTest = TestCall::SendQuestEvent;
}

Page DebugMenuGameContext::Perform() {
    SwitchToggle("AI Play Units", Debug::EnableAIUnits());
    SwitchToggle("AI Play Blocks", Debug::EnableAIBlocks());
    SwitchToggle("Place enemy units", Debug::AllowPlacingEnemyUnits());
    SwitchToggle("Place enemy blocks", Debug::AllowPlacingEnemyBlocks());
    SwitchToggle("God Units", Debug::GodUnits());
    SwitchToggle("Disable Game End", Debug::DisableEndGame());
    SwitchToggle("Instant Blocks", Debug::InstantBlocks());
    SwitchToggle("Instant Units", Debug::InstantUnits());
    SwitchToggle("Pause Units", Debug::PauseUnits());
    SwitchToggle("Show HUD Top", Debug::ShowHUDTop());
    SwitchToggle("Show HUD Bottom", Debug::ShowHUDBottom());
    SwitchToggle("Show HUD Popups", Debug::ShowHUDPopups());
    SwitchToggle("Net Stats", Debug::ShowNetStats());
    SwitchToggle("Overlays", Debug::Overlays());
    // Goes through a setter rather than a reference, so SetShowConsole is called on each pass,
    // with the current value again when nothing was pressed.
    Debug::SetShowConsole(ToggleButton(Debug::ShowConsole(), "Console"));
    if (Button("Reset Speed"))
        Debug::SimulationTimeScale() = 1;
    ImGui::TextUnformatted("Simulation Time Scale:");
    ImGui::SetNextItemWidth(-FLT_MIN);
    ImGui::SliderFloat("##SimulationTimeScale", &Debug::SimulationTimeScale(), 0, 2, "%.2f");
    // Runs on each pass of this page, after both the reset and the slider, so a change from either
    // takes effect in the same pass.
    Time::SetScale(Debug::SimulationTimeScale());
    return Button("Back") ? To<DebugMenuMainContext>() : nullptr;
}

Page DebugMenuTutorialContext::Perform() {
    TutorialManager* tutorials = TutorialManager::Instance();
    Page next;
    ImGui::Columns(2, "##Tutorials", false);
    ImGui::SetColumnWidth(0, ImGui::GetWindowContentRegionWidth() * 0.45f);
    // The button stands first in the condition so that it is drawn even without a tutorial
    // manager; a press then does nothing.
    if (Button("Reset Tutorials") && tutorials)
        tutorials->ResetAll();
    if (tutorials)
        tutorials->SkipAll = ToggleButton(tutorials->SkipAll, "Skip tutorials");
    if (Button("Back"))
        next = To<DebugMenuMainContext>();
    ImGui::NextColumn();
    for (const char* name : m_tutorials) {
        // Labelled with the bare name: the colour tells the state.
        const bool complete = tutorials && tutorials->IsComplete(name);
        if (complete)
            ImGui::PushStyleColor(ImGuiCol_Button, OnColour);
        const bool pressed = Button(name);
        if (complete)
            ImGui::PopStyleColor();
        if (pressed && tutorials)
            tutorials->SetComplete(name, !complete);
    }
    // Back to a single column before the page ends, or the two-column layout would still be in
    // force for whatever the window draws next.
    ImGui::Columns(1);
    return next;
}

Page DebugMenuPlayerPreferences::Perform() {
    if (Button("Clear All"))
        Preferences::DeleteAll();
    Space(20);
    for (const char* key : Keys) {
        // A key that was never stored counts as off, and any stored number other than 0 counts as
        // on.
        const bool on = Preferences::HasKey(key) && Preferences::GetInt(key) != 0;
        // Writes only on a press, so merely looking at the page does not create keys that were
        // absent.
        if (const bool wanted = ToggleButton(on, key); wanted != on)
            Preferences::SetInt(key, wanted ? 1 : 0);
    }
    Space(20);
    return Button("Back") ? To<DebugContextMain>() : nullptr;
}

// Fractions are cut off, not rounded: 59.9 gives "59 second(s) ago", 60 gives "1 minute(s) ago"
// and 150 gives "2 minute(s) ago". There is no larger unit, so two hours read as 120 minutes.
std::string DebugMenuRemoteConfigContext::AgeText(float seconds) {
    const int whole = static_cast<int>(seconds);
    return whole < 60 ? std::to_string(whole) + " second(s) ago" : std::to_string(whole / 60) + " minute(s) ago";
}

Page DebugMenuRemoteConfigContext::Perform() {
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    if (Button("Refesh Now") && remote)
        remote->DebugForceFetch();
    if (remote && remote->HasLocalOverrides())
        ImGui::TextUnformatted("** HAS LOCAL OVERRIDES **");
    ImGui::TextUnformatted("Last Refreshed:");
    // The temporary string from AgeText lives until the end of the whole call, so its c_str() is
    // still valid while ImGui reads it.
    ImGui::TextUnformatted(remote && remote->HasFetchedValues()
                               ? AgeText(Time::Now() - remote->LastRefreshTimeStamp()).c_str()
                               : "not yet");
    Space(5);
    for (const auto& [name, key] : EnumEntries(RemoteConfigManager::Value{}))
        ImGui::TextUnformatted((std::string(name) + " = " + RemoteConfigManager::GetStringValue(key)).c_str());
    Space(5);
    if (auto* promos = Scenes::Find<CrossPromo::FirebaseCrossPromoManager>()) {
        if (const bool test = ToggleButton(promos->DevModeEnabled(), "Cross Promo Test Config");
            test != promos->DevModeEnabled())
            promos->SetDevModeEnabled(test);
        if (const auto& config = promos->LoadedConfig())
            ImGui::TextUnformatted(
                fmt::format("cross promo: {} ad space(s), {} ad(s)", config->ad_spaces.size(), config->ads.size())
                    .c_str());
        Space(5);
    }
    return Button("Back") ? To<DebugMenuMainContext>() : nullptr;
}

// The forced environment is read once, when the page is opened; from then on the page's own copy
// decides which switch is lit.
DebugMenuEnvironmentContext::DebugMenuEnvironmentContext()
    : m_currentForcedEnvironment(static_cast<int>(ForcedEnvironment::GetForcedEnvironment())) {}

Page DebugMenuEnvironmentContext::Perform() {
    // Indexed by the environment's numeric value, so the order must match ForcedEnvironment::Env.
    // Entry 0 gets no button, because it is the state in which no switch is on.
    static constexpr const char* Names[] = {"NotForced", "Development", "Staging", "Production",
                                            "Local1",    "Local2",      "Local3"};
    ImGui::TextUnformatted("Restart app to apply change");
    for (int value = 1; value <= 6; ++value) {
        const bool current = value == m_currentForcedEnvironment;
        const bool wanted = ToggleButton(current, Names[value]);
        if (wanted == current)
            continue;
        // The switches act as a group with at most one on. With 2 in force, pressing Production
        // stores 3 and Staging goes dark on the next pass; pressing Production again stores 0,
        // which forces nothing.
        m_currentForcedEnvironment = wanted ? value : 0;
        ForcedEnvironment::SetForcedEnvironment(static_cast<ForcedEnvironment::Env>(m_currentForcedEnvironment));
    }
    Space(10);
    return Button("Back") ? To<DebugMenuMainContext>() : nullptr;
}

} // namespace Debugging

// A twentieth of the shorter side, rounded down, so turning the device leaves the size alone: 1334
// by 750 and 750 by 1334 both give 37.
int DebugMenu::FontSize(int width, int height) {
    return static_cast<int>(std::floor(static_cast<float>(std::min(width, height)) * 0.05f));
}

// An open console hides the menu without changing m_Enabled, so the menu returns by itself when
// the console closes. A true result also guarantees a current page, which PageName and DrawPass
// rely on when they dereference it.
bool DebugMenu::Visible() const {
    return m_Enabled && !SmartConsole::IsOpen() && m_currentContext;
}

std::string DebugMenu::PageName() const {
    return Visible() ? m_currentContext->Name() : "";
}

void DebugMenu::Awake() {
    m_Enabled = true;
    Scenes::MakePersistent(Owner());
}

void DebugMenu::FollowToggles() {
    if (!SmartConsole::IsOpen() && Input::KeyPressed(Key::Tab))
        m_Enabled = !m_Enabled;
    const auto touches = Input::Touches();
    // All three fingers must be reported as ended in the same frame. The count is checked first,
    // since all_of is also true for an empty list and would otherwise toggle the menu on every
    // frame without touches.
    if (touches.size() == 3 &&
        std::ranges::all_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; }))
        m_Enabled = !m_Enabled;
}

void DebugMenu::Update() {
    FollowToggles();
    if (m_InputBlocker) {
        // Follows m_Enabled and the page rather than Visible(), so an open console does not lift
        // the block. As this comes before the drawing, a page change reaches the blocker one frame
        // later.
        const bool block = m_Enabled && m_currentContext && m_currentContext->BlockInput();
        if (m_InputBlocker->ActiveSelf() != block)
            m_InputBlocker->SetActive(block);
    }
    DrawPass();
    RunPendingTest();
    // The exchange clears the flag before anything is thrown, so one press raises one fault
    // instead of one in each frame. It comes last in Update because the throw ends the method.
    if (std::exchange(Debugging::DebugMenuContext::s_RaiseTestFault, false)) {
        if (ErrorTester* tester = GetComponent<ErrorTester>())
            tester->NullReference();
        throw std::runtime_error("Null Ref: the debug menu's test of the error report");
    }
}

void DebugMenu::RunPendingTest() {
    using Debugging::DebugMenuContext;
    // Reset to None before the test runs, so a test that throws is not repeated in the next frame.
    // The tester components are optional: without one, the request is simply dropped.
    switch (std::exchange(DebugMenuContext::s_PendingTest, DebugMenuContext::TestCall::None)) {
    case DebugMenuContext::TestCall::None: break;
    case DebugMenuContext::TestCall::WarningLog:
        if (ErrorTester* tester = GetComponent<ErrorTester>())
            tester->WarningLog();
        break;
    case DebugMenuContext::TestCall::ErrorLog:
        if (ErrorTester* tester = GetComponent<ErrorTester>())
            tester->ErrorLog();
        break;
    case DebugMenuContext::TestCall::SendQuestEvent:
        if (SendQuestTest* quest = GetComponent<SendQuestTest>())
            quest->SendQuestEvent();
        break;
    }
}

void DebugMenu::DrawPass() {
    ImGuiOverlay& overlay = ImGuiOverlay::Instance();
    const int fontSize = FontSize(Screen::Width(), Screen::Height());
    // Begin and End run in each frame, whether or not the menu is visible; a hidden menu gives an
    // empty pass.
    overlay.Begin(static_cast<float>(fontSize));
    if (Visible()) {
        ImGui::GetStyle().GrabMinSize = static_cast<float>(fontSize);
        // ImGui counts y downwards from the top, while the safe area's maximum is its upper edge
        // counted from the bottom. The difference is the inset at the top: a height of 2340 with a
        // maximum of 2208 puts the window at 20 + 132 = 152.
        ImGui::SetNextWindowPos(ImVec2(8, 20 + static_cast<float>(Screen::Height()) - Screen::SafeArea().Max().y));
        // The pages' buttons fill the window's width, so the window cannot take its width from them.
        if (m_currentContext->BlockInput()) {
            // Page widths are counted in font sizes and capped at the screen less 16 pixels. On a
            // screen 1080 wide with font size 54, a page of width 12 gets 648 pixels, and one of
            // width 30 is held to 1064.
            const float width = std::min(static_cast<float>(Screen::Width()) - 16,
                                         m_currentContext->Width() * static_cast<float>(fontSize));
            // An equal minimum and maximum fix the width, while the height stays free to follow
            // the content.
            ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(width, FLT_MAX));
        }
        ImGui::Begin("##DebugMenu", nullptr,
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings);
        // The assignment destroys the page that has just been drawn, so it must wait until Perform
        // has returned. The new page is first drawn in the next frame.
        if (Debugging::Page next = m_currentContext->Perform())
            m_currentContext = std::move(next);
        ImGui::End();
    }
    overlay.End();
}

void DebugMenu::OnDisable() {
    if (!Engine::IsRunning())
        return;
    // A pass with nothing in it: no stale window is left on the screen.
    ImGuiOverlay& overlay = ImGuiOverlay::Instance();
    overlay.Begin(static_cast<float>(FontSize(Screen::Width(), Screen::Height())));
    overlay.End();
}

} // namespace Stonefray
