#pragma once
// Skin lists in shop order. A skin is its index in its list everywhere: the model child
// it selects and the value the save record keeps, so the lists follow the models' order.

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/settings/SettingEnums.h"
#include "game/settings/SettingRecord.h"

namespace game {

template <class Kind>
class SkinInfo {
public:
    void VisitFields(engine::FieldVisitor& v) {
        Field(v, "_skinID", _skinID);
        Field(v, "_skinType", _skinType);
        Field(v, "_shopUnlockedImage", _shopUnlockedImage);
    }

    const std::string& SkinID() const { return _skinID; }
    Kind SkinType() const { return _skinType; }
    engine::Sprite* ShopUnlockedImage() const { return _shopUnlockedImage.Get(); }  // once unlocked

private:
    std::string _skinID;
    Kind _skinType{};
    engine::Handle<engine::Sprite> _shopUnlockedImage;
};

using CharSkinInfo = SkinInfo<CharSkin>;
using BodySkinInfo = SkinInfo<BodySkin>;
using CockpitSkinInfo = SkinInfo<CockpitSkin>;

class SkinSetting final : public engine::Record {
public:
    CHOPPER_RECORD(SkinSetting)
    static constexpr const char* RESOURCE_NAME = "SkinSetting";
    static SkinSetting* Load() { return LoadSettingRecord<SkinSetting>(RESOURCE_NAME); }

    void VisitFields(engine::FieldVisitor& v) override;

    int32_t GiftProgressValue() const { return _giftProgressValue; }  // read by nothing
    int32_t CharUnlockCost() const { return _charUnlockCost; }        // read by nothing
    const std::vector<CharSkinInfo>& CharSkins() const { return _charSkins; }
    const std::vector<BodySkinInfo>& BodySkins() const { return _bodySkins; }
    const std::vector<CockpitSkinInfo>& CockpitSkins() const { return _cockpitSkins; }

private:
    int32_t _giftProgressValue = 0;
    int32_t _charUnlockCost = 0;
    std::vector<CharSkinInfo> _charSkins;
    std::vector<BodySkinInfo> _bodySkins;
    std::vector<CockpitSkinInfo> _cockpitSkins;
};

}  // namespace game
