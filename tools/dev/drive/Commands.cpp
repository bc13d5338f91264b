#include "dev/drive/Commands.h"

#include "backend/core/GameRequest.h"
#include "dev/drive/Battle.h"
#include "dev/drive/Impostors.h"
#include "dev/drive/Puppet.h"
#include "dev/drive/Sight.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/ContentNode.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollView.h"
#include "platform/NetworkActivity.h"
#include "platform/services/ShareSheet.h"

namespace Stonefray {
namespace {

constexpr float DragSeconds = 0.4f;

bool IsShown(const Words& words) {
    return Sight::Locate(words[0], words.IsQuoted(0), false).has_value();
}

void See(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([&] { return IsShown(words); }, words.Patience(), "it is not there");
}

void Gone(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([&] { return !IsShown(words); }, words.Patience(), "it is still there");
}

void Drag(Puppet& puppet, const Words& words) {
    puppet.Press(puppet.Aim(words, 0, true));
    puppet.MoveTo(puppet.Aim(words, 1, false), words.Count() > 2 ? words.Number(2) : DragSeconds);
    puppet.Release();
}

// A drag with Ctrl held, as in the window: a second finger mirrors the first through the middle of the screen, so that
// the two spread apart or close in as the first moves away from the middle or towards it.
void Pinch(Puppet& puppet, const Words& words) {
    const Vector2 size(Screen::Size());
    const Vector2 from = puppet.Aim(words, 0, false), to = puppet.Aim(words, 1, false);
    Input::Feed::Press(from, 0);
    Input::Feed::Press(size - from, 1);
    puppet.Wait(3 * Puppet::FrameTime);
    const int frames = std::max(1, RoundToInt((words.Count() > 2 ? words.Number(2) : DragSeconds) / Puppet::FrameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        const Vector2 at = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
        Input::Feed::Move(at, 0);
        Input::Feed::Move(size - at, 1);
        puppet.Step();
    }
    Input::Feed::Release(to, 0);
    Input::Feed::Release(size - to, 1);
    puppet.Wait(2 * Puppet::FrameTime);
}

void Stroke(Puppet& puppet, Key key) {
    Input::Feed::KeyDown(key);
    puppet.Step();
    Input::Feed::KeyUp(key);
    puppet.Step();
}

void PressKey(Puppet& puppet, const Words& words) {
    const std::optional<Key> key = Input::KeyNamed(words[0]);
    if (!key)
        throw std::invalid_argument("there is no such key");
    Stroke(puppet, *key);
}

void Type(Puppet& puppet, const Words& words) {
    Input::Feed::Type(words[0]);
    puppet.Step();
}

void Wheel(Puppet& puppet, const Words& words) {
    puppet.MoveTo(puppet.Aim(words, 0, false), 0);
    Input::Feed::Scroll({0, words.Number(1)});
    puppet.Step();
}

/// Turns the wheel over the list that holds the target, a notch at a time, until all of the target is in its view.
void ScrollTo(Puppet& puppet, const Words& words) {
    constexpr int MostNotches = 200;
    GameObject* target = nullptr;
    puppet.WaitUntil([&] { return (target = Sight::Find(words[0], words.IsQuoted(0))) != nullptr; }, words.Patience(),
                     "it is not there");
    const auto* list = target->GetComponentInParent<ScrollView>();
    if (!list || !target->GetComponent<RectTransform>())
        throw std::invalid_argument("it is in no list");
    for (int notch = 0; notch < MostNotches; ++notch) {
        puppet.Wait(0.1f);
        target = Sight::Find(words[0], words.IsQuoted(0));
        if (!target)
            throw std::runtime_error("it went away");
        const Rect view = list->Viewport().ScreenRect();
        const Rect rect = target->GetComponent<RectTransform>()->ScreenRect();
        // Screen pixels run upwards; a wheel turned towards the player brings what lies below into view.
        const float notches = rect.y < view.y ? -1 : rect.y + rect.height > view.y + view.height ? 1 : 0;
        if (notches == 0)
            return;
        puppet.MoveTo(view.Centre(), 0);
        Input::Feed::Scroll({0, notches});
        puppet.Step();
    }
    throw std::runtime_error("the list does not bring it into view");
}

/// Taps and drags at random.
void Monkey(Puppet& puppet, const Words& words) {
    const auto anywhere = [] { return Vector2{Random::Value(), Random::Value()} * Vector2(Screen::Size()); };
    for (int count = TruncateToInt(words.Number(0)); count > 0; --count) {
        puppet.Press(anywhere());
        if (Random::Range(0, 5) == 0)
            puppet.MoveTo(anywhere(), 0.1f);
        puppet.Release();
        puppet.Wait(Random::Range(0.0f, 0.2f));
    }
}

/// Taps whatever closes, confirms, cancels or leaves, front-most kinds first, and then the hub's home tab, until the
/// target can be pressed: the way a lost player gets back. Only the screen's controls count, not a piece of the world
/// that shares a name, such as the back of the hero card on the hub. Where none of those shows, the back key answers a
/// question that has no cross, such as the one about reminders on leaving the mine, by its "no".
void BackTo(Puppet& puppet, const Words& words) {
    constexpr std::array<std::pair<const char*, bool>, 11> ways{{{"Close", false},
                                                                 {"OK", false},
                                                                 {"OK", true},
                                                                 {"Cancel", false},
                                                                 {"Cancel", true},
                                                                 {"Leave", false},
                                                                 {"Continue", false},
                                                                 {"Hud/Skip", false},
                                                                 {"ChestRewardPopup/Tap", false},
                                                                 {"Home", true},
                                                                 {"Back", false}}};
    // A popup that an answer from the server brings, such as a season's reward, may still come over the target, so it
    // is only reached once the game awaits nothing from the network.
    const auto pressable = [&] { return Sight::Locate(words[0], words.IsQuoted(0), true).has_value(); };
    const auto reachable = [&] { return !NetworkActivity::Any() && pressable(); };
    puppet.WaitUntil(
        [&] {
            if (reachable())
                return true;
            if (pressable())
                return false;
            bool tapped = false;
            for (const auto& [way, isText] : ways)
                if (const std::optional<Vector2> at = Sight::LocateControl(way, isText)) {
                    puppet.Tap(*at);
                    tapped = true;
                    break;
                }
            if (!tapped)
                Stroke(puppet, Key::Escape);
            puppet.Wait(0.3f);
            return reachable();
        },
        words.Patience(), "there is no way back to it");
}

/// `Type.Member` or `Object#Type.Member`; the component is none while there is no such active one.
std::pair<Component*, std::string> FindMember(const std::string& text) {
    const size_t hash = text.find('#');
    const size_t typeStart = hash == std::string::npos ? 0 : hash + 1;
    const size_t dot = text.rfind('.');
    for (Component* component : Scenes::FindAll<Component>())
        if (component->TypeDescription().IsA(text.substr(typeStart, dot - typeStart)) &&
            (typeStart == 0 || Sight::IsNamed(component->Owner(), text.substr(0, hash))))
            return {component, text.substr(dot + 1)};
    return {nullptr, ""};
}

void Call(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([&] { return FindMember(words[0]).first; }, words.Patience(), "there is no such component");
    const auto [component, name] = FindMember(words[0]);
    const Handler* handler = component ? component->TypeDescription().FindHandler(name) : nullptr;
    if (!handler)
        throw std::invalid_argument("there is no such handler");
    ContentLoader loader(&component->Owner());
    const bool takesValue = handler->parameter.has_value();
    handler->call(*component,
                  takesValue ? handler->parameter->parse(ContentNode().WithText(words[1]), loader) : Variant());
    puppet.Step();
}

std::string ReadProperty(const std::string& text) {
    const auto [component, name] = FindMember(text);
    const std::optional<Property> property = component ? component->TypeDescription().FindProperty(name) : std::nullopt;
    const Variant value = property ? property->Get(*component) : Variant();
    switch (value.GetKind()) {
    case Variant::Kind::Bool: return fmt::to_string(*value.As<bool>());
    case Variant::Kind::Int: return fmt::to_string(*value.As<int>());
    case Variant::Kind::Float: return fmt::format("{:g}", *value.As<float>());
    case Variant::Kind::Text: return *value.As<std::string>();
    case Variant::Kind::Vector2:
        return fmt::format("{},{}", RoundToInt(value.As<Vector2>()->x), RoundToInt(value.As<Vector2>()->y));
    default: return "none";
    }
}

void Expect(Puppet& puppet, const Words& words) {
    try {
        puppet.WaitUntil([&] { return ReadProperty(words[0]) == words[1]; }, words.Patience(), "");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("it is {}{}", ReadProperty(words[0]), error.what()));
    }
}

void AwaitScene(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([&] { return Scenes::FindLoaded(words[0]); }, words.Patience(), "it has not loaded");
}

void AwaitLog(Puppet& puppet, const Words& words) {
    puppet.WaitUntil([&] { return puppet.FindLogged(words[0]); }, words.Patience(), "it has not been logged");
}

/// For what must happen once: a second time within the next second fails.
void AwaitLogOnce(Puppet& puppet, const Words& words) {
    AwaitLog(puppet, words);
    puppet.Wait(1);
    if (puppet.FindLogged(words[0]))
        throw std::runtime_error("it has been logged more than once");
}

const std::map<std::string_view, void (*)(Puppet&, const Words&)> Commands{
    {"wait", [](Puppet& puppet, const Words& words) { puppet.Wait(words.Number(0)); }},
    {"see", See},
    {"gone", Gone},
    {"scene", AwaitScene},
    {"logged", AwaitLog},
    {"logged-once", AwaitLogOnce},
    {"expect", Expect},
    {"tap", [](Puppet& puppet, const Words& words) { puppet.Tap(puppet.Aim(words, 0, true)); }},
    {"drag", Drag},
    {"pinch", Pinch},
    {"press", [](Puppet& puppet, const Words& words) { puppet.Press(puppet.Aim(words, 0, true)); }},
    {"move", [](Puppet& puppet, const Words& words) { puppet.MoveTo(puppet.Aim(words, 0, false), DragSeconds); }},
    {"release", [](Puppet& puppet, const Words&) { puppet.Release(); }},
    {"key", PressKey},
    {"type", Type},
    {"wheel", Wheel},
    {"scroll-to", ScrollTo},
    {"monkey", Monkey},
    {"back-to", BackTo},
    {"deal", Deal},
    {"mana", SetMana},
    {"foe", PlayForOpponent},
    {"cheat-spawn", CheatSpawn},
    {"disturb-relay", DisturbRelay},
    {"claim-win", ClaimWin},
    {"call", Call},
    {"request", [](Puppet&, const Words& words) { GameRequest(words[0]).Apply(Callback<>()); }},
    {"pause", [](Puppet& puppet, const Words&) { puppet.TheEngine().SetPaused(true); }},
    {"resume", [](Puppet& puppet, const Words&) { puppet.TheEngine().SetPaused(false); }},
    {"shot", [](Puppet& puppet, const Words& words) { puppet.Screenshot(words[0]); }},
    {"allow-error", [](Puppet& puppet, const Words& words) { puppet.AllowError(words[0]); }},
};

} // namespace

std::string PlayCommand(Puppet& puppet, const Words& words) {
    if (words.Command() == "texts")
        return fmt::format("{}", fmt::join(Sight::VisibleTexts(), " | "));
    if (words.Command() == "print")
        return ReadProperty(words[0]);
    if (words.Command() == "play-random")
        return PlayRandomly(puppet, words);
    if (words.Command() == "play-match")
        return PlayMatch(puppet, words);
    if (words.Command() == "play-learner")
        return PlayAsLearner(puppet, words);
    if (words.Command() == "opponent")
        return DescribeOpponent();
    if (words.Command() == "digests")
        return puppet.Digests().Text();
    if (words.Command() == "shared")
        return ShareSheet::Instance().LastShared();
    const auto command = Commands.find(words.Command());
    if (command == Commands.end())
        throw std::invalid_argument("unknown command");
    command->second(puppet, words);
    return "";
}

} // namespace Stonefray
