/*
 * These components do not listen for fetch results, so a value that arrives after they wake
 * changes nothing they show.
 */
#include "backend/startup/RemoteConfigWidgets.h"

#include "engine/core/Lint.h"
#include "engine/ui/Label.h"
#include "foundation/Translation.h"

namespace Stonefray {

// With WithEnabled false the test turns round: a switch that reads false makes the object active.
void EnableWithRemoteConfig::Awake() {
    (Target ? *Target : Owner()).SetActive(RemoteConfigManager::GetBoolValue(UseValue) == WithEnabled);
}

void FormatWithRemoteConfigValue::Awake() {
    if (auto* label = GetComponentInChildren<Label>())
        label->SetText(GetFormattedTranslation(FormatString, RemoteConfigManager::GetStringValue(Value)));
}

void FormatWithRemoteConfigValue::Validate(Lint& lint) const {
    lint.RequireTerm(*this, FormatString);
}

} // namespace Stonefray
