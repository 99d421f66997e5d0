// Sprites loaded by name from the sprites folder.
#include "UiFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace {

using namespace engine;
using ui_testing::UiTest;

class SpriteTest : public UiTest {};

TEST_F(SpriteTest, SpritesLoadByNameOnceAndBrokenOnesNameTheirFile) {
    Sprite* check = Resources::Load<Sprite>("Check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->Size(), Vector2(256, 256));
    EXPECT_EQ(Resources::Load<Sprite>("Check"), check);
    EXPECT_GT(check->GetTexture().GetPixel(128, 140).a, 0.9f);  // the tick's stroke
    EXPECT_EQ(check->GetTexture().GetPixel(2, 2).a, 0.0f);
    EXPECT_EQ(Resources::Load<Sprite>("NoSuchSprite"), nullptr);
    try {
        Resources::Load<Sprite>("Broken");
        FAIL() << "loaded";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Broken.png"), std::string::npos) << error.what();
    }
    Image* image = MakeGraphic("Tick", nullptr, {0, 0}, {100, 50});
    image->SetSprite(check);
    image->SetPreserveAspect(true);
    EXPECT_EQ(image->DrawRect().Size(), Vector2(50, 50));
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform().Size(), Vector2(256, 256));
}

// Loading reads the header only; pixels that cannot be decoded when first drawn are
// logged with the file and show as transparent, at the size the header gave.
TEST_F(SpriteTest, ASpriteWhosePixelsAreDamagedShowsTransparentAndNamesItsFile) {
    std::vector<std::string> errors;
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Sprite* truncated = Resources::Load<Sprite>("Truncated");
    ASSERT_NE(truncated, nullptr);
    EXPECT_EQ(truncated->Size(), Vector2(256, 256));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(truncated->GetTexture().GetPixel(128, 140).a, 0.0f);
    EXPECT_EQ(truncated->GetTexture().Width(), 256);
    Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Truncated.png"), std::string::npos) << errors[0];
}

}  // namespace
