#pragma once
// The weapons that can be placed on a chopper, one row per kind.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "game/settings/AttachmentType.h"
#include "game/settings/SettingRecord.h"

namespace game {

class AttachmentInfo {
public:
    void VisitFields(engine::FieldVisitor& v);

    AttachmentType Type() const { return _type; }
    engine::GameObject* Template() const { return _template.Get(); }    // instantiated when placed
    int32_t Price() const { return _price; }                            // read by nothing
    engine::Sprite* ButtonImage() const { return _buttonImage.Get(); }  // build button and stolen notice

private:
    AttachmentType _type = AttachmentType::BasicGun;
    engine::Handle<engine::GameObject> _template;
    int32_t _price = 0;
    engine::Handle<engine::Sprite> _buttonImage;
};

class AttachmentSetting final : public engine::Record {
public:
    CHOPPER_RECORD(AttachmentSetting)
    static constexpr const char* RESOURCE_NAME = "AttachmentSetting";
    static AttachmentSetting* Load() { return LoadSettingRecord<AttachmentSetting>(RESOURCE_NAME); }

    void VisitFields(engine::FieldVisitor& v) override { Field(v, "_attachments", _attachments); }
    void OnLoaded() override { RequireRows(_attachments, "AttachmentSetting._attachments"); }

    const std::vector<AttachmentInfo>& Attachments() const { return _attachments; }
    const AttachmentInfo& GetInfo(AttachmentType target) const;  // first match, else the first row

private:
    std::vector<AttachmentInfo> _attachments;
};

}  // namespace game
