/*
 * Keeps the layout values and the Transform's local position in step. Setters first take in any
 * direct move of the Transform, then change their value, then write the position again; _written
 * holds the last position written, against which moves are noticed. Sizes are not stored but
 * worked out from the parent chain on each call.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* RectTransform::ParentRectTransform() const {
    const Transform* parent = GetTransform().Parent();
    return parent != nullptr ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = ParentRectTransform();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::Size() const {
    // With a parent 400 wide, anchors 0.25 to 0.75 and a sizeDelta of 20, the width is 220. A root
    // has a zero parent rectangle, so its size is just sizeDelta.
    return ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect();
    // When the anchors are spread, the pivot picks the point between them: anchors 0 and 1 with
    // pivot 0.5 give the parent's middle.
    const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.Min() + parent.Size() * anchor;
}

void RectTransform::TakeTransformMove() {
    // Before the first write there is no position to compare with, and a root's moves belong to
    // its owner.
    if (!_hasWritten || !IsDriven()) return;
    const Vector3& local = GetTransform().LocalPosition();
    const Vector2 now(local.x, local.y);
    if (now == _written) return;
    // Only the difference is added: written x 10 and found x 15 raise anchoredPosition.x by 5.
    _anchoredPosition += now - _written;
    _written = now;
}

void RectTransform::Apply() {
    // This must come before the write below, which would otherwise overwrite a direct move with
    // the old position.
    TakeTransformMove();
    if (!IsDriven()) return;
    Transform& transform = GetTransform();
    const Vector2 target = AnchorReference() + _anchoredPosition;
    const Vector3& local = transform.LocalPosition();
    if (!_hasWritten || local.x != target.x || local.y != target.y)
        transform.SetLocalPosition({target.x, target.y, local.z});
    _written = target;
    _hasWritten = true;
}

void RectTransform::ApplyTree() {
    Apply();
    for (Transform* child : GetTransform().Children()) {
        // The walk ends at a child without a RectTransform, since elements below it have no parent
        // rectangle to follow.
        if (auto* rect = child->GetGameObject().GetComponent<RectTransform>()) rect->ApplyTree();
    }
}

Vector2 RectTransform::AnchoredPosition() {
    TakeTransformMove();
    return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vector2& position) {
    TakeTransformMove();
    _anchoredPosition = position;
    // Apply is enough here, because moving an element changes neither its size nor its children's
    // local positions.
    Apply();
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    TakeTransformMove();
    _anchorMin = anchor;
    ApplyTree();
}

void RectTransform::SetAnchorMax(const Vector2& anchor) {
    TakeTransformMove();
    _anchorMax = anchor;
    ApplyTree();
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    TakeTransformMove();
    _anchorMin = min;
    _anchorMax = max;
    ApplyTree();
}

void RectTransform::SetPivot(const Vector2& pivot) {
    TakeTransformMove();
    _pivot = pivot;
    // The size stays the same, but the rectangle shifts around the local origin, so the children's
    // anchor points move too.
    ApplyTree();
}

void RectTransform::SetSizeDelta(const Vector2& size) {
    TakeTransformMove();
    _sizeDelta = size;
    ApplyTree();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    Vector2 delta = _sizeDelta;
    // Solves the formula in Size() for sizeDelta: a wanted width of 300 in a 400 wide parent with
    // anchors 0 and 1 gives -100.
    delta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::StretchToParent() {
    TakeTransformMove();
    _anchorMin = {0.0f, 0.0f};
    _anchorMax = {1.0f, 1.0f};
    _sizeDelta = {0.0f, 0.0f};
    _anchoredPosition = {0.0f, 0.0f};
    ApplyTree();
}

Vector2 RectTransform::OffsetMin() {
    // With anchoredPosition 10, sizeDelta 100 and pivot 0.5, this gives -40 and OffsetMax gives
    // 60.
    return AnchoredPosition() - _sizeDelta * _pivot;
}

Vector2 RectTransform::OffsetMax() {
    return AnchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = GetRect();
    const Transform& t = GetTransform();
    corners[0] = t.TransformPoint({r.XMin(), r.YMin(), 0.0f});
    corners[1] = t.TransformPoint({r.XMin(), r.YMax(), 0.0f});
    corners[2] = t.TransformPoint({r.XMax(), r.YMax(), 0.0f});
    corners[3] = t.TransformPoint({r.XMax(), r.YMin(), 0.0f});
}

}  // namespace engine
