// Draws the game's UI sprites from signed distance functions: each shape is a function
// giving the distance in pixels to its edge (negative inside), so edges come out
// antialiased at any size and shapes combine with min and max. Icons are clean
// silhouettes with a dark outline and one highlight, readable at phone size.
//
//     chopper_spritegen <output folder>
//     chopper_spritegen --icon <file.png>     the desktop icon (app/chopper.png)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <glm/glm.hpp>

namespace {

using glm::vec2;
using glm::vec4;
using Sdf = std::function<float(vec2)>;

constexpr float PI = 3.14159265f;

// Takes 0xRRGGBB and scales each byte to 0..1: 0xFFC83D gives 255/255 = 1, 200/255 = 0.784 and
// 61/255 = 0.239. Alpha is kept apart and is not multiplied into the colour here.
vec4 Hex(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

const vec4 OUTLINE = Hex(0x1C2330);
const vec4 STEEL = Hex(0x5B6B80);
const vec4 STEEL_LIGHT = Hex(0xA9B8CC);
const vec4 STEEL_DARK = Hex(0x3A4657);
const vec4 GOLD = Hex(0xFFC83D);
const vec4 GOLD_RIM = Hex(0xC98A00);
const vec4 WHITE = Hex(0xFFFFFF);
const vec4 GREEN = Hex(0x3DDC84);
const vec4 PLAYER = Hex(0x3D8BFF);

// Shapes, in pixels with y downwards.
Sdf Circle(vec2 c, float r) {
    // Captures by value, as the other shapes do, so the returned function can be stored and
    // combined after the arguments are gone.
    return [=](vec2 p) { return glm::length(p - c) - r; };
}
// `half` is the half size measured from the centre, with the rounding inside it. The box is shrunk
// by the radius and the distance reduced by it again. For half (10, 5), radius 2 and a point 13 to
// the right, q is (5, -3), so the result is 5 - 2 = 3; at the centre it is -3 - 2 = -5. A radius
// equal to the smaller half size gives a pill.
Sdf Box(vec2 c, vec2 half, float radius = 0.0f) {
    return [=](vec2 p) {
        const vec2 q = glm::abs(p - c) - half + vec2(radius);
        return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
// A line with round ends of radius r. h is how far along the line the nearest point lies, clamped
// to its ends: from (0, 0) to (10, 0) with r 2, the point (13, 4) gives 1.3, clamped to 1, then a
// length of 5 and a distance of 3. The two ends must differ, or the division is zero by zero.
Sdf Segment(vec2 a, vec2 b, float r) {
    return [=](vec2 p) {
        const vec2 pa = p - a, ba = b - a;
        const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - r;
    };
}
// For each edge, pairs the squared distance to it with a value that is positive on the inner side.
// The componentwise min keeps the nearest edge in d.x, and d.y stays positive only when the point
// is inside all three. For (0, 0), (10, 0), (0, 10) and the point (2, 2), d is (4, 20), so the
// result is -2.
Sdf Triangle(vec2 a, vec2 b, vec2 c) {
    return [=](vec2 p) {
        const vec2 e0 = b - a, e1 = c - b, e2 = a - c;
        const vec2 v0 = p - a, v1 = p - b, v2 = p - c;
        const vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
        const vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
        const vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
        // The sign of the winding, so the corners may be given in either order.
        const float s = e0.x * e2.y - e0.y * e2.x > 0.0f ? 1.0f : -1.0f;
        const vec2 d = glm::min(glm::min(vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                         vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                                vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
        return -std::sqrt(d.x) * (d.y > 0.0f ? 1.0f : -1.0f);
    };
}
// A point is inside when it is inside either shape, so the smaller distance wins.
Sdf Union(Sdf a, Sdf b) {
    return [=](vec2 p) { return std::min(a(p), b(p)); };
}
// Negating b swaps its inside and outside, so max keeps only what is in a and not in b.
Sdf Cut(Sdf a, Sdf b) {
    return [=](vec2 p) { return std::max(a(p), -b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](vec2 p) { return std::max(a(p), b(p)); };
}
// Lowering the distance moves the edge outwards by that many pixels, and also narrows any hole in
// the shape.
Sdf Grow(Sdf a, float by) {
    return [=](vec2 p) { return a(p) - by; };
}
// `width` is the full thickness, centred on r: radius 72 and width 10 cover 67 to 77.
Sdf Ring(vec2 c, float r, float width) {
    return [=](vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; };
}
// A disc whose radius runs between inner and outer `teeth` times around (gear or saw).
Sdf Toothed(vec2 c, float inner, float outer, int teeth, bool saw) {
    return [=](vec2 p) {
        const vec2 d = p - c;
        const float angle = std::atan2(d.y, d.x);
        // Position within the current tooth, 0 to 1. atan2 can be negative; adding a whole turn
        // keeps fmod's input positive and, as teeth is a whole number, does not shift the pattern.
        float t = std::fmod((angle / (2.0f * PI) + 1.0f) * teeth, 1.0f);
        float radius;
        if (saw) {
            radius = inner + (outer - inner) * t;  // a ramp then a sheer drop: saw teeth
        } else {
            // A flat-topped tooth: 0 up to t = 0.1, rising to 1 at 0.35, level until 0.65 and back
            // to 0 at 0.9.
            const float tooth = std::clamp((0.5f - std::abs(t - 0.5f)) * 4.0f - 0.4f, 0.0f, 1.0f);
            radius = inner + (outer - inner) * tooth;
        }
        // Measured along the radius, the distance comes out too large beside a sloping flank, so
        // it is scaled down. As a result, growing the shape by 8 moves its edge 8 / 0.8 = 10
        // pixels along the radius.
        return (glm::length(d) - radius) * 0.8f;
    };
}

// A canvas of float pixels that starts transparent. Each call paints over the earlier ones, so the
// order of calls in a drawing decides what covers what. Colours are stored premultiplied by alpha
// until Save divides it out again.
class Image {
public:
    Image(int width, int height)
        : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

    // Paints a shape over what is there; `fade` shades its colour along y (0 none).
    void Fill(const Sdf& shape, vec4 color, float fade = 0.0f) {
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                // Samples the middle of the pixel, not its corner.
                const vec2 p(x + 0.5f, y + 0.5f);
                // Turns distance into antialiasing one pixel wide: on the edge coverage is 0.5,
                // 0.2 outside it is 0.3, and from half a pixel inside it is full.
                const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                vec4 c = color;
                // Follows the height of the image, not of the shape. A fade of 0.15 multiplies the
                // colour by 1.075 at the top and 0.925 at the bottom; a negative one darkens the
                // top instead. Results above 1 are clamped in Save.
                if (fade != 0.0f) c = vec4(glm::vec3(c) * (1.0f - fade * (p.y / _height - 0.5f)), c.a);
                Over(_pixels[static_cast<size_t>(y) * _width + x], c, coverage);
            }
        }
    }
    // The shape with a dark outline of `width` around it.
    void Outlined(const Sdf& shape, vec4 color, float width = 8.0f, float fade = 0.15f) {
        // The grown shape goes first and the fill covers its middle, so the outline lies wholly
        // outside the shape and needs room in the image.
        Fill(Grow(shape, width), OUTLINE);
        Fill(shape, color, fade);
    }
    // A soft shadow under the shape.
    void Shadow(const Sdf& shape, vec2 offset, float softness, float alpha) {
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x) {
                // Moving the sample point back by the offset moves the shadow forward by it.
                const float d = shape(vec2(x + 0.5f, y + 0.5f) - offset);
                // The ramp is `softness` pixels wide, centred on the edge. With softness 10 and
                // alpha 0.35 it gives 0.175 on the edge and the full 0.35 from 5 pixels inside.
                const float a = alpha * std::clamp(0.5f - d / softness, 0.0f, 1.0f);
                if (a > 0.0f) Over(_pixels[static_cast<size_t>(y) * _width + x], vec4(0, 0, 0, 1), a);
            }
        }
    }
    bool Save(const std::string& path) const {
        std::vector<unsigned char> bytes(_pixels.size() * 4);
        for (size_t i = 0; i < _pixels.size(); ++i) {
            const vec4 c = _pixels[i];
            // PNG stores colour that is not multiplied by alpha, so it is divided out; clear
            // pixels are handled apart to avoid dividing by zero.
            const vec4 straight = c.a > 0.0f ? vec4(glm::vec3(c) / c.a, c.a) : vec4(0.0f);
            for (int k = 0; k < 4; ++k)
                bytes[i * 4 + k] =
                    static_cast<unsigned char>(std::lround(std::clamp(straight[k], 0.0f, 1.0f) * 255.0f));
        }
        return stbi_write_png(path.c_str(), _width, _height, 4, bytes.data(), _width * 4) != 0;
    }
    vec2 Center() const { return {_width * 0.5f, _height * 0.5f}; }

private:
    // Premultiplied "over".
    static void Over(vec4& dst, vec4 src, float coverage) {
        // src comes in with plain colour and is multiplied here, while dst is already
        // premultiplied. White at alpha 0.5 with coverage 0.5 over a clear pixel stores 0.25 in
        // all four channels, which Save turns back into white at alpha 0.25.
        const float a = src.a * coverage;
        dst = vec4(glm::vec3(src) * a + glm::vec3(dst) * (1.0f - a), a + dst.a * (1.0f - a));
    }

    int _width, _height;
    std::vector<vec4> _pixels;
};

// A gun barrel along a direction, with a muzzle ring at its end.
void Barrel(Image& img, vec2 from, vec2 to, float radius) {
    img.Outlined(Segment(from, to, radius), STEEL);
    // The two ends must differ, or there is no direction to normalise.
    const vec2 dir = glm::normalize(to - from);
    const vec2 side(-dir.y, dir.x);
    // Thin along the barrel and wide across it: radius 20 pointing right gives (9, 26). abs keeps
    // both sizes positive for any direction. The box itself is not rotated, so barrels should run
    // along an axis.
    const vec2 half = glm::abs(dir * radius * 0.45f + side * radius * 1.3f);
    img.Outlined(Box(to - dir * radius * 0.2f, half, 5.0f), STEEL_DARK, 8.0f, 0.0f);
    img.Fill(Segment(from + dir * radius, to - dir * radius * 1.6f, radius * 0.28f),
             STEEL_LIGHT);  // the highlight along the top
}

// `direction` must have length 1 and run along an axis, because the shaft is a box that is not
// rotated. The head is `size` long and the shaft ends 1.75 x size behind the tip, overlapping the
// head slightly so that they join: size 56 gives 98 pixels in all.
void Arrow(Image& img, vec2 tip, vec2 direction, float size, vec4 color) {
    const vec2 side(-direction.y, direction.x);
    const vec2 back = tip - direction * size;
    const Sdf head = Triangle(tip, back + side * size * 0.75f, back - side * size * 0.75f);
    const Sdf shaft =
        Box(back - direction * size * 0.35f, glm::abs(direction * size * 0.4f + side * size * 0.25f), 4.0f);
    img.Outlined(Union(head, shaft), color, 7.0f, 0.0f);
}

void BasicGun(Image& img) {
    // The body parts come before the barrel, which then overlaps them.
    img.Outlined(Box({92, 140}, {52, 40}, 14), STEEL_DARK);
    img.Outlined(Box({70, 186}, {18, 34}, 8), STEEL_DARK);
    Barrel(img, {110, 124}, {222, 124}, 20);
    img.Fill(Box({80, 118}, {30, 6}, 6), STEEL_LIGHT);
}

void GatlingGun(Image& img) {
    img.Outlined(Box({70, 128}, {46, 58}, 16), STEEL_DARK);
    for (int i = 0; i < 3; ++i)
        Barrel(img, {100, 88.0f + 40.0f * i}, {226, 88.0f + 40.0f * i}, 14);
    // Painted after the three barrels, at y 88, 128 and 168, so this band crosses over them all.
    img.Outlined(Box({160, 128}, {12, 66}, 6), STEEL_DARK, 8.0f, 0.0f);
    img.Fill(Box({62, 90}, {28, 7}, 7), STEEL_LIGHT);
}

void Saw(Image& img) {
    const vec2 c = img.Center();
    // Reaches 4 pixels past the base of the teeth at 88, so no gap shows between tooth and disc.
    Sdf blade = Circle(c, 92);
    const int teeth = 14;
    for (int i = 0; i < teeth; ++i) {
        // Each tooth rises along the turn and drops sheer, like a real blade.
        const float a0 = 2.0f * PI * i / teeth, a1 = 2.0f * PI * (i + 1) / teeth;
        const vec2 base0 = c + 88.0f * vec2(std::cos(a0), std::sin(a0));
        const vec2 base1 = c + 88.0f * vec2(std::cos(a1), std::sin(a1));
        // Shares its angle with base1, which makes that side of the tooth run straight along the
        // radius.
        const vec2 tip = c + 118.0f * vec2(std::cos(a1), std::sin(a1));
        // Union keeps copies of both shapes, so blade can be replaced by a shape built from
        // itself.
        blade = Union(blade, Triangle(base0, tip, base1));
    }
    img.Outlined(blade, Hex(0xC9D3DE), 7.0f);
    img.Fill(Ring(c, 66, 10), STEEL_LIGHT);
    img.Outlined(Circle(c, 30), STEEL_DARK, 6.0f);
    img.Fill(Circle(c, 10), OUTLINE);
    // The box covers only the upper left quarter around the centre, leaving a quarter arc of the
    // ring as the highlight. Coin, Switch and Gear cut theirs the same way.
    img.Fill(Intersect(Ring(c, 78, 8), Box(c + vec2(-45, -45), {45, 45})), WHITE);
}

void VerticalGun(Image& img, bool up) {
    // Mirrors each vertical offset. As y runs downwards, the upward gun has its body at y 184, its
    // muzzle at 88 and its arrow tip at 16.
    const float s = up ? 1.0f : -1.0f;
    const vec2 c = img.Center();
    img.Outlined(Box(c + vec2(0, 56 * s), {46, 34}, 14), STEEL_DARK);
    Barrel(img, c + vec2(0, 30 * s), c + vec2(0, -40 * s), 20);
    Arrow(img, c + vec2(0, -112 * s), {0, -s}, 56, GREEN);
}

void Coin(Image& img) {
    const vec2 c = img.Center();
    // The face of radius 100 goes over this disc of 118, leaving an 18 pixel rim.
    img.Fill(Circle(c, 118), GOLD_RIM);
    img.Fill(Circle(c, 100), GOLD);
    img.Fill(Ring(c, 72, 10), GOLD_RIM);
    img.Fill(Box(c, {14, 44}, 7), GOLD_RIM);
    img.Fill(Intersect(Ring(c, 86, 10), Box(c + vec2(-60, -60), {60, 60})), Hex(0xFFF1B8));
}

void Lock(Image& img) {
    const vec2 c = img.Center();
    // The box removes the ring from y 128 down, leaving an open shackle. Its cut ends are hidden
    // by the body, which starts at y 104 and is painted next.
    img.Outlined(Cut(Ring(c + vec2(0, -30), 56, 26), Box(c + vec2(0, 40), {80, 40})), STEEL_LIGHT);
    img.Outlined(Box(c + vec2(0, 44), {86, 68}, 18), GOLD);
    img.Fill(Union(Circle(c + vec2(0, 30), 18), Box(c + vec2(0, 60), {8, 26}, 4)), OUTLINE);
    img.Fill(Box(c + vec2(-58, 44), {8, 46}, 6), Hex(0xFFF1B8));
}

void Switch(Image& img, bool on) {
    const vec2 c = img.Center();
    // The radius equals the half height, so the ends are half circles centred 52 from the middle.
    // The knob sits on that same point and keeps an even 12 pixel margin around the end.
    img.Outlined(Box(c, {104, 52}, 52), on ? GREEN : Hex(0x9AA5B4), 8.0f, 0.1f);
    const vec2 knob = c + vec2(on ? 52.0f : -52.0f, 0.0f);
    img.Shadow(Circle(knob, 40), {0, 6}, 10, 0.35f);
    img.Fill(Circle(knob, 40), WHITE);
    img.Fill(Intersect(Ring(knob, 28, 6), Box(knob + vec2(-20, -20), {20, 20})), Hex(0xDDE3EA));
}

void Finger(Image& img) {
    // A pointing hand: the index finger up, the other fingers curled on the palm.
    const Sdf finger = Segment({104, 38}, {104, 150}, 22);
    const Sdf palm = Box({150, 184}, {56, 50}, 28);
    const Sdf curled = Union(Union(Circle({142, 138}, 20), Circle({174, 142}, 20)), Circle({200, 150}, 18));
    const Sdf thumb = Segment({100, 200}, {66, 156}, 18);
    // Joined before outlining, so the outline runs around the whole hand and not between its
    // parts.
    const Sdf hand = Union(Union(finger, palm), Union(curled, thumb));
    img.Shadow(hand, {6, 8}, 12, 0.3f);
    img.Outlined(hand, WHITE, 8.0f, 0.12f);
    img.Fill(Box({104, 46}, {10, 8}, 6), Hex(0xF4C7B5));
}

void RadialBurst(Image& img) {
    const vec2 c = img.Center();
    const int rays = 16;
    img.Fill(
        [=](vec2 p) {
            const vec2 d = p - c;
            const float angle = std::atan2(d.y, d.x);
            // Where the angle falls within its ray's period, 0 to 1, with the same whole turn
            // added as in Toothed.
            const float t = std::fmod((angle / (2.0f * PI) + 1.0f) * rays, 1.0f);
            const float wedge = std::abs(t - 0.5f) - 0.22f;  // half of each period is a ray
            // wedge is a fraction of a period, negative for t from 0.28 to 0.72. Multiplying by
            // the arc length of one period turns it into pixels, so edges stay equally sharp at
            // every radius: at 100 a period is 39.3 pixels and a ray about 17. The second term
            // ends the rays at radius 124.
            return std::max(wedge * glm::length(d) * 2.0f * PI / rays, glm::length(d) - 124.0f);
        },
        Hex(0xFFE9A0, 0.75f));
    img.Fill(Circle(c, 54), Hex(0xFFF6D5, 0.6f));
}

void Gear(Image& img) {
    const vec2 c = img.Center();
    // The hole is part of the shape, so the outline also runs inside it and narrows it from radius
    // 36 to 28.
    img.Outlined(Cut(Toothed(c, 84, 112, 8, false), Circle(c, 36)), STEEL_LIGHT);
    img.Fill(Intersect(Ring(c, 66, 10), Box(c + vec2(-50, -50), {50, 50})), WHITE);
}

void Reload(Image& img) {
    const vec2 c(124, 138);
    auto at = [&](float degrees, float radius) {
        // With y downwards, growing angles turn clockwise on the screen: -90 is the top and 0 the
        // right.
        return c + radius * vec2(std::cos(degrees * PI / 180.0f), std::sin(degrees * PI / 180.0f));
    };
    // A ring open at the upper right; the arrow at its top end points on, clockwise.
    const Sdf arc = Cut(Ring(c, 72, 28), Triangle(c, at(-84, 160), at(-8, 160)));
    const vec2 end = at(-84, 72);
    const Sdf head = Triangle(end + vec2(52, 0), end + vec2(4, -40), end + vec2(4, 40));
    img.Outlined(Union(arc, head), GREEN, 8.0f, 0.1f);
}

void Check(Image& img) {
    // Both strokes share the corner (106, 184) and are joined first, so no outline crosses the
    // bend.
    img.Outlined(Union(Segment({56, 132}, {106, 184}, 18), Segment({106, 184}, {200, 76}, 18)), GREEN, 8.0f,
                 0.0f);
}

void Handle(Image& img) {
    const vec2 c = img.Center();
    img.Shadow(Circle(c, 100), {0, 8}, 14, 0.35f);
    img.Outlined(Circle(c, 100), WHITE, 8.0f, 0.1f);
    img.Fill(Circle(c, 40), PLAYER);
}

void DropdownArrow(Image& img) {
    img.Fill(Triangle({48, 84}, {208, 84}, {128, 184}), WHITE);
}

// A big rounded button with a darker bottom edge for depth.
void Button(Image& img, vec4 face, vec4 edge, int width, int height) {
    // Uses the given size, not that of the image, so a job must pass the same numbers in both
    // places.
    const vec2 c(width * 0.5f, height * 0.5f);
    const vec2 half(width * 0.5f - 10.0f, height * 0.5f - 12.0f);
    img.Shadow(Box(c + vec2(0, 4), half, 30), {0, 6}, 10, 0.25f);
    img.Fill(Box(c + vec2(0, 6), half, 30), edge);
    // Shorter and higher than the edge box: at a height of 176 the face covers y 14 to 154 and the
    // edge 18 to 170, so 16 pixels of edge show below and none above.
    img.Fill(Box(c - vec2(0, 4), half - vec2(0, 6), 30), face, 0.1f);
    img.Fill(Box(c - vec2(0, half.y - 20), {half.x - 40, 6}, 6), vec4(1, 1, 1, 0.35f));
}

void WeaponTile(Image& img) {
    const vec2 c = img.Center();
    img.Shadow(Box(c, {100, 100}, 30), {0, 10}, 16, 0.35f);
    img.Fill(Box(c, {100, 100}, 30), WHITE);
    // Smaller and 4 pixels lower than the white box, which leaves a white rim of 12 pixels at the
    // top, 8 at the sides and 4 at the bottom.
    img.Fill(Box(c + vec2(0, 4), {92, 92}, 26), Hex(0xEAF2FF), 0.15f);
}

void Close(Image& img) {
    const vec2 c = img.Center();
    // Both bars are one shape before outlining, so no outline cuts through the crossing.
    const Sdf cross = Union(Segment(c + vec2(-64, -64), c + vec2(64, 64), 20),
                            Segment(c + vec2(-64, 64), c + vec2(64, -64), 20));
    img.Outlined(cross, STEEL_DARK, 7.0f, 0.0f);
}

// A pilot seen from the front, for the skin shop: the shapes and colours of the pilot
// models (tools/generate_chopper_content.py: torso 0.36 x 0.42 at 0.2, head 0.34 at 0.62,
// helmet 0.38 x 0.22 at 0.7, arms at +-0.24, legs at +-0.1), on a light disc.
void PilotPortrait(Image& img, vec4 helmet, vec4 suit) {
    const vec2 c = img.Center();
    constexpr float S = 225.0f;  // pixels per world unit
    // Flips y, which runs upwards in the model, and puts model height 0.34 at the image centre:
    // the head at 0.62 lands at 128 - 0.28 x 225 = 65.
    const auto at = [&](float x, float y) { return vec2(c.x + x * S, c.y - (y - 0.34f) * S); };
    img.Fill(Circle(c, 120), Hex(0xEAF2FF));
    img.Fill(Ring(c, 120, 6), Hex(0xC9D8EE));
    const vec4 skin = Hex(0xFFD2A6);
    for (const float x : {-0.1f, 0.1f})
        img.Outlined(Box(at(x, -0.02f), vec2(0.06f, 0.1f) * S, 0.06f * S), suit, 6.0f);
    for (const float x : {-0.24f, 0.24f})
        img.Outlined(Box(at(x, 0.2f), vec2(0.055f, 0.13f) * S, 0.055f * S), suit, 6.0f);
    // Painted after the legs and arms to cover their inner ends; the head and then the helmet
    // follow for the same reason.
    img.Outlined(Box(at(0, 0.2f), vec2(0.18f, 0.21f) * S, 0.07f * S), suit, 6.0f);
    img.Outlined(Circle(at(0, 0.62f), 0.17f * S), skin, 6.0f, 0.0f);
    img.Fill(Circle(at(-0.06f, 0.565f), 0.022f * S), OUTLINE);
    img.Fill(Circle(at(0.06f, 0.565f), 0.022f * S), OUTLINE);
    const Sdf cap =
        Cut(Box(at(0, 0.7f), vec2(0.19f, 0.11f) * S, 0.1f * S), Box(at(0, 0.55f), vec2(0.3f, 0.06f) * S));
    img.Outlined(cap, helmet, 6.0f);
    img.Fill(Box(at(-0.07f, 0.76f), vec2(0.06f, 0.015f) * S, 0.015f * S), vec4(1, 1, 1, 0.45f));
}

// The desktop icon: the player's chopper of hinged blocks against the sky.
void AppIcon(Image& img) {
    const vec2 c = img.Center();
    img.Fill(Box(c, {120, 120}, 44), OUTLINE);
    // The negative fade makes the sky darker at the top, about 0.78 of the colour, and brighter
    // towards the bottom.
    img.Fill(Box(c, {112, 112}, 38), Hex(0x8FD3FF), -0.5f);
    const Sdf rotor = Union(Box({118, 66}, {84, 7}, 7), Segment({118, 70}, {118, 100}, 7));
    const Sdf blocks =
        Union(Union(Box({82, 128}, {26, 26}, 8), Box({136, 128}, {26, 26}, 8)), Box({109, 176}, {26, 20}, 8));
    const Sdf tail = Union(Segment({162, 128}, {212, 112}, 9), Box({214, 106}, {12, 18}, 5));
    const Sdf skid = Union(Segment({70, 212}, {150, 212}, 6), Segment({92, 196}, {92, 212}, 5));
    img.Shadow(Union(blocks, tail), {0, 10}, 14, 0.25f);
    img.Outlined(Union(Union(rotor, skid), tail), STEEL, 7.0f, 0.1f);
    // Painted after the rotor, skid and tail, so the blocks cover the places where those attach.
    img.Outlined(blocks, PLAYER, 7.0f, 0.2f);
    img.Fill(Box({82, 124}, {15, 14}, 6), Hex(0xDDF3FF));
    img.Fill(Circle({82, 128}, 8), GOLD);
    img.Fill(Box({136, 112}, {18, 4}, 3), vec4(1, 1, 1, 0.4f));
}

// One sprite to write: the name becomes the file name, and draw gets a clear image of the given
// size.
struct Job {
    const char* name;
    int width, height;
    std::function<void(Image&)> draw;
};

}  // namespace

int main(int argc, char** argv) {
    // Checked before the folder form, as it takes one more argument.
    if (argc == 3 && std::string(argv[1]) == "--icon") {
        Image icon(256, 256);
        AppIcon(icon);
        if (!icon.Save(argv[2])) {
            std::fprintf(stderr, "chopper_spritegen: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: chopper_spritegen <output folder> | --icon <file.png>\n");
        // 2 marks wrong usage, while 1 marks a file that could not be written.
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<Job> jobs = {
        {"BasicGun", 256, 256, BasicGun},
        {"GatlingGun", 256, 256, GatlingGun},
        {"Saw", 256, 256, Saw},
        {"UpwardGun", 256, 256, [](Image& i) { VerticalGun(i, true); }},
        {"DownwardGun", 256, 256, [](Image& i) { VerticalGun(i, false); }},
        {"Coin", 256, 256, Coin},
        {"Lock", 256, 256, Lock},
        {"SwitchOn", 256, 144, [](Image& i) { Switch(i, true); }},
        {"SwitchOff", 256, 144, [](Image& i) { Switch(i, false); }},
        {"Finger", 256, 256, Finger},
        {"RadialBurst", 256, 256, RadialBurst},
        {"SettingsGear", 256, 256, Gear},
        {"Reload", 256, 256, Reload},
        {"Check", 256, 256, Check},
        {"SliderHandle", 256, 256, Handle},
        {"DropdownArrow", 256, 256, DropdownArrow},
        {"ButtonGreen", 440, 176, [](Image& i) { Button(i, GREEN, Hex(0x23A35C), 440, 176); }},
        {"ButtonGold", 440, 176, [](Image& i) { Button(i, GOLD, GOLD_RIM, 440, 176); }},
        {"ButtonOrange", 440, 176, [](Image& i) { Button(i, Hex(0xFF9A3D), Hex(0xC9620A), 440, 176); }},
        {"ButtonDisabled", 440, 176, [](Image& i) { Button(i, Hex(0xB8C1CC), Hex(0x7D8896), 440, 176); }},
        {"WeaponTile", 256, 256, WeaponTile},
        {"Close", 256, 256, Close},
        // Character skins, in the skin catalog's order; colours of their helmet and suit materials.
        {"SkinPilot", 256, 256, [](Image& i) { PilotPortrait(i, PLAYER, Hex(0xF6F7FB)); }},
        {"SkinPilotRed", 256, 256, [](Image& i) { PilotPortrait(i, Hex(0xFF4D4D), Hex(0xF6F7FB)); }},
        {"SkinPilotAce", 256, 256, [](Image& i) { PilotPortrait(i, GOLD, Hex(0x2B3A55)); }},
        {"SkinPilotScout", 256, 256, [](Image& i) { PilotPortrait(i, Hex(0x4BE0A8), Hex(0x7A8B4A)); }},
        {"SkinPilotNight", 256, 256, [](Image& i) { PilotPortrait(i, Hex(0x6B4BD8), Hex(0x4A4A58)); }},
        {"SkinPilotCoral", 256, 256, [](Image& i) { PilotPortrait(i, Hex(0xFF7EB6), Hex(0xF6F7FB)); }},
    };
    for (const Job& job : jobs) {
        // A new image for each job, so nothing carries over from the sprite before.
        Image image(job.width, job.height);
        job.draw(image);
        const std::string path = folder + "/" + job.name + ".png";
        // The folder is not created here and must exist. The first failure ends the run, leaving
        // the sprites already written in place.
        if (!image.Save(path)) {
            std::fprintf(stderr, "chopper_spritegen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("wrote %zu sprites to %s\n", jobs.size(), folder.c_str());
    return 0;
}
