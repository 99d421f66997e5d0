/*
 * Builds a small build-phase scene in code and drives it with synthetic touches. Open() lays out
 * the camera, the player's chopper, the enemy preview and the UI root, then raises two game
 * events; the other helpers need the pointers it fills in. A drag is PressButton(), one SlideTo()
 * per stop and Release(), which share _finger, so a slide starts where the last touch ended.
 * FingerFor() turns a wanted weapon position into the screen point for such a slide.
 */
#include "BuildWindowFixture.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/physics/Rigidbody.h"
#include "game/chopper/FieldSetter.h"
#include "game/core/InGameEvents.h"
#include "game/core/TagName.h"
#include "game/flow/GameManager.h"
#include "game/input/InputManager.h"
#include "game/save/SaveDataManager.h"

namespace ui_test {

using engine::Vector2;
using engine::Vector3;

namespace {
const Vector3 PLAYER_AT{4.0f, 7.0f, 0.0f};
// As the build camera frames it: the chopper in the upper half, clear of the buttons.
const Vector3 CAMERA_AT = PLAYER_AT + Vector3(0.0f, -2.5f, -10.0f);
// Run after the finger has arrived, on top of the six moving frames, so one SlideTo() takes 10
// frames.
constexpr int FRAMES_PER_STOP = 4;
}  // namespace

void BuildWindowTest::SetUp() {
    UseShippedContent();
    UiTest::SetUp();
    // Made once per test rather than in Open(), so it outlives a Close() and serves the next level
    // too.
    engine::GameObject::Create("InputManager")->AddComponent<game::InputManager>();
}

void BuildWindowTest::TearDown() {
    // The flag is static and would otherwise carry over into the next test.
    game::GameManager::SetIsTutorialLevel(false);
    UiTest::TearDown();
}

// The tutorial flag and clear count are set before the UI root exists, so whatever reads them
// while it is built sees the level asked for.
void BuildWindowTest::Open(bool tutorial, int clearCount) {
    game::GameManager::SetIsTutorialLevel(tutorial);
    game::SaveDataManager::Instance()->Data().SetClearCount(clearCount);

    engine::GameObject& eye = *engine::GameObject::Create("Main Camera");
    eye.SetTag(std::string(game::TagName::MAIN_CAMERA));
    eye.GetTransform().SetPosition(CAMERA_AT);
    camera = eye.AddComponent<engine::Camera>();
    camera->SetFieldOfView(40.0f);

    player = engine::GameObject::Create("Player");
    player->SetTag(std::string(game::TagName::PLAYER));
    player->GetTransform().SetPosition(PLAYER_AT);
    // Kinematic, so gravity and contacts do not move the player away from PLAYER_AT, which
    // FingerFor() takes as its fixed place.
    player->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject& body = *engine::Instantiate(
        engine::Resources::Database().LoadTemplate("Choppers/Player1"), &player->GetTransform());
    body.GetTransform().SetLocalPosition(Vector3(0.0f));
    chopper = body.GetComponentInChildren<game::Chopper>();
    chopper->SetOwner(game::ChopperOwner::Player);

    engine::GameObject& previewObject = *engine::GameObject::Create("EnemyPreview");
    // Kept inactive until _renderCamera is set, so the preview is never active without its camera.
    previewObject.SetActive(false);
    auto* previewCamera = previewObject.AddComponent<engine::Camera>();
    preview = previewObject.AddComponent<game::EnemyPreview>();
    EXPECT_TRUE(chopper_test::SetReference(*preview, "_renderCamera", previewCamera));
    previewObject.SetActive(true);

    ui = engine::Instantiate(engine::Resources::Database().LoadTemplate("UI/UIManager"));
    manager = ui->GetComponent<game::UIManager>();
    window = ui->GetComponentInChildren<game::BuildPhaseWindow>();
    playing = ui->GetComponentInChildren<game::PlayingWindowHandler>();
    // Raised after the UI root is instantiated, since a subscriber made later would miss them.
    game::InGameEvents::Trigger(game::GameEventType::ChopperGenerated);
    game::InGameEvents::Trigger(game::GameEventType::StageLoaded);
    StepFrames(2);
}

// The member pointers are not cleared, so nothing may use them until the next Open() has filled
// them in again.
void BuildWindowTest::Close() {
    for (engine::GameObject* object : {ui, player, &camera->GetGameObject(), &preview->GetGameObject()})
        engine::Destroy(object);
    StepFrames(1);
}

Vector2 BuildWindowTest::ScreenOf(const Vector3& world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (70, 510) and (470,
// 660) give (270, 585). The result goes to Touch() as it is, without a camera projection.
Vector2 BuildWindowTest::CentreOf(const engine::GameObject& uiElement) const {
    Vector3 corners[4];
    uiElement.GetComponent<engine::RectTransform>()->GetWorldCorners(corners);
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre.x, centre.y};
}

// The window reads the finger at the camera's distance from the player, along the view
// (the camera looks straight down +Z), and puts the weapon in the player's plane.
Vector2 BuildWindowTest::FingerFor(const Vector3& world) const {
    // The offset (0, -2.5, -10) has length 10.31, so the point is projected at z = -10 + 10.31 =
    // 0.31, slightly behind the player's plane.
    const float depth = glm::length(CAMERA_AT - PLAYER_AT);
    const Vector3 read(world.x, world.y - game::BuildPhaseWindow::HOVER_HEIGHT, CAMERA_AT.z + depth);
    return ScreenOf(read);
}

Vector3 BuildWindowTest::Chip(int index) const {
    return chopper->BodyChips().at(static_cast<size_t>(index))->GetTransform().Position();
}

Vector3 BuildWindowTest::AwayFromChopper() const {
    return PLAYER_AT + Vector3(0.0f, 3.0f, 0.0f);
}

// Leaves the finger down, so a Release() must follow. An index past the last button throws from
// at().
void BuildWindowTest::PressButton(int index) {
    const std::vector<game::AttachmentButton*> buttons = window->Buttons();
    _finger = CentreOf(buttons.at(static_cast<size_t>(index))->GetGameObject());
    Touch(engine::TouchAction::Down, _finger.x, _finger.y);
    StepFrames(2);
}

// Moves in small steps, as a finger does, so contacts begin and end along the way.
void BuildWindowTest::SlideTo(const Vector2& screen) {
    // Kept apart because _finger changes in the loop; each step is a sixth of the whole way, so
    // 100 to 160 goes 110, 120 and on to 160.
    const Vector2 from = _finger;
    for (int step = 1; step <= 6; ++step) {
        _finger = from + (screen - from) * (static_cast<float>(step) / 6.0f);
        Touch(engine::TouchAction::Move, _finger.x, _finger.y);
        StepFrames(1);
    }
    StepFrames(FRAMES_PER_STOP);
}

void BuildWindowTest::Release(bool cancel) {
    Touch(cancel ? engine::TouchAction::Cancel : engine::TouchAction::Up, _finger.x, _finger.y);
    StepFrames(2);
}

// With no stops the finger is let go where it pressed, on the button itself.
void BuildWindowTest::DragWeapon(int button, const std::vector<Vector3>& weaponStops, bool cancel) {
    PressButton(button);
    for (const Vector3& stop : weaponStops)
        SlideTo(FingerFor(stop));
    Release(cancel);
}

std::vector<game::AttachmentType> BuildWindowTest::ButtonKinds() const {
    std::vector<game::AttachmentType> kinds;
    for (const game::AttachmentButton* button : window->Buttons())
        kinds.push_back(button->Info().Type());
    return kinds;
}

engine::GameObject& BuildWindowTest::Find(const std::string& path) const {
    engine::Transform* at = window->GetTransform().Find(path);
    EXPECT_NE(at, nullptr) << path;
    return at->GetGameObject();
}

}  // namespace ui_test
