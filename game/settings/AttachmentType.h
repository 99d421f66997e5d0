/*
 * Defines the weapon kinds and their text names. An enumerator's number is its position in the
 * name list, so both must keep the same order and length.
 */
#pragma once
// The weapon kinds a chopper can carry.

#include "engine/core/Fields.h"

namespace game {

enum class AttachmentType : int32_t { BasicGun = 0, GatlingGun = 1, Saw = 2, UpwardGun = 3, DownwardGun = 4 };

}  // namespace game

template <>
struct engine::EnumNames<game::AttachmentType> {
    static const std::vector<std::string_view>& Get() {
        static const std::vector<std::string_view> names = {"BasicGun", "GatlingGun", "Saw", "UpwardGun",
                                                            "DownwardGun"};
        return names;
    }
};

namespace game {

// Indexes the list without a bounds check, so the value must be a declared enumerator: UpwardGun
// is 3 and gives the fourth name, "UpwardGun".
inline std::string_view AttachmentTypeName(AttachmentType type) {
    return engine::EnumNames<AttachmentType>::Get()[static_cast<size_t>(type)];
}

}  // namespace game
