/*
 * Chooses the mesh to draw and manages the material slots, whose handles point either at shared
 * materials or at copies held in _ownCopies. The shared getters and setters use the slots as they
 * stand. Material() and Materials() pass them through OwnCopy first, which swaps the handle, so
 * the shared getters return the copy afterwards too.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

void MeshRenderer::SetPrimitive(PrimitiveType primitive) {
    _primitive = primitive;
    // GetMesh prefers a mesh set from code, so it has to go before the primitive can show.
    _mesh.reset();
}

const Mesh& MeshRenderer::GetMesh() const {
    return _mesh != nullptr ? *_mesh : *Mesh::Primitive(_primitive);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
}

engine::Material* MeshRenderer::SharedMaterial() const {
    return _materials.empty() ? nullptr : _materials.front().Get();
}

void MeshRenderer::SetSharedMaterial(engine::Material* material) {
    if (_materials.empty()) _materials.resize(1);
    _materials.front().Reset(material);
}

std::vector<engine::Material*> MeshRenderer::SharedMaterials() const {
    std::vector<engine::Material*> materials;
    for (const Handle<engine::Material>& material : _materials)
        materials.push_back(material.Get());
    return materials;
}

void MeshRenderer::SetSharedMaterials(const std::vector<engine::Material*>& materials) {
    _materials.assign(materials.begin(), materials.end());
}

engine::Material* MeshRenderer::OwnCopy(size_t slot) {
    engine::Material* current = _materials[slot].Get();
    if (current == nullptr) return nullptr;
    const bool alreadyOwn = std::any_of(_ownCopies.begin(), _ownCopies.end(),
                                        [&](const auto& copy) { return copy.get() == current; });
    // A slot that already points at one of this renderer's copies is returned as it is, so
    // repeated calls give the same material.
    if (alreadyOwn) return current;
    _ownCopies.push_back(std::make_unique<engine::Material>(*current));
    _materials[slot].Reset(_ownCopies.back().get());
    return _ownCopies.back().get();
}

engine::Material* MeshRenderer::Material() {
    return _materials.empty() ? nullptr : OwnCopy(0);
}

std::vector<engine::Material*> MeshRenderer::Materials() {
    std::vector<engine::Material*> materials;
    for (size_t slot = 0; slot < _materials.size(); ++slot)
        materials.push_back(OwnCopy(slot));
    return materials;
}

}  // namespace engine
