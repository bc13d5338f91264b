/*
 * Formats values of the local profile for the mine's labels and bars. The MineHud functions hold
 * the arithmetic, with NextPoint as the one that reads the profile, clock and game table before
 * calling SecondsToNextPoint. MineFloorText redraws on the profile's change event; the other
 * displays poll in Update. Labels and bars may be unset, and are then skipped.
 */
#include "mining/MineHud.h"

#include "data/GlobalConfig.h"
#include "data/ServerClock.h"
#include "data/profile/StonefrayUser.h"
#include "data/tables/GameTable.h"
#include "engine/core/Format.h"
#include "engine/ui/Label.h"
#include "foundation/SceneObjects.h"
#include "foundation/TimeUtil.h"
#include "ui/widgets/ProgressBars.h"

#include <cmath>

namespace Stonefray {
namespace {

StonefrayUser& User() {
    return StonefrayUser::GetLocalUser();
}

void Show(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

} // namespace

// After 130 s of a 60 s recharge the wait is 60 - 10 = 50; an exact multiple such as 120 gives the
// full 60, not 0, and -10 gives 70. The recharge time must not be zero, which NextPoint checks.
std::int64_t MineHud::SecondsToNextPoint(std::int64_t elapsedSeconds, int rechargeSeconds) {
    // The remainder keeps the sign of the elapsed time, so a clock that has run back shows a longer wait, never less
    // than nothing.
    return std::max<std::int64_t>(0, rechargeSeconds - elapsedSeconds % rechargeSeconds);
}

// Parts are not padded: 3605 gives "1h 0m 5s".
std::string MineHud::CountdownText(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    return hours > 0 ? Format("{0}h {1}m {2}s", hours, minutes, rest) : Format("{0}m {1}s", minutes, rest);
}

// The result is not capped: 15 of 10 gives 1.5.
float MineHud::StaminaFill(float stamina, int maximum) {
    return maximum > 0 ? stamina / static_cast<float>(maximum) : 0.0f;
}

std::optional<std::pair<std::int64_t, int>> MineHud::NextPoint() {
    const std::int64_t elapsed =
        ServerClock::ServerUTCSecondsUnixTime() - User().MiningStaminaLastRechargedTime().ToUnixSeconds();
    const int recharge = GlobalConfig::Instance()->GameTable().GameData().mining.stamina_recharge_time;
    if (User().GetMaxMiningStamina() < 1 || recharge <= 0)
        return std::nullopt;
    return std::pair(SecondsToNextPoint(elapsed, recharge), recharge);
}

void MineFloorText::Awake() {
    if (!Text)
        Text = GetComponent<Label>();
}

void MineFloorText::OnEnable() {
    // Changes made while disabled are not heard, so the text is also set at once. OnDisable must
    // take the handler away, since it holds this.
    User().OnDetailsChanged.Add(this, [this](StonefrayUser&) { Show(); });
    Show();
}

void MineFloorText::OnDisable() {
    User().OnDetailsChanged.RemoveAll(this);
}

void MineFloorText::Show() {
    // The member Show hides the helper of the same name, hence the qualifier. MineLevel counts
    // from 0.
    Stonefray::Show(Text, std::to_string(User().MineLevel + 1));
}

void MiningStaminaDisplay::Update() {
    const float stamina = User().GetMiningStamina();
    const int maximum = User().GetMaxMiningStamina();
    // Rounded down, so 3.9 reads as 3 while the bar still shows the fraction.
    Show(CurrentManaText, std::to_string(static_cast<int>(std::floor(stamina))));
    Show(MaxManaText, Format("MAX {0}", maximum));
    if (ProgressBar)
        ProgressBar->SetFill(MineHud::StaminaFill(stamina, maximum));
}

void MiningFullStaminaTimeDisplay::Update() {
    // No point is coming while the stamina is full: the recharge starts with the next dig.
    const int maximum = User().GetMaxMiningStamina();
    const bool full = maximum > 0 && User().GetMiningStamina() >= static_cast<float>(maximum);
    ActivateSceneObject(m_Counting, !full);
    ActivateSceneObject(m_Full, full);
    if (const auto next = MineHud::NextPoint()) {
        const auto [remaining, recharge] = *next;
        Show(m_DisplayText, MineHud::CountdownText(remaining));
        // Fills as the wait runs down: 45 s left of 60 gives 0.25.
        if (m_ProgressBar)
            m_ProgressBar->SetFillFraction(1.0f - static_cast<float>(remaining) / static_cast<float>(recharge));
        return;
    }
    Show(m_DisplayText, "??H ??min");
    if (m_ProgressBar)
        m_ProgressBar->SetFillFraction(0);
}

void MiningResetTimeDisplay::Awake() {
    if (!m_DisplayText)
        m_DisplayText = GetComponent<Label>();
}

void MiningResetTimeDisplay::Update() {
    Show(m_DisplayText,
         TimeUtil::FormatRemainingTime(User().m_MiningMap.m_ExpiryTime - ServerClock::ServerUTCDateTime()));
}

void MiningCurrentCoordinateDisplay::Awake() {
    if (!m_DisplayText)
        m_DisplayText = GetComponent<Label>();
}

void MiningCurrentCoordinateDisplay::Update() {
    const MiningMapDetails::Coords last = User().GetLastDugCoords();
    Show(m_DisplayText, Format("{0},{1}", last.x, last.z));
}

} // namespace Stonefray
