#pragma once
// The shipped window templates over a player chopper, driven by touches as a player's
// finger would: a camera looking straight at the chopper, the UI root with both windows,
// and the events that open the build phase.

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "game/characters/EnemyPreview.h"
#include "game/chopper/Chopper.h"
#include "game/ui/BuildPhaseWindow.h"
#include "game/ui/PlayingWindowHandler.h"
#include "game/ui/UIManager.h"

namespace ui_test {

class BuildWindowTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Lays out the scene and opens the build phase of a tutorial or an ordinary level.
    void Open(bool tutorial, int clearCount = 0);
    void Close();  // takes it all down again, for a test that opens another level

    engine::Vector2 ScreenOf(const engine::Vector3& world) const;
    engine::Vector2 CentreOf(const engine::GameObject& uiElement) const;
    // Where the finger must be for the dragged weapon (which hovers above it) to be at `world`.
    engine::Vector2 FingerFor(const engine::Vector3& world) const;
    engine::Vector3 Chip(int index) const;  // a block's world position
    engine::Vector3 AwayFromChopper() const;

    // Presses a weapon button, then slides the finger through `stops`, a few frames each.
    void PressButton(int index);
    void SlideTo(const engine::Vector2& screen);
    void Release(bool cancel = false);
    void DragWeapon(int button, const std::vector<engine::Vector3>& weaponStops, bool cancel = false);

    std::vector<game::AttachmentType> ButtonKinds() const;
    bool Shown(const engine::GameObject& object) const { return object.ActiveInHierarchy(); }
    engine::GameObject& Find(const std::string& path) const;  // below the build window

    engine::Camera* camera = nullptr;
    engine::GameObject* player = nullptr;
    game::Chopper* chopper = nullptr;
    engine::GameObject* ui = nullptr;
    game::UIManager* manager = nullptr;
    game::BuildPhaseWindow* window = nullptr;
    game::PlayingWindowHandler* playing = nullptr;
    game::EnemyPreview* preview = nullptr;  // the scene's, outside the window's template

private:
    engine::Vector2 _finger{0.0f};
};

}  // namespace ui_test
