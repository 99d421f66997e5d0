// Linked programs kept in the data folder and loaded by the next run instead of compiled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/EngineSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/RunBinary.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;

// Draws a toon box on blue with a fresh engine over `dataPath`; the centre pixel.
Color DrawOneFrame(const std::string& dataPath) {
    engine::EngineOptions options;
    options.contentPath = CHOPPER_TEST_CONTENT_DIR;
    options.dataPath = dataPath;
    options.render = true;
    options.windowWidth = 64;
    options.windowHeight = 64;
    const std::unique_ptr<engine::Engine> engine = engine::CreateEngine(options);
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->GetGameObject().SetTag("MainCamera");
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.0f, 0.0f, 1.0f, 1.0f));
    camera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Material toon("Toon");
    toon.SetMainColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    auto* box = engine::GameObject::Create("Box")->AddComponent<engine::MeshRenderer>();
    box->GetTransform().SetLocalScale(engine::Vector3(2.0f));
    box->SetSharedMaterial(&toon);
    engine->Frame(1.0f / 60.0f);
    const std::unique_ptr<engine::Texture> pixels = engine->GetSystem<engine::Renderer>()->ReadScreenPixels();
    return pixels->GetPixel(32, 32);
}

struct KeptProgram {
    std::string bytes;
    fs::file_time_type written;
    bool operator==(const KeptProgram&) const = default;
};

std::map<std::string, KeptProgram> KeptPrograms(const std::string& dataPath) {
    std::map<std::string, KeptProgram> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dataPath + "/shader-cache", error)) {
        files[entry.path().filename().string()] = {testing_support::ReadTextFile(entry.path().string()),
                                                   entry.last_write_time()};
    }
    return files;
}

TEST(ProgramBinariesTest, AKeptProgramIsLoadedNextTimeAndABrokenOneIsCompiledAndKeptAgain) {
    const std::string dataPath = testing_support::MakeTempDir("chopper-programs");
    // Sanitizer builds turn the driver's shader cache off, and with it its program binaries.
    setenv("MESA_SHADER_CACHE_DISABLE", "false", 1);
    setenv("MESA_SHADER_CACHE_DIR", (dataPath + "/driver-cache").c_str(), 1);

    const Color compiled = DrawOneFrame(dataPath);
    const std::map<std::string, KeptProgram> kept = KeptPrograms(dataPath);
    if (kept.empty()) {
        fs::remove_all(dataPath);
        GTEST_SKIP() << "this GL driver offers no program binaries";
    }
    EXPECT_GE(kept.size(), 4u) << "the UI, sky and outline programs and the box's surface";

    // A second run loads every program: no file is written again, and the box looks the same.
    const std::string toon = std::find_if(kept.begin(), kept.end(), [](const auto& file) {
                                 return file.first.starts_with("Toon-");
                             })->first;
    const Color loaded = DrawOneFrame(dataPath);
    EXPECT_EQ(KeptPrograms(dataPath), kept);
    EXPECT_EQ(loaded.r, compiled.r);
    EXPECT_EQ(loaded.g, compiled.g);
    EXPECT_EQ(loaded.b, compiled.b);
    EXPECT_GT(loaded.r, 0.3f);  // the box, not the clear colour

    // A file the driver refuses (damaged, or from another driver) costs one compile.
    std::ofstream(dataPath + "/shader-cache/" + toon, std::ios::binary | std::ios::trunc) << "not a program";
    const Color recompiled = DrawOneFrame(dataPath);
    EXPECT_EQ(recompiled.r, compiled.r);
    std::map<std::string, KeptProgram> again = KeptPrograms(dataPath);
    EXPECT_EQ(again[toon].bytes, kept.at(toon).bytes);
    again[toon].written = kept.at(toon).written;
    EXPECT_EQ(again, kept) << "only the refused program is written again";
    fs::remove_all(dataPath);
}

}  // namespace
