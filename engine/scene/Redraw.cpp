/*
 * Keeps one flag, raised by request() and lowered by take(), and a count of live Drawing objects
 * that stops targetDrawn() from raising it.
 */
#include "engine/scene/Redraw.h"

namespace engine::redraw {
namespace {
// The first frame is always drawn.
bool changed = true;
int framing = 0;
}  // namespace

void request() {
    changed = true;
}

bool requested() {
    return changed;
}

bool take() {
    bool was = changed;
    changed = false;
    return was;
}

Drawing::Drawing() {
    ++framing;
}

Drawing::~Drawing() {
    --framing;
}

bool drawing() {
    return framing > 0;
}

void targetDrawn() {
    if (!drawing()) request();
}

}  // namespace engine::redraw
