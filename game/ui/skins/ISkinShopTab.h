#pragma once
// The content of a skin shop tab, carried by the tab's button.

namespace game {

class ISkinShopTab {
public:
    virtual ~ISkinShopTab() = default;
    virtual void Show() = 0;  // rebuilds the tab from the skin catalog and the save record
};

}  // namespace game
