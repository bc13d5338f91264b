/*
 * Turns countdown events into the label's text and ignores every other kind.
 */
#include "battle/view/hud/CountdownNumber.h"

#include "engine/ui/Label.h"

namespace Stonefray {

void CountdownNumber::OnLook(const LookEvent& event) {
    Label* text = m_Text ? m_Text.Get() : GetComponent<Label>();
    if (text && event.kind == LookEvent::Kind::Countdown) {
        const int number = RoundToInt(event.value);
        // The value is already rounded: 0.6 shows 1, 0.4 shows the word.
        text->SetText(number > 0 ? std::to_string(number) : "Fight!");
    }
}

} // namespace Stonefray
