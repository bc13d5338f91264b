#pragma once

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Stonefray {

/// An engine with one canvas, and a finger to use on it. At the default window size a canvas unit is a pixel.
class UITest : public EngineTest {
public:
    /// Puts the children that the YAML describes on a new canvas, and lays them out.
    GameObject& Show(std::string_view yaml) {
        m_Root = &Spawn("Canvas: {}\n" + std::string(yaml));
        Step();
        return *m_Root;
    }

    template <class T = RectTransform>
    T& At(std::string_view path) {
        return *Ref<T>(Ref<GameObject>(m_Root->Find(path))->GetComponent<T>());
    }
    Vector2 CentreOf(std::string_view path) { return At(path).ScreenRect().Centre(); }

    void Press(Vector2 pixel) {
        Input::Feed::Press(m_Finger = pixel);
        Step();
    }
    void MoveBy(Vector2 distance, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::Feed::Move(m_Finger += distance / static_cast<float>(frames));
            Step();
        }
    }
    void Release() {
        Input::Feed::Release(m_Finger);
        Step();
    }
    void Tap(Vector2 pixel) {
        Press(pixel);
        Release();
    }
    void Type(std::string text) {
        Input::Feed::Type(std::move(text));
        Step();
    }
    void Hit(Key key) {
        Input::Feed::KeyDown(key);
        Input::Feed::KeyUp(key);
        Step(2);
    }

private:
    Ref<GameObject> m_Root;
    Vector2 m_Finger;
};

inline void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << fmt::format("({}, {}) {} x {}", rect.x, rect.y, rect.width, rect.height);
}

} // namespace Stonefray
