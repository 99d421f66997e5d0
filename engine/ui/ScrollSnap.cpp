/*
 * Lays pages out side by side and shows one by shifting their content object left. Page i sits at
 * i page widths, so the content's x is minus that amount when the page is in view. Changes to the
 * list lay the pages out again and then jump to a valid page without animation. Dragging moves the
 * content directly; its release picks a page and starts a snap, which the per-frame update carries
 * out.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ScrollSnap::Awake() {
    // The page width is read from this component without a null check, so it must exist before any
    // layout.
    if (GetGameObject().GetComponent<RectTransform>() == nullptr)
        GetGameObject().AddComponent<RectTransform>();
    SetContent(_content.Get());
    GoToPage(_startingPage, false);
}

// Rebuilds the list from the children and keeps the current page number where it is still valid.
// Null empties the list.
void ScrollSnap::SetContent(RectTransform* content) {
    _content.Reset(content);
    _pages.clear();
    if (content != nullptr) {
        for (Transform* child : content->GetTransform().Children())
            _pages.emplace_back(&child->GetGameObject());
    }
    LayoutPages();
    GoToPage(_currentPage, false);
}

float ScrollSnap::PageWidth() const {
    return GetGameObject().GetComponent<RectTransform>()->RectWidth();
}

// Drags arrive in screen pixels but the content moves in local units: at a scale of 2, one pixel
// is half a unit. A zero scale falls back to 1.
float ScrollSnap::UnitsPerPixel() const {
    const float scale = GetTransform().LossyScale().x;
    return scale != 0.0f ? 1.0f / scale : 1.0f;
}

// Layout dereferences the handles unchecked, so dead and dying pages must be dropped first.
void ScrollSnap::Prune() {
    std::erase_if(_pages, [](const Handle<GameObject>& page) { return !page || page->IsDestroyPending(); });
}

int ScrollSnap::PageCount() const {
    return static_cast<int>(std::count_if(_pages.begin(), _pages.end(), [](const Handle<GameObject>& page) {
        return page && !page->IsDestroyPending();
    }));
}

// The index counts live pages only, skipping entries not yet pruned; out of range gives null.
GameObject* ScrollSnap::GetPage(int index) const {
    int seen = 0;
    for (const Handle<GameObject>& page : _pages) {
        if (!page || page->IsDestroyPending()) continue;
        if (seen++ == index) return page.Get();
    }
    return nullptr;
}

void ScrollSnap::LayoutPages() {
    Prune();
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    const float width = PageWidth();
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    // Three pages at width 300 make the content 900 wide, with pages at 0, 300 and 600. An empty
    // list still keeps one page of width.
    content->SetSizeDelta({width * static_cast<float>(std::max<size_t>(_pages.size(), 1)), 0.0f});
    for (size_t i = 0; i < _pages.size(); ++i) {
        RectTransform* rect = _pages[i]->GetComponent<RectTransform>();
        if (rect == nullptr) rect = _pages[i]->AddComponent<RectTransform>();
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 0.5f});
        rect->SetSizeDelta({width, 0.0f});
        rect->SetAnchoredPosition({width * static_cast<float>(i), 0.0f});
    }
}

GameObject* ScrollSnap::AddPageAtBack(const GameObject& pageTemplate) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return nullptr;
    GameObject* page = Instantiate(pageTemplate, &content->GetTransform());
    AddExistingPageAtBack(*page);
    return page;
}

void ScrollSnap::AddExistingPageAtBack(GameObject& page) {
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    if (page.GetTransform().Parent() != &content->GetTransform())
        page.GetTransform().SetParent(&content->GetTransform(), false);
    Prune();
    _pages.emplace_back(&page);
    LayoutPages();
    GoToPage(_currentPage, false);
}

void ScrollSnap::RemoveFrontPage() {
    Prune();
    if (_pages.empty()) return;
    GameObject* front = _pages.front().Get();
    _pages.erase(_pages.begin());
    front->SetActive(false);
    // Destruction is deferred, so the page is detached now; otherwise it would still be among the
    // content's children.
    front->GetTransform().SetParent(nullptr, false);
    Destroy(front);
    LayoutPages();
    // The page number is kept, so the view moves on to the following page, or to the new last one
    // if there is none.
    GoToPage(std::min(_currentPage, std::max(0, PageCount() - 1)), false);
}

void ScrollSnap::SetContentX(float x) {
    if (RectTransform* content = _content.Get())
        content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

// The index is clamped and becomes current at once, before any animation ends. Listeners are
// called last, and only when the number changed.
void ScrollSnap::GoToPage(int index, bool animate) {
    const int count = PageCount();
    index = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    const bool changed = index != _currentPage;
    _currentPage = index;
    const float target = -PageWidth() * static_cast<float>(index);
    RectTransform* content = _content.Get();
    if (content == nullptr) return;
    // A duration of zero places the content directly, so the update never divides by it.
    if (animate && _snapDuration > 0.0f) {
        _snapping = true;
        _snapFrom = content->AnchoredPosition().x;
        _snapTo = target;
        _snapTime = 0.0f;
    } else {
        _snapping = false;
        SetContentX(target);
    }
    if (changed) _onPageChanged.Invoke(index);
}

void ScrollSnap::Update() {
    if (!_snapping) return;
    // Unscaled time keeps the snap independent of the game's time scale.
    _snapTime += Time::UnscaledDeltaTime();
    const float t = Clamp01(_snapTime / _snapDuration);
    // Halfway through the time, 1 - 0.125 = 0.875 of the distance is covered.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // out-cubic
    SetContentX(_snapFrom + (_snapTo - _snapFrom) * eased);
    if (t >= 1.0f) _snapping = false;
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    _snapping = false;
    _dragStartX = _content ? _content->AnchoredPosition().x : 0.0f;
}

void ScrollSnap::OnDrag(PointerEventData& data) {
    const float offset = (data.position.x - data.pressPosition.x) * UnitsPerPixel();
    const float last = -PageWidth() * static_cast<float>(std::max(0, PageCount() - 1));
    // Past the first or last page the list follows the finger at a third of its speed.
    float x = _dragStartX + offset;
    if (x > 0.0f) x /= 3.0f;
    // With three pages of 300 the limit is -600, so a drag to -690 shows -630.
    if (x < last) x = last + (x - last) / 3.0f;
    SetContentX(x);
}

void ScrollSnap::OnEndDrag(PointerEventData& data) {
    const float width = PageWidth();
    const float offset = (data.position.x - data.pressPosition.x) * UnitsPerPixel();
    int target = _currentPage;
    // At width 300 and a threshold of 0.15, a drag must exceed 45 units to count as a swipe.
    // Moving left, a negative offset, goes to the next page.
    if (width > 0.0f && std::abs(offset) > _swipeThreshold * width) {
        target = _currentPage + (offset < 0.0f ? 1 : -1);
    } else if (width > 0.0f && _content) {
        target = static_cast<int>(std::lround(-_content->AnchoredPosition().x / width));
    }
    const bool same = std::clamp(target, 0, std::max(0, PageCount() - 1)) == _currentPage;
    GoToPage(target, true);
    if (same) _snapping = _snapDuration > 0.0f;
}

}  // namespace engine
