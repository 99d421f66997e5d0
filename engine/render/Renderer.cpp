/*
 * Turns a frame's submissions and the scene's cameras into GL calls. Submit2D, DrawLine and
 * RequestScreenshot only queue; OnRender runs the frame providers, which may queue more, gathers
 * the scene once, draws it for each camera, then draws the 2D lists and empties the queues. GL
 * state carries over from one draw to the next, so BeginCamera and Draw2D first set up what their
 * draws rely on. The buffers for dynamic and 2D geometry are refilled for each draw or list, and
 * _stats counts what was drawn since OnRender began.
 */
#include "engine/render/Renderer.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDrawList.h"
#include "engine/render/DriverAllocations.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/FrameScene.h"
#include "engine/render/GlFunctions.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Material.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneBuffer.h"
#include "engine/render/Shaders.h"
#include "engine/render/SurfacePrograms.h"
#include "engine/render/SurfaceState.h"
#include "engine/services/QualitySettings.h"

namespace engine {

namespace {

// Blending, depth writes and culling are set on each call, since the previous draw's settings
// would otherwise remain. A cull of 0 draws both faces, 1 drops the front ones and other values
// drop the back ones. Depth testing is left as BeginCamera set it.
void ApplyState(const SurfaceState& state) {
    if (state.Blends()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GlBlendFactor(state.srcBlend), GlBlendFactor(state.dstBlend), GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(state.zWrite ? GL_TRUE : GL_FALSE);
    if (state.cull == 0) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(state.cull == 1 ? GL_FRONT : GL_BACK);
    }
}

// A soft round dot, the look of particles without a material texture.
std::unique_ptr<Texture> MakeParticleTexture() {
    constexpr int SIZE = 32;
    auto texture = std::make_unique<Texture>(SIZE, SIZE, Color(1.0f, 1.0f, 1.0f, 0.0f));
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const Vector2 p((static_cast<float>(x) + 0.5f) / SIZE * 2.0f - 1.0f,
                            (static_cast<float>(y) + 0.5f) / SIZE * 2.0f - 1.0f);
            // Opaque out to two thirds of the radius, then a linear fade to nothing at the edge: a
            // length of 0.8 gives 0.2 * 3 = 0.6. Corners, beyond length 1, go negative and clamp
            // to 0.
            const float alpha = Clamp01((1.0f - glm::length(p)) * 3.0f);
            texture->SetPixel(x, y, Color(1.0f, 1.0f, 1.0f, alpha));
        }
    }
    return texture;
}

// Leaves the new vertex array and both buffers bound, because the Attribute calls that follow
// record into whatever is bound. The index buffer binding is kept by the vertex array itself; the
// GL_ARRAY_BUFFER binding is not, only the buffer each attribute was pointed at.
void MakeVertexArray(unsigned& vao, unsigned& vertices, unsigned& indices) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Attribute(GLuint location, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
}

}  // namespace

// The window comes first, in the initialiser list, because the GL calls in the body need its
// context. Attribute locations 0 to 2 are position, uv and colour in both layouts and must match
// the inputs of the shaders drawn with them.
Renderer::Renderer(const WindowOptions& options) : _window(std::make_unique<Window>(options)) {
    const DriverAllocations driver;
    _cache = std::make_unique<GpuCache>();
    _surfaces = std::make_unique<SurfacePrograms>();
    _sceneBuffer = std::make_unique<SceneBuffer>();
    _outlineProgram =
        std::make_unique<GlProgram>("OutlineHighlight", shaders::OUTLINE_VERTEX, shaders::SOLID_FRAGMENT);
    _skyProgram = std::make_unique<GlProgram>("Skybox/Gradient", shaders::SKY_VERTEX, shaders::SKY_FRAGMENT);
    _uiProgram = std::make_unique<GlProgram>("UI", shaders::UI_VERTEX, shaders::UI_FRAGMENT);
    _particleTexture = MakeParticleTexture();
    // The sky draws without vertex data, but a core profile context still needs some vertex array
    // bound to draw.
    glGenVertexArrays(1, &_emptyVao);

    MakeVertexArray(_dynamicVao, _dynamicVertices, _dynamicIndices);
    Attribute(0, 3, sizeof(DynamicVertex), offsetof(DynamicVertex, position));
    Attribute(1, 2, sizeof(DynamicVertex), offsetof(DynamicVertex, uv));
    Attribute(2, 4, sizeof(DynamicVertex), offsetof(DynamicVertex, color));
    MakeVertexArray(_uiVao, _uiVertices, _uiIndices);
    Attribute(0, 2, sizeof(Vertex2D), offsetof(Vertex2D, position));
    Attribute(1, 2, sizeof(Vertex2D), offsetof(Vertex2D, uv));
    Attribute(2, 4, sizeof(Vertex2D), offsetof(Vertex2D, color));
    glBindVertexArray(0);
    // Meshes wind so that edge cross products point outwards; in the left-handed view that
    // is clockwise on screen.
    glFrontFace(GL_CW);
    if (glGetError() != GL_NO_ERROR) throw RenderError("the GL context rejected the renderer's set-up");
}

// GL objects can only be deleted while their context lives. _window is the first member declared,
// so it is destroyed last, after this body has released the rest.
Renderer::~Renderer() {
    const DriverAllocations driver;
    if (_frameFence != nullptr) glDeleteSync(static_cast<GLsync>(_frameFence));
    const GLuint arrays[] = {_emptyVao, _dynamicVao, _uiVao};
    glDeleteVertexArrays(3, arrays);
    const GLuint buffers[] = {_dynamicVertices, _dynamicIndices, _uiVertices, _uiIndices};
    glDeleteBuffers(4, buffers);
    _particleTexture.reset();
    _surfaces.reset();
    _sceneBuffer.reset();
    _outlineProgram.reset();
    _skyProgram.reset();
    _uiProgram.reset();
    _cache.reset();
}

// --- Submissions -------------------------------------------------------------------

void Renderer::Submit2D(const DrawList2D& list, int sortOrder) {
    if (list.Empty()) return;
    _lists.push_back({sortOrder, list});
}

// Ids count up from 1 and are not reused, and the map walks them in ascending order, so providers
// run in the order they were added.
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

void Renderer::RequestScreenshot(std::string path) {
    _screenshotRequests.push_back(std::move(path));
}

void Renderer::CollectProviders() {
    // A provider may add or remove providers while it runs; walk a copy.
    const std::map<int, FrameProvider> providers = _providers;
    for (const auto& [id, provider] : providers) {
        // A provider removed by an earlier one this frame is skipped, and one added during the
        // walk first runs next frame. The copy also keeps a provider that removes itself alive
        // until it returns.
        if (_providers.contains(id)) provider(*this);
    }
}

// --- The frame ---------------------------------------------------------------------

void Renderer::OnRender() {
    const DriverAllocations driver;
    if (_window->IsHeadless()) WaitForLastHeadlessFrame();
    _stats = {};
    CollectProviders();
    const FrameScene scene = FrameScene::Collect(Engine::Instance());
    const QualityLevel* quality = QualitySettings::Applied();
    // A rasteriser on the processor pays more for stretching a smaller scene onto the screen
    // (a filtered texture read for every screen pixel) than it saves drawing it, so there
    // the scene always draws at the screen's size; multisampling still applies.
    const float renderScale =
        quality == nullptr || _window->IsSoftwareRasterised() ? 1.0f : quality->renderScale;
    // Without an applied quality level the short circuit skips Prepare and screen cameras draw
    // straight to the screen. Prepare also answers false when neither scaling nor multisampling is
    // wanted.
    _drawsToSceneBuffer = quality != nullptr && _sceneBuffer->Prepare(Screen::Width(), Screen::Height(),
                                                                      renderScale, quality->antiAliasing);
    // Cameras that film into render textures do not touch the scene buffer; if there are no
    // others, presenting it would put stale or undefined content on the screen.
    bool screenDrawn = false;
    for (const Camera* camera : Camera::AllCameras()) {
        RenderCamera(*camera, scene);
        if (RenderTexture* target = camera->TargetTexture())
            target->MarkRendered(Time::FrameCount());
        else
            screenDrawn = true;
        ++_stats.cameras;
    }
    if (_drawsToSceneBuffer && screenDrawn) _sceneBuffer->Present(Screen::Width(), Screen::Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (_stats.cameras == 0) {
        // Nothing films the world: show black, not last frame's leftovers.
        glViewport(0, 0, Screen::Width(), Screen::Height());
        glDepthMask(GL_TRUE);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    Draw2D();
    _lists.clear();
    _lines.clear();
    // Screenshots must be taken before the swap, after which the back buffer's contents are
    // undefined.
    for (const std::string& path : _screenshotRequests) {
        if (SaveScreenshot(path)) continue;
        // The caller reports it (FailedScreenshots); the log keeps it for the record.
        Log::Info("Renderer: cannot write the screenshot " + path);
        _failedScreenshots.push_back(path);
    }
    _screenshotRequests.clear();
    if (Time::FrameCount() % 120 == 0) _cache->Purge();
    // Headless runs keep the frame in the back buffer, where screenshots read it.
    if (_window->IsHeadless()) {
        EndHeadlessFrame();
    } else {
        _window->SwapBuffers();
    }
}

// Without a swap nothing paces the driver: the software rasteriser draws behind the calls,
// and frames never waited for pile up their buffers and textures. The last frame is drawn
// while this one runs its game logic, and finished before this one starts drawing, as a
// swap chain's back buffer would be: so the driver holds one frame's drawing at a time.
void Renderer::WaitForLastHeadlessFrame() {
    if (_frameFence == nullptr) return;
    GLsync last = static_cast<GLsync>(_frameFence);
    glClientWaitSync(last, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
    glDeleteSync(last);
    _frameFence = nullptr;
}

// Relies on WaitForLastHeadlessFrame having cleared _frameFence at the start of OnRender; a fence
// still held here would be overwritten and leak. The flush sets the driver to work without waiting
// for it, so drawing can overlap the next frame's game logic.
void Renderer::EndHeadlessFrame() {
    _frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

// The list holds opaque items up to OpaqueEnd and transparent ones after it. Splitting it there
// lets the sky and outlines go between: the sky has to find the opaque depth to skip covered
// pixels, and blended items need what lies behind them already in the colour buffer.
void Renderer::RenderCamera(const Camera& camera, const FrameScene& scene) {
    const bool sky = BeginCamera(camera);
    const CameraView view(camera);
    CameraDrawList list(view, scene, _particleTexture.get());
    DrawItems(view, list, 0, list.OpaqueEnd());
    if (sky) DrawSky(camera);
    DrawOutlines(view, scene);
    DrawItems(view, list, list.OpaqueEnd(), list.Items().size());
    if (camera.TargetTexture() == nullptr) DrawDebugLines(camera);
    glBindVertexArray(0);
}

bool Renderer::BeginCamera(const Camera& camera) {
    const RenderTexture* target = camera.TargetTexture();
    const bool scaled = target == nullptr && _drawsToSceneBuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, target != nullptr ? _cache->Framebuffer(*target)
                                      : scaled          ? _sceneBuffer->Framebuffer()
                                                        : 0);
    glViewport(0, 0, scaled ? _sceneBuffer->Width() : camera.PixelWidth(),
               scaled ? _sceneBuffer->Height() : camera.PixelHeight());
    // The scissor test and the depth mask also limit glClear, so both are reset before the clear
    // below.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    // A skybox camera without a skybox material falls back to the background colour below.
    const bool sky = camera.ClearFlags() == CameraClearFlags::Skybox && RenderSettings::Skybox() != nullptr;
    GLbitfield clear = 0;
    // The sky covers every pixel nothing opaque covers, so clearing the colour first would
    // only write the whole screen once more (on a software rasteriser a good share of the
    // frame).
    if (!sky && (camera.ClearFlags() == CameraClearFlags::Skybox ||
                 camera.ClearFlags() == CameraClearFlags::SolidColor)) {
        const Color& background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.ClearFlags() != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear != 0) glClear(clear);
    return sky;
}

// Picks the program for this vertex layout, state and fog mode, and sets what the surface draws
// have in common. The program is returned in use, so a caller can add its own uniforms, as
// DrawItems does with uTint.
GlProgram& Renderer::UseSurface(const CameraView& view, SurfaceVertices vertices, const SurfaceState& state) {
    // 0 stands for no fog, so the enum values shift up by one: a mode with value 0 becomes 1.
    const int fogMode = RenderSettings::Fog() ? static_cast<int>(RenderSettings::GetFogMode()) + 1 : 0;
    GlProgram& program = _surfaces->Get(vertices, state, fogMode);
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uCameraPosition", view.eye);
    program.Set("uSunDirection", RenderSettings::SunDirection());
    program.Set("uMainTex", 0);
    program.Set("uCutoff", state.cutoff);
    program.Set("uFogParams", Vector3(RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance(),
                                      RenderSettings::FogDensity()));
    program.Set("uFogColor", RenderSettings::FogColor());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D,
                  state.texture != nullptr ? _cache->TextureId(*state.texture) : _cache->WhiteTexture());
    ApplyState(state);
    return program;
}

// One draw covers all instances: the shared instance buffer is refilled with their data, so each
// call must upload before it draws. A mesh of 36 indices with 10 instances counts as 1 draw call
// and 36 / 3 * 10 = 120 triangles.
void Renderer::DrawInstances(const Mesh& mesh, const std::vector<MeshInstance>& instances) {
    const GpuCache::GpuMesh& gpu = _cache->Mesh(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, _cache->InstanceBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)),
                 instances.data(), GL_STREAM_DRAW);
    glBindVertexArray(gpu.vao);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instances.size()));
    ++_stats.drawCalls;
    _stats.triangles += gpu.indexCount / 3 * static_cast<int>(instances.size());
}

// Walks the range from begin up to but not including end in runs and issues one draw per run. Only
// neighbours are merged, so the list's order, which blending depends on, survives: looks A A B A
// make three draws, not two.
void Renderer::DrawItems(const CameraView& view, CameraDrawList& list, size_t begin, size_t end) {
    const std::vector<DrawItem>& items = list.Items();
    std::vector<MeshInstance> batch;
    for (size_t i = begin; i < end;) {
        const DrawItem& first = items[i];
        if (first.dynamic >= 0) {
            UseSurface(view, SurfaceVertices::Dynamic, first.state).Set("uTint", first.instance.color);
            // Neighbours in the drawing order with the same look (the trails of a side's
            // bullets) go out as one draw, their triangles in the same order.
            const auto sameLook = [&](const DrawItem& item) {
                return item.dynamic >= 0 && item.state == first.state &&
                       item.instance.color == first.instance.color;
            };
            size_t j = i + 1;
            while (j < end && sameLook(items[j]))
                ++j;
            DynamicGeometry& geometry = list.Dynamic(first);
            // The later items' geometry is appended to the first one's in place, so the list
            // changes while it is drawn. RenderCamera builds a new list per camera and passes each
            // item once, so nothing is appended twice.
            for (size_t k = i + 1; k < j; ++k)
                geometry.Append(list.Dynamic(items[k]));
            DrawDynamic(geometry, GL_TRIANGLES);
            i = j;
            continue;
        }
        UseSurface(view, SurfaceVertices::Mesh, first.state);
        // Starting at i itself puts the first item in the batch too, so the outer loop moves on.
        // Colour is not compared, unlike above, because it travels with each instance.
        size_t j = i;
        batch.clear();
        while (j < end && items[j].dynamic < 0 && items[j].mesh == first.mesh &&
               items[j].state == first.state) {
            batch.push_back(items[j].instance);
            ++j;
        }
        DrawInstances(*first.mesh, batch);
        i = j;
    }
}

// Outlines: the meshes' back faces pushed out, so only a rim shows around them.
void Renderer::DrawOutlines(const CameraView& view, const FrameScene& scene) {
    const std::map<const Mesh*, std::vector<MeshInstance>> outlined = CameraDrawList::Outlines(view, scene);
    if (outlined.empty()) return;
    _outlineProgram->Use();
    _outlineProgram->Set("uViewProjection", view.viewProjection);
    // Outline widths are in screen pixels whatever the buffer's size.
    _outlineProgram->Set("uViewport", Vector2(static_cast<float>(view.camera.PixelWidth()),
                                              static_cast<float>(view.camera.PixelHeight())));
    SurfaceState shell;
    shell.cull = 1;
    shell.srcBlend = BlendFactor::SrcAlpha;
    shell.dstBlend = BlendFactor::OneMinusSrcAlpha;
    ApplyState(shell);
    for (const auto& [mesh, instances] : outlined)
        DrawInstances(*mesh, instances);
}

// Runs only when BeginCamera returned true, which means there is a skybox material; the
// dereference depends on that.
void Renderer::DrawSky(const Camera& camera) {
    const Material& sky = *RenderSettings::Skybox();
    _skyProgram->Use();
    _skyProgram->Set("uInverseViewProjection", glm::inverse(camera.ViewProjectionMatrix()));
    _skyProgram->Set("uCameraPosition", camera.GetTransform().Position());
    _skyProgram->Set("uTop", sky.GetColor("_TopColor"));
    _skyProgram->Set("uEquator", sky.GetColor("_EquatorColor"));
    _skyProgram->Set("uBottom", sky.GetColor("_BottomColor"));
    // A missing exponent becomes 0.6; one that is set is kept at 0.01 or more, so 0 or a negative
    // value becomes 0.01.
    _skyProgram->Set("uExponent",
                     sky.HasFloat("_Exponent") ? std::max(sky.GetFloat("_Exponent"), 0.01f) : 0.6f);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The depth test stays on so opaque pixels hide the sky, but the sky writes no depth of its
    // own.
    glDepthMask(GL_FALSE);
    glBindVertexArray(_emptyVao);
    // No buffers feed these three vertices, so the vertex shader has to place them from the vertex
    // index.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_stats.drawCalls;
    ++_stats.triangles;
}

void Renderer::DrawDynamic(const DynamicGeometry& geometry, unsigned primitive) {
    // The vertex array must be bound before the index upload: GL_ELEMENT_ARRAY_BUFFER then means
    // _dynamicIndices, as recorded by MakeVertexArray. GL_ARRAY_BUFFER is not part of it and is
    // bound by hand.
    glBindVertexArray(_dynamicVao);
    glBindBuffer(GL_ARRAY_BUFFER, _dynamicVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(DynamicVertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
                 geometry.indices.data(), GL_STREAM_DRAW);
    glDrawElements(primitive, static_cast<GLsizei>(geometry.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++_stats.drawCalls;
    _stats.triangles += static_cast<int>(geometry.indices.size() / 3);
}

// Reads _lines without emptying it, since each screen camera draws them; OnRender clears them once
// the cameras are done.
void Renderer::DrawDebugLines(const Camera& camera) {
    if (_lines.empty()) return;
    DynamicGeometry geometry;
    for (const DebugLine& line : _lines) {
        // Each line adds two vertices of its own; the second line starts at base 2 and gets
        // indices 2 and 3.
        const uint32_t base = static_cast<uint32_t>(geometry.vertices.size());
        geometry.vertices.push_back({line.from, {}, line.color});
        geometry.vertices.push_back({line.to, {}, line.color});
        geometry.indices.insert(geometry.indices.end(), {base, base + 1});
    }
    const SurfaceState state = SurfaceState::ForEffect(nullptr);
    GlProgram& program = _surfaces->Get(SurfaceVertices::Dynamic, state, 0);
    program.Use();
    program.Set("uViewProjection", camera.ViewProjectionMatrix());
    program.Set("uCameraPosition", camera.GetTransform().Position());
    program.Set("uTint", Color(1.0f));
    ApplyState(state);
    DrawDynamic(geometry, GL_LINES);
}

void Renderer::Draw2D() {
    if (_lists.empty()) return;
    // The sort has to be stable: lists with equal orders must keep their submission order, which
    // std::sort does not promise.
    std::stable_sort(_lists.begin(), _lists.end(),
                     [](const Submitted2D& a, const Submitted2D& b) { return a.sortOrder < b.sortOrder; });
    const int width = Screen::Width();
    const int height = Screen::Height();
    glViewport(0, 0, width, height);
    // Later lists simply cover earlier ones, so depth is neither tested nor written. The mask
    // stays off afterwards, which is why BeginCamera and the no-camera clear turn it back on.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    _uiProgram->Use();
    _uiProgram->Set("uScreenSize", Vector2(static_cast<float>(width), static_cast<float>(height)));
    _uiProgram->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(_uiVao);
    for (const Submitted2D& submitted : _lists) {
        const DrawList2D& list = submitted.list;
        glBindBuffer(GL_ARRAY_BUFFER, _uiVertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size() * sizeof(Vertex2D)),
                     list.Vertices().data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.Indices().size() * sizeof(uint32_t)), list.Indices().data(),
                     GL_STREAM_DRAW);
        for (const DrawCommand2D& command : list.Commands()) {
            if (command.indexCount == 0) continue;
            if (command.clip) {
                glEnable(GL_SCISSOR_TEST);
                // glScissor measures from the bottom-left corner, and the clip's y is passed on
                // without a flip. It raises an error for negative sizes, so those become 0 and the
                // command draws nothing; fractions are cut off, 10.9 becoming 10.
                glScissor(static_cast<GLint>(command.clip->x), static_cast<GLint>(command.clip->y),
                          static_cast<GLsizei>(std::max(command.clip->width, 0.0f)),
                          static_cast<GLsizei>(std::max(command.clip->height, 0.0f)));
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            switch (command.blend) {
                case BlendMode2D::Alpha:
                    // Separate alpha factors keep an opaque target opaque: 0.5 drawn over 1 gives
                    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode2D::Premultiplied:
                    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                    break;
                case BlendMode2D::Additive:
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                    break;
            }
            _uiProgram->Set("uHasTexture", command.texture != nullptr ? 1 : 0);
            glBindTexture(GL_TEXTURE_2D, command.texture != nullptr ? _cache->TextureId(*command.texture)
                                                                    : _cache->WhiteTexture());
            // The last argument is a byte offset into the index buffer: firstIndex 6 means 6 * 4 =
            // 24.
            glDrawElements(
                GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                reinterpret_cast<void*>(static_cast<size_t>(command.firstIndex) * sizeof(uint32_t)));
            ++_stats.drawCalls;
            _stats.triangles += static_cast<int>(command.indexCount / 3);
        }
    }
    // A scissor left on would also limit later clears and blits.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// --- Reading pixels ----------------------------------------------------------------

namespace {

// Reads the bound framebuffer into a texture, turning GL's bottom-up rows top-down.
std::unique_ptr<Texture> ReadBound(int width, int height) {
    const DriverAllocations driver;
    auto texture = std::make_unique<Texture>(width, height);
    std::vector<uint8_t> rows(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    std::vector<uint8_t>& pixels = texture->EditPixels();
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // With a height of 4, texture row 0 comes from GL row 3 and row 3 from GL row 0.
        std::memcpy(&pixels[static_cast<size_t>(row) * rowBytes],
                    &rows[static_cast<size_t>(height - 1 - row) * rowBytes], rowBytes);
    }
    return texture;
}

}  // namespace

std::unique_ptr<Texture> Renderer::ReadScreenPixels() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ReadBound(Screen::Width(), Screen::Height());
}

std::unique_ptr<Texture> Renderer::ReadPixels(const RenderTexture& texture) {
    const DriverAllocations driver;
    glBindFramebuffer(GL_FRAMEBUFFER, _cache->Framebuffer(texture));
    std::unique_ptr<Texture> pixels = ReadBound(texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    std::unique_ptr<Texture> pixels = ReadScreenPixels();
    // The screen is opaque whatever alpha the blending left behind.
    std::vector<uint8_t>& data = pixels->EditPixels();
    for (size_t i = 3; i < data.size(); i += 4)
        data[i] = 255;
    // Written through our own stream so a full disk or a failed close is a failure too.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const int encoded = stbi_write_png_to_func(
        [](void* stream, void* bytes, int size) {
            static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
        },
        &file, pixels->Width(), pixels->Height(), 4, data.data(), pixels->Width() * 4);
    // Closing flushes the last buffered bytes, and a failure there shows only in fail()
    // afterwards, so the order matters.
    file.close();
    return encoded != 0 && !file.fail();
}

}  // namespace engine
