/*
 * Tells the tally which weapon an area counts for and whether it has already hurt a given object.
 */
#include "game/chopper/DamageArea.h"

#include <algorithm>

namespace game {

std::string DamageArea::WeaponName() const {
    if (!_weaponName.empty()) return _weaponName;
    const engine::Transform* top = &GetTransform();
    // Climbs to the root, however deep the area sits.
    while (top->Parent() != nullptr)
        top = top->Parent();
    return top->GetGameObject().Name();
}

bool DamageArea::HasHurt(const engine::GameObject& target) const {
    return std::any_of(_hurt.begin(), _hurt.end(),
                       [&](const engine::Handle<const engine::GameObject>& hurt) { return hurt == &target; });
}

}  // namespace game
