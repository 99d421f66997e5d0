#pragma once
// The renderer: an engine system that draws every enabled camera in OnRender
// (render-texture cameras first, then the screen's by depth), then the 2D draw lists the
// UI submitted, then writes a requested screenshot and presents the frame.
//
// Within a camera: the clear colour, opaque meshes grouped by material state and mesh into
// instanced draws, the sky where they left the far plane, outlines, then transparent things (render queue
// 3000 and up, lines, trails, particles with blending) sorted back to front, then debug lines.
//
// The quality level (QualitySettings) sets the screen cameras' render scale and
// multisampling: below full quality they draw into an offscreen buffer that is stretched
// onto the screen before the 2D lists, which always draw at the screen's size.
//
// 2D drawing: canvases either submit lists directly (Submit2D, before the render step of
// the frame) or register a frame provider, which the renderer calls at the start of its
// render step (providers may also add this frame's debug lines). Lists draw by ascending sort
// order, in submission order within one order, and are dropped after the frame.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Window.h"

namespace engine {

class Camera;
class GpuCache;
class GlProgram;
class Texture;
class RenderTexture;
class SurfacePrograms;
struct FrameScene;
struct DynamicGeometry;
struct CameraView;
class CameraDrawList;
class Mesh;
struct MeshInstance;
struct SurfaceState;
enum class SurfaceVertices;
class SceneBuffer;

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

    explicit Renderer(const WindowOptions& options);  // throws RenderError when GL cannot start
    ~Renderer() override;

    void OnRender() override;

    Window& GetWindow() { return *_window; }

    void Submit2D(const DrawList2D& list, int sortOrder = 0);
    int AddFrameProvider(FrameProvider provider);  // returns an id for RemoveFrameProvider
    void RemoveFrameProvider(int id);

    // A world-space line drawn by the screen cameras this frame only (debug views).
    void DrawLine(const Vector3& from, const Vector3& to, const Color& color);

    // Screenshots: a request is written as PNG at the end of this frame's render step.
    void RequestScreenshot(std::string path);
    const std::vector<std::string>& FailedScreenshots() const {
        return _failedScreenshots;
    }                                              // requested, not written
    bool SaveScreenshot(const std::string& path);  // the frame drawn last; false when it cannot be written
    std::unique_ptr<Texture> ReadScreenPixels();   // the frame drawn last
    std::unique_ptr<Texture> ReadPixels(const RenderTexture& texture);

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

    void CollectProviders();
    // One camera's pass: its target cleared, opaque items, the sky, outlines, transparent
    // items, debug lines.
    void RenderCamera(const Camera& camera, const FrameScene& scene);
    bool BeginCamera(const Camera& camera);  // binds and clears its target; true when it draws the sky
    GlProgram& UseSurface(const CameraView& view, SurfaceVertices vertices, const SurfaceState& state);
    void DrawItems(const CameraView& view, CameraDrawList& list, size_t begin, size_t end);
    void DrawInstances(const Mesh& mesh, const std::vector<MeshInstance>& instances);
    void DrawOutlines(const CameraView& view, const FrameScene& scene);
    void DrawSky(const Camera& camera);
    void DrawDynamic(const DynamicGeometry& geometry, unsigned primitive);
    void DrawDebugLines(const Camera& camera);
    void Draw2D();
    void WaitForLastHeadlessFrame();
    void EndHeadlessFrame();

    std::unique_ptr<Window> _window;
    std::unique_ptr<GpuCache> _cache;
    std::unique_ptr<SurfacePrograms> _surfaces;
    std::unique_ptr<SceneBuffer> _sceneBuffer;  // the screen cameras' target below full quality
    bool _drawsToSceneBuffer = false;           // this frame
    std::unique_ptr<GlProgram> _outlineProgram;
    std::unique_ptr<GlProgram> _skyProgram;
    std::unique_ptr<GlProgram> _uiProgram;
    std::unique_ptr<Texture> _particleTexture;
    unsigned _emptyVao = 0;
    unsigned _dynamicVao = 0;
    unsigned _dynamicVertices = 0;
    unsigned _dynamicIndices = 0;
    unsigned _uiVao = 0;
    unsigned _uiVertices = 0;
    unsigned _uiIndices = 0;
    void* _frameFence = nullptr;  // headless: the last frame still being drawn

    std::vector<Submitted2D> _lists;
    std::map<int, FrameProvider> _providers;
    int _nextProviderId = 1;
    std::vector<DebugLine> _lines;
    std::vector<std::string> _screenshotRequests;
    std::vector<std::string> _failedScreenshots;
    RenderStats _stats;
};

}  // namespace engine
