#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Submit2D(const DrawList2D& list, int sortOrder) {
    if (list.Empty()) return;
    _lists.push_back({sortOrder, list});
}

int Renderer::AddFrameProvider(FrameProvider provider) {
    const int id = _nextProviderId++;
    _providers[id] = std::move(provider);
    return id;
}

void Renderer::RemoveFrameProvider(int id) {
    _providers.erase(id);
}

void Renderer::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    _lines.push_back({from, to, color});
}

void Renderer::CollectFrame() {
    // A provider may add or remove providers while it runs; walk a copy.
    const std::map<int, FrameProvider> providers = _providers;
    for (const auto& [id, provider] : providers) {
        if (_providers.contains(id)) provider(*this);
    }
    std::stable_sort(_lists.begin(), _lists.end(),
                     [](const Submitted2D& a, const Submitted2D& b) { return a.sortOrder < b.sortOrder; });
}

void Renderer::OnRender() {
    CollectFrame();
    _lists.clear();
    _lines.clear();
}

}  // namespace engine
