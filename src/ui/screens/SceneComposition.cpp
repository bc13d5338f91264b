/*
 * Builds the front end from scenes loaded beside each other. ScenePreloader leaves a scene loaded
 * with its marked roots inactive, while MenuSubScene moves the marked roots under itself or to the
 * top level and unloads the scene with what remains. Both destroy the roots that carry
 * EditModeTag.
 */
#include "ui/screens/SceneComposition.h"

#include "engine/core/Content.h"
#include "engine/core/Lint.h"
#include "engine/core/Text.h"
#include "engine/ui/RectTransform.h"

namespace Stonefray {
namespace {

/// What a sub-scene needs only when it is opened on its own.
constexpr std::string_view EditModeTag = "EditModeServices";

// Menus/Shop gives Shop. Without a slash rfind returns npos, which wraps to 0 when 1 is added, so
// the whole path is returned.
std::string_view SceneNameOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

void RequireScene(Lint& lint, const Object& where, std::string_view scene) {
    for (const std::string& path : Content::List(Scenes::Folder, ".yaml"))
        if (Text::EqualsIgnoreCase(path, scene) || Text::EqualsIgnoreCase(SceneNameOf(path), scene))
            return;
    lint.Error(where, fmt::format("there is no scene '{}'", scene));
}

void HideRoots(const Scene* scene) {
    for (GameObject* root : scene ? scene->Roots() : std::vector<GameObject*>()) {
        if (root->Tag() == EditModeTag)
            Destroy(root);
        else if (root->GetComponent<SceneRoot>())
            root->SetActive(false);
    }
}

} // namespace

void SceneRoot::Dock() {
    if (auto* rect = GetComponent<RectTransform>(); rect && m_DockRectTransformOnEnable) {
        Owner().SetLocalScale(Vector3(1));
        rect->FillParent();
    }
}

void ScenePreloader::Awake() {
    for (const std::string& path : m_Scenes) {
        Log::Info("Preloading Scene {}...", path);
        Scenes::LoadAsync(path, LoadMode::Additive)->OnCompleted.Add(this, [path] {
            HideRoots(Scenes::FindLoaded(SceneNameOf(path)));
        });
    }
}

void ScenePreloader::Validate(Lint& lint) const {
    for (const std::string& path : m_Scenes)
        RequireScene(lint, *this, path);
}

void MenuSubScene::Awake() {
    // Added before the load, so that a scene that finishes loading within the call is still heard.
    Scenes::OnLoaded.Add(this, &MenuSubScene::OnSceneLoaded);
    Scenes::Load(m_Scene, LoadMode::Additive);
}

// OnLoaded is not tied to one scene, so others are turned away by name, without regard to case.
void MenuSubScene::OnSceneLoaded(Scene& scene) {
    if (!Text::EqualsIgnoreCase(SceneNameOf(m_Scene), scene.Name()))
        return;
    for (GameObject* root : scene.Roots()) {
        if (root->Tag() == EditModeTag)
            Destroy(root);
        else if (const auto* marker = root->GetComponent<SceneRoot>())
            Adopt(*marker, scene);
    }
    // Comes after the adoption, since roots still in the scene go with it.
    Scenes::UnloadAsync(scene);
}

void MenuSubScene::Adopt(const SceneRoot& marker, const Scene& scene) {
    GameObject& root = marker.Owner();
    // By way of this object even if it is to be a root, so that it changes scenes.
    root.SetParent(&Owner());
    if (marker.m_MoveToRoot)
        root.SetParent(nullptr);
    else
        root.SetName(scene.Name());
    root.SetLocalPosition({Vector2(root.LocalPosition()), 0});
    // Comes last, so that OnEnable and its docking find the new parent.
    root.SetActive(!marker.m_StartDisabled);
}

void MenuSubScene::Validate(Lint& lint) const {
    RequireScene(lint, *this, m_Scene);
}

void SwitchToScene::Update() {
    Scenes::Load(m_LoadScene);
    // Keeps a further frame from asking for the load again.
    SetEnabled(false);
}

void SwitchToScene::Validate(Lint& lint) const {
    RequireScene(lint, *this, m_LoadScene);
}

} // namespace Stonefray
