#include "dev/drive/Sight.h"

#include "dev/drive/Battle.h"
#include "engine/core/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Visibility.h"
#include "frontend/cards/CardVisuals.h"

#include <algorithm>
#include <cstdio>
#include <fnmatch.h>

namespace Stonefray::Sight {
namespace {

std::string TextOf(const Label& label) {
    std::string text = label.PlainText();
    std::ranges::replace(text, '\n', ' ');
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::optional<Vector2> PlaceOf(GameObject& object) {
    if (object.GetComponent<RectTransform>()) {
        const std::optional<Rect> visible = VisibleScreenRect(object);
        return visible ? std::optional(visible->Centre()) : std::nullopt;
    }
    const Camera* camera = Camera::Main();
    return camera ? Vector2(camera->WorldToScreenPoint(object.Position())) : Vector2{};
}

/// Whether a press lands on the object or on the control that it is a part of.
bool PressReaches(GameObject& object, Vector2 place) {
    if (!object.GetComponent<RectTransform>())
        return true;
    const std::vector<GameObject*> hits = EventSystem::Raycast(place);
    if (hits.empty() || !EventSystem::Current().Enabled())
        return false;
    const auto* control = hits.front()->GetComponentInParent<Selectable>();
    if (control && control->Interactable() && !control->IsInteractable())
        return false; // Its screen is still animating.
    const GameObject* taker = control ? &control->Owner() : hits.front();
    return taker->IsChildOf(&object) || object.IsChildOf(taker) || taker->Parent() == object.Parent();
}

/// `card:1003`: the pictures of that card, wherever they are shown.
std::optional<int> CardOf(const std::string& target) {
    int id = 0;
    char rest = 0;
    return std::sscanf(target.c_str(), "card:%d%c", &id, &rest) == 1 ? std::optional(id) : std::nullopt;
}

std::vector<GameObject*> Candidates(const std::string& target, bool isText) {
    if (const std::optional<int> card = isText ? std::nullopt : CardOf(target)) {
        std::vector<GameObject*> found;
        for (const CardVisuals* visuals : Scenes::FindAll<CardVisuals>())
            if (visuals->CardId() == *card)
                found.push_back(&visuals->Owner());
        return found;
    }
    if (!isText)
        return Scenes::FindObjects([&](const GameObject& object) { return IsNamed(object, target); });
    std::vector<GameObject*> found;
    for (const Label* label : Scenes::FindAll<Label>())
        if (fnmatch(target.c_str(), TextOf(*label).c_str(), FNM_NOESCAPE) == 0)
            found.push_back(&label->Owner());
    return found;
}

} // namespace

bool IsNamed(const GameObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (fnmatch(std::string(path.substr(slash + 1)).c_str(), object.Name().c_str(), FNM_NOESCAPE) != 0)
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (const GameObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent())
        if (IsNamed(*ancestor, path.substr(0, slash)))
            return true;
    return false;
}

namespace {

std::optional<Vector2> LocateAmong(const std::string& target, bool isText, bool pressable, bool controlsOnly) {
    if (Vector2 point; !isText && std::sscanf(target.c_str(), "@%f,%f", &point.x, &point.y) == 2) {
        const Vector2 share = point / Vector2(Screen::DefaultSize);
        return Vector2{share.x, 1 - share.y} * Vector2(Screen::Size());
    }
    if (int lane = 0, row = 0; !isText && std::sscanf(target.c_str(), "cell:%d,%d", &lane, &row) == 2)
        return LocateCell(lane, row);

    const size_t bracket = !isText && target.ends_with(']') ? target.rfind('[') : std::string::npos;
    const bool indexed = bracket != std::string::npos;
    int toSkip = indexed ? std::stoi(target.substr(bracket + 1)) : 0;
    for (GameObject* object : Candidates(target.substr(0, bracket), isText)) {
        if (controlsOnly && !object->GetComponent<RectTransform>())
            continue;
        const std::optional<Vector2> place = PlaceOf(*object);
        if (!place || toSkip-- > 0)
            continue;
        if (!pressable || PressReaches(*object, *place))
            return place;
        if (indexed)
            break;
    }
    return std::nullopt;
}

} // namespace

std::optional<Vector2> Locate(const std::string& target, bool isText, bool pressable) {
    return LocateAmong(target, isText, pressable, false);
}

std::optional<Vector2> LocateControl(const std::string& target, bool isText) {
    return LocateAmong(target, isText, true, true);
}

GameObject* Find(const std::string& target, bool isText) {
    for (GameObject* object : Candidates(target, isText))
        if (object->IsActive())
            return object;
    return nullptr;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Label* label : Scenes::FindAll<Label>())
        if (std::string text = TextOf(*label); !text.empty() && PlaceOf(label->Owner()))
            texts.push_back(std::move(text));
    return texts;
}

} // namespace Stonefray::Sight
