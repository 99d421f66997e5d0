/*
 * Binds an attachment row's members to their stored field names and finds a row by weapon kind.
 * When several rows share a kind, the earliest one wins.
 */
#include "game/settings/AttachmentSetting.h"

namespace game {

void AttachmentInfo::VisitFields(engine::FieldVisitor& v) {
    Field(v, "_type", _type);
    Field(v, "_template", _template);
    Field(v, "_price", _price);
    Field(v, "_buttonImage", _buttonImage);
}

const AttachmentInfo& AttachmentSetting::GetInfo(AttachmentType target) const {
    return FirstMatchOrFirst(_attachments,
                             [target](const AttachmentInfo& row) { return row.Type() == target; });
}

}  // namespace game
