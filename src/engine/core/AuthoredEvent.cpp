/*
 * Turns calls written in content into bound targets and handlers, and makes them when the event is
 * raised. ReadContent flattens the lists and ReadCall resolves each entry, so a misspelt handler
 * fails at loading, not when the event is raised. CopyFrom points a clone's calls at the clone's
 * own objects.
 */
#include "engine/core/AuthoredEvent.h"

#include "engine/core/Cloner.h"
#include "engine/core/ContentLoader.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Stonefray {

void AuthoredEvent::operator()(const Variant& value) const {
    // Each call is guarded separately, so that one failing does not keep the others or the
    // listeners from running. A call whose target is gone is skipped.
    for (const Call& call : m_Calls)
        if (call.target)
            Guarded([&] { call.handler->call(*call.target, call.constant ? *call.constant : value); });
    Guarded([&] { Listeners(value); });
}

bool AuthoredEvent::Calls(std::string_view handler) const {
    return std::ranges::any_of(m_Calls, [&](const Call& call) { return call.handler->name == handler; });
}

void AuthoredEvent::ReadContent(const ContentNode& node, ContentLoader& loader) {
    m_Calls.clear();
    // Lists may nest, so that a template can put a parameter's calls among its own.
    const auto read = [&](const auto& self, const ContentNode& item) -> void {
        if (item.IsScalar())
            return m_Calls.push_back(ReadCall(item, loader));
        for (const ContentNode& inner : item.Items())
            self(self, inner);
    };
    read(read, node);
}

AuthoredEvent::Call AuthoredEvent::ReadCall(const ContentNode& node, ContentLoader& loader) {
    constexpr size_t None = std::string_view::npos;
    const std::string_view text = node.Text();
    const size_t open = text.find('(');
    // The dot is looked for only ahead of the bracket, so one inside a value, as in
    // Type.Handler(0.5), is not taken for the separator.
    const std::string_view head = text.substr(0, open);
    const size_t dot = head.rfind('.');
    const size_t hash = head.find('#');
    if (dot == None || (hash != None && hash > dot) || (open != None && !text.ends_with(')')))
        node.Fail("expected Type.Handler, Type.Handler(value) or Object#Type.Handler");

    const std::string_view path = hash == None ? "" : head.substr(0, hash);
    const size_t typeStart = hash == None ? 0 : hash + 1;
    Object& target = loader.FindComponent(path, head.substr(typeStart, dot - typeStart), node);
    Call call{&target, target.TypeDescription().FindHandler(head.substr(dot + 1))};
    if (!call.handler)
        node.Fail(fmt::format("{} has no handler '{}'", target.TypeDescription().Name(), head.substr(dot + 1)));

    // Empty brackets count as no constant, so the event's own value is passed on. For
    // Lid#Animator.SetTrigger(open), `open` is 23 and the size 29, which leaves 4 characters for
    // the value.
    if (open != None && open + 2 < text.size()) {
        if (!call.handler->parameter)
            node.Fail(fmt::format("{} takes no value", call.handler->name));
        const ContentNode constant = node.WithText(std::string(text.substr(open + 1, text.size() - open - 2)));
        call.constant = call.handler->parameter->parse(constant, loader);
    }
    return call;
}

void AuthoredEvent::CopyFrom(const AuthoredEvent& original, Cloner& cloner) {
    // Listeners are not copied: code that subscribed to the original hears nothing from the clone.
    // A constant that refers to an object needs remapping just as a target does.
    m_Calls = original.m_Calls;
    for (Call& call : m_Calls) {
        call.target = cloner.Remap(call.target);
        if (const Ref<Object> object = call.constant ? call.constant->AsObject() : nullptr)
            call.constant = Variant(cloner.Remap(object));
    }
}

} // namespace Stonefray
