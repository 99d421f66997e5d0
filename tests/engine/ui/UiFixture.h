#pragma once
// A screen of 1080 × 1920 pixels with one overlay canvas at reference size, and helpers
// that build UI elements on it.

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"

namespace ui_testing {

class UiTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::Screen::ClearSafeArea();
        _canvas = MakeCanvas("Canvas", 0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::SetSize(540, 1170);
        engine::Screen::ClearSafeArea();
    }

    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::CanvasScaler>();
        engine::Canvas* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        canvas->UpdateScreenRect();
        return canvas;
    }

    // A rectangle of `size` centred at `position` (anchored at the parent's centre).
    engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent,
                                    engine::Vector2 position = {0, 0}, engine::Vector2 size = {100, 100}) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetParent(&(parent != nullptr ? parent : _canvas)->GetTransform(), false);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }

    template <class T = engine::Image>
    T* MakeGraphic(const std::string& name, engine::Component* parent, engine::Vector2 position = {0, 0},
                   engine::Vector2 size = {100, 100}) {
        return MakeRect(name, parent, position, size)->GetGameObject().template AddComponent<T>();
    }

    engine::EventSystem& Events() { return engine::EventSystem::Current(); }
    // The screen point of a canvas position (the canvas is at scale 1 with its centre at
    // the screen's centre).
    static engine::Vector2 Screen(engine::Vector2 canvasPoint) {
        return canvasPoint + engine::Vector2(540, 960);
    }
    void Tap(engine::Vector2 canvasPoint) {
        Events().PointerDown(Screen(canvasPoint));
        Events().PointerUp(Screen(canvasPoint));
    }

    engine::Canvas* _canvas = nullptr;
};

}  // namespace ui_testing
