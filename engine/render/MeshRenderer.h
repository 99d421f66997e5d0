#pragma once
// Draws a mesh (a generated primitive, or one set from code) with one material per
// submesh slot; the primitives have one slot. Materials are shared (the authored ones,
// changed for every renderer using them) until Material() or Materials() is called, which
// gives this renderer its own copies from then on.

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer final : public Component {
public:
    CHOPPER_COMPONENT(MeshRenderer)
    bool IsBehaviour() const override { return false; }
    void VisitFields(FieldVisitor& v) override {
        Field(v, "_primitive", _primitive);
        Field(v, "_materials", _materials);
    }

    PrimitiveType Primitive() const { return _primitive; }
    void SetPrimitive(PrimitiveType primitive);
    const Mesh& GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> mesh);  // null goes back to the primitive

    engine::Material* SharedMaterial() const;  // slot 0, or null
    void SetSharedMaterial(engine::Material* material);
    std::vector<engine::Material*> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<engine::Material*>& materials);
    engine::Material* Material();                // slot 0 as this renderer's own copy; null when empty
    std::vector<engine::Material*> Materials();  // every slot as this renderer's own copy

private:
    engine::Material* OwnCopy(size_t slot);

    PrimitiveType _primitive = PrimitiveType::Box;
    std::vector<Handle<engine::Material>> _materials;
    std::shared_ptr<const Mesh> _mesh;                          // from code; null uses the primitive
    std::vector<std::unique_ptr<engine::Material>> _ownCopies;  // what Material() handed out
};

}  // namespace engine
