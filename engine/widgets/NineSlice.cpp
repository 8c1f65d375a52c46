/*
 * Stretches a picture over the node's content size in up to nine pieces. Setup finds the frame,
 * takes its size and stores the insets; each draw has nineSlices pair picture parts with node
 * parts, and frameQuads turns the pairs into quads sent in one call. Without a frame the node
 * still initialises but draws nothing.
 */
#include "engine/widgets/NineSlice.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Redraw.h"
#include "engine/widgets/FrameQuad.h"

namespace engine {

bool NineSliceSprite::init(const std::string& name, Rect caps) {
    // One leading '#' is dropped, so "#pad" and "pad" name the same frame.
    std::string key = !name.empty() && name[0] == '#' ? name.substr(1) : name;
    SpriteFrame* frame = sheets::frame(key);
    if (!frame) log("%s was not found", key.c_str());
    // Set before the other init, which takes the frame's name only when this is empty.
    name_ = key;
    return init(frame, caps);
}

bool NineSliceSprite::init(SpriteFrame* frame, Rect caps) {
    if (!Node::init()) return false;
    frame_ = frame;
    if (frame && name_.empty()) name_ = frame->name();
    setAnchor({0.5f, 0.5f});
    setContentSize(originalSize());
    setCapRect(caps);
    return true;
}

Size NineSliceSprite::originalSize() const {
    return frame_ ? widgets::pictureOf(frame_).box : Size{};
}

void NineSliceSprite::setInsets(Insets insets) {
    redraw::change(insets_, insets);
}

void NineSliceSprite::setCapRect(Rect caps) {
    // Needed because insets_ is assigned directly below, not through redraw::change.
    redraw::request();
    Size size = originalSize();
    if (caps.size.width <= 0 || caps.size.height <= 0) {
        insets_ = {size.width / 3, size.width / 3, size.height / 3, size.height / 3};
        return;
    }
    // Caps are measured from the top-left, so minY is the top inset. In a 90 by 60 picture, caps
    // at (20, 10) sized 50 by 30 give left 20, right 20, top 10, bottom 20.
    insets_ = {caps.minX(), size.width - caps.maxX(), caps.minY(), size.height - caps.maxY()};
}

namespace {

// The three spans of one axis: in the picture (0, a, b, total) and on screen (0, a', b', length).
struct Spans {
    float source[4], target[4];
};

// Clamps the caps to the picture, low first, so high gets at most what is left. With total 30 and
// caps of 10, length 100 gives targets 0, 10, 90, 100; length 15 scales the caps by 0.75 to 0,
// 7.5, 7.5, 15, leaving the middle empty.
Spans spans(float total, float low, float high, float length) {
    low = std::clamp(low, 0.f, total), high = std::clamp(high, 0.f, total - low);
    float lowOut = low, highOut = high;
    if (length < low + high && low + high > 0) {
        float k = length / (low + high);
        lowOut = low * k, highOut = high * k;
    }
    return {{0, low, total - high, total}, {0, lowOut, length - highOut, length}};
}

}  // namespace

std::array<SlicePiece, 9> nineSlices(Size picture, Insets insets, Size size) {
    Spans x = spans(picture.width, insets.left, insets.right, size.width);
    // Bottom is the low end because y runs up.
    Spans y = spans(picture.height, insets.bottom, insets.top, size.height);
    std::array<SlicePiece, 9> pieces;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            pieces[row * 3 + column] = {{{x.source[column], y.source[row]},
                                         {x.source[column + 1] - x.source[column], y.source[row + 1] - y.source[row]}},
                                        {{x.target[column], y.target[row]},
                                         {x.target[column + 1] - x.target[column], y.target[row + 1] - y.target[row]}}};
    return pieces;
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    widgets::FramePicture picture = widgets::pictureOf(frame_);
    Size size = contentSize();
    if (size.width <= 0 || size.height <= 0) return;
    Color color = widgets::vertexColor(displayedColor(), displayedOpacity());
    static std::vector<Quad> quads;  // drawing happens on one thread; kept to spare an allocation a frame
    quads.clear();
    for (const SlicePiece& piece : nineSlices(picture.box, insets_, size)) {
        // Pieces with no area in the picture are dropped by frameQuads instead.
        if (piece.local.size.width <= 0 || piece.local.size.height <= 0) continue;
        widgets::frameQuads(picture, piece.part, piece.local, toWorld, color, quads);
    }
    if (!quads.empty()) renderer.drawQuads(frame_->texture(), nullptr, Blend::Normal, quads.data(), quads.size());
}

}  // namespace engine
