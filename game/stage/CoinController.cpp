/*
 * Runs a coin from its idle spin to its removal. Start begins an endless turn, and the first
 * contact on the player layer raises CoinPicked and starts PickUp. That coroutine swaps the spin
 * for a faster one, waits out the rise, leaves the effect and destroys the coin.
 */
#include "game/stage/CoinController.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/InGameEvents.h"
#include "game/core/LayerNo.h"

namespace game {

namespace {

engine::Tween& Spin(engine::GameObject& mesh, float seconds) {
    // A relative full turn at linear speed ends where it began, so restarting it endlessly shows
    // no jump.
    return engine::Tweens::LocalRotate(mesh.GetTransform(), {0.0f, 360.0f, 0.0f}, seconds,
                                       engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace

void CoinController::Start() {
    if (_coinMesh) _rotateTween = Spin(*_coinMesh, IDLE_TURN_SECONDS);
}

void CoinController::OnTriggerEnter(engine::Collider& other) {
    if (_picked || other.GetGameObject().Layer() != LayerNo::PLAYER) return;
    // Set before the event and the coroutine, so a further contact can't count the coin twice.
    _picked = true;
    InGameEvents::Trigger(GameEventType::CoinPicked);
    StartCoroutine(PickUp());
}

engine::Routine CoinController::PickUp() {
    if (Collider) Collider->SetEnabled(false);
    // The idle spin ends first, or two tweens would drive the same rotation.
    _rotateTween.Kill();
    engine::TweenHandle fastSpin;
    if (_coinMesh) {
        fastSpin = Spin(*_coinMesh, PICKED_TURN_SECONDS);
        engine::Transform& mesh = _coinMesh->GetTransform();
        engine::Tweens::MoveY(mesh, mesh.Position().y + PICKED_RISE, PICKED_SECONDS)
            .SetEase(engine::Ease::OutCirc);
    }
    // Matches the length of the rise; at 0.2 seconds a turn the mesh spins one and a half times
    // meanwhile.
    co_await engine::Wait(PICKED_SECONDS);
    // This tween loops forever and has to be stopped by hand before its target is destroyed.
    fastSpin.Kill();
    if (_pickedEffect && _coinMesh) {
        // Placed under the coin's parent, because a child of the coin would be destroyed with it.
        engine::GameObject* effect = engine::Instantiate(*_pickedEffect, GetTransform().Parent());
        effect->GetTransform().SetPosition(_coinMesh->GetTransform().Position());
        effect->GetTransform().SetLocalScale(engine::Vector3(1.0f));
        if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace game
