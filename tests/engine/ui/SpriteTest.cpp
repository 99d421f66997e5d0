// Sprites loaded by name from the sprites folder.
#include "UiFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/ContentError.h"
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

}  // namespace
