#pragma once
// The renderer: an engine system that draws every enabled camera in OnRender
// (render-texture cameras first, then the screen's by depth), then the 2D draw lists the
// UI submitted, then takes a requested screenshot and presents the frame.
//
// 2D drawing: canvases either submit lists directly (Submit2D, before the render step of
// the frame) or register a frame provider, which the renderer calls inside its render
// step, after the 3D cameras and before drawing the 2D lists. Lists draw by ascending sort
// order, in submission order within one order, and are dropped after the frame.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/DrawList2D.h"

namespace engine {

// The GL context could not be made or a GL resource failed; the message says why.
class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;  // 3D and 2D together
    int triangles = 0;
};

class Renderer final : public IEngineSystem {
public:
    using FrameProvider = std::function<void(Renderer& renderer)>;

    Renderer();
    ~Renderer() override;

    void OnRender() override;

    void Submit2D(const DrawList2D& list, int sortOrder = 0);
    int AddFrameProvider(FrameProvider provider);  // returns an id for RemoveFrameProvider
    void RemoveFrameProvider(int id);

    // A world-space line drawn by the screen cameras this frame only (debug views).
    void DrawLine(const Vector3& from, const Vector3& to, const Color& color);

    const RenderStats& LastFrameStats() const { return _stats; }

private:
    struct Submitted2D {
        int sortOrder = 0;
        DrawList2D list;
    };
    struct DebugLine {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    void CollectFrame();

    std::vector<Submitted2D> _lists;
    std::map<int, FrameProvider> _providers;
    int _nextProviderId = 1;
    std::vector<DebugLine> _lines;
    RenderStats _stats;
};

}  // namespace engine
