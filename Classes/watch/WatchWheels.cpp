// The strips a finger drags: the hour and minute wheels of the alarm panel, and the tint, track and place lists of
// the mode panel. The numbers live in the classes of Wheels.h; here the touches reach them and the pictures
// follow them.
#include <cmath>

#include "app/MySoundManager.h"
#include "engine/input/Touch.h"
#include "watch/ZumiWatchGameScene.h"

using namespace engine;

namespace {

// The pads share this depth among the scene's children, one below the masks of cropMask, which
// therefore cover the strips where they run past a pad.
constexpr int kPadZ = 4;
// These counts must equal the lengths of the lists in buildPickers, because pickerTap uses them to
// turn a tag from the second copy back into a value.
constexpr int kTracksShown = 7, kPlacesShown = 8;
// Release speeds are held to this many of the pad's points a frame.
constexpr float kFastest = 100;

Sprite* child(Node* parent, const std::string& name, Vec2 at, Vec2 anchor = {0.5f, 0.5f}) {
    Sprite* sprite = Sprite::create(name);
    sprite->setAnchor(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// Compares in window points, with the edges counted as inside. The two converted corners describe
// the box only while no parent is rotated.
bool inside(const Node* node, Vec2 world) {
    if (!node) return false;
    const Rect box = node->boundingBox();
    const Vec2 corner =
        node->parent() ? node->parent()->toWorldSpace({box.minX(), box.minY()}) : Vec2{box.minX(), box.minY()};
    const Vec2 far =
        node->parent() ? node->parent()->toWorldSpace({box.maxX(), box.maxY()}) : Vec2{box.maxX(), box.maxY()};
    return world.x >= corner.x && world.x <= far.x && world.y >= corner.y && world.y <= far.y;
}

// A node's box in window points.
Rect worldBox(const Node* node) {
    // Unlike inside, this needs a node that has a parent.
    const Rect box = node->boundingBox();
    const Vec2 a = node->parent()->toWorldSpace({box.minX(), box.minY()});
    const Vec2 b = node->parent()->toWorldSpace({box.maxX(), box.maxY()});
    return {{a.x, a.y}, {b.x - a.x, b.y - a.y}};
}

}  // namespace

// --- Building --------------------------------------------------------------------------------------------------------

void CZumiWatchGameScene::buildPickers() {
    // Builds the three lists of the mode panel, hidden. Pads are placed in scaled window points,
    // while everything within them uses the pad's own unscaled points, which is why touch
    // distances are divided by scaleY later.
    const float w = screenSize.width, sX = scaleX, sY = scaleY, rows = tallOffsets.modeRows;

    colorPad = Sprite::create("mode/watch_color_pad.png");
    colorPad->setScale(sX, sY);
    colorPad->setPosition({109 * sX, 528.5f * sY + rows});
    colorPad->setVisible(false);
    addChild(colorPad, kPadZ);
    const Size pad = colorPad->contentSize();
    colorStrip = child(colorPad, "mode/watch_color_pad_scroll.png", {pad.width / 2, pad.height / 2});
    colorMarker = child(colorStrip, "mode/watch_colors/color_sel_pad.png", {});
    colorMarker->setVisible(false);
    Sprite* last = nullptr;
    // Tiles hang from their top edges, 92 apart: tile 0 begins 30 below the pad's height and tile
    // 10 at 950 below it. File names count from 1, but the tag, which becomes the stored colour,
    // counts from 0.
    for (int i = 0; i < 11; ++i) {
        last = child(colorStrip, "mode/watch_colors/watch_color" + std::to_string(i + 1) + ".png",
                     {pad.width / 2, pad.height - 30 - 92 * float(i)}, {0.5f, 1});
        last->setTag(i);
    }
    // The last figure is the strip position that brings the final tile's bottom to 30 above the
    // pad's bottom, for a strip as high as the pad. With a pad of 400 and a tile of 80, the tile's
    // top is at -550, giving 80 + 30 + 550 + 200 = 860.
    colors.setup(pad.height / 2, pad.height / 2,
                 last->boundingBox().size.height + 30 - last->position().y + pad.height / 2);
    // This finds the chosen tile by its tag, so it has to follow the loop that creates the tiles.
    selColorPadPos();

    // The picker is held by reference, so the loop below fills the scene's own members and not a
    // copy.
    struct Build {
        Picker& picker;
        const char *pad, *overlay, *strip;
        float extra;
        std::vector<std::string> items;
        Vec2 at;
    };
    std::vector<std::string> tracks, places;
    for (int i = 1; i <= kTracksShown; ++i) tracks.push_back("mode/alarm_music_tracks/t" + std::to_string(i) + ".png");
    // The position in this list becomes the stored place number and must agree with the switch in
    // getWatchBackgrounds, with black after the seven drawn places.
    for (const char* name : {"default", "garden", "field", "lake", "suburban", "town", "forest", "black"})
        places.push_back(std::string("mode/background_texts/") + name + ".png");
    Build builds[] = {
        {trackPicker,
         "mode/alarm_music_pad.png",
         "mode/alarm_music_overlay.png",
         "mode/alarm_music_pad_scroll.png",
         45,
         tracks,
         {310 * sX, 527 * sY + rows}},
        {placePicker,
         "mode/background_pad.png",
         "mode/background_overlay.png",
         "mode/background_pad_scroll.png",
         100,
         places,
         {w - 119 * sX, 527 * sY + rows}},
    };
    for (Build& b : builds) {
        Picker& p = b.picker;
        p.pad = Sprite::create(b.pad);
        p.pad->setScale(sX, sY);
        p.pad->setPosition(b.at);
        p.pad->setVisible(false);
        addChild(p.pad, kPadZ);
        const Size size = p.pad->contentSize();
        const Vec2 centre{size.width / 2, size.height / 2};
        child(p.pad, b.pad, centre);
        child(p.pad, b.overlay, centre);
        p.items = int(b.items.size());
        // Two equal strips follow each other so the list can run round. Tags go on counting in the
        // second one: with 7 tracks they are 0 to 6 and then 7 to 13.
        for (int copy = 0; copy < 2; ++copy) {
            Sprite* strip = child(p.pad, b.strip, centre);
            p.strips[copy] = strip;
            const Size s = strip->contentSize();
            for (int i = 0; i < p.items; ++i)
                child(strip, b.items[std::size_t(i)], {s.width / 2, s.height - 30 - 60 * float(i)}, {0.5f, 1})
                    ->setTag(i + copy * p.items);
            Node* item = strip->childByTag(copy * p.items);
            p.markers[copy] =
                child(strip, "mode/alarm_music_selected_pad.png", {s.width / 2, item->boundingBox().midY()});
            // The negative depth puts the marker behind the item names rather than over them.
            p.markers[copy]->setZ(-1);
            p.markers[copy]->setVisible(copy == 0);
        }
        // The list opens with its first item at the top of the pad.
        const float height = p.strips[0]->contentSize().height;
        // The strip hangs by its centre, so a pad of 300 and a strip of 500 give 300 - 250 = 50,
        // which puts the strip's top edge level with the pad's.
        p.strip.setup(size.height - height / 2, height + b.extra, centre.y);
        syncPicker(p);
    }
}

// The order of steps matters: the overlay, both wheels and the selection pad must exist before
// drawAlarmDigit measures them, and drawAlarmText needs the hour wheel that drawAlarmDigit has set
// up.
void CZumiWatchGameScene::buildWheels() {
    timePad = Sprite::create("alarmset/time_pad_bottom.png");
    timePad->setScale(scaleX, scaleY);
    timePad->setPosition({320 * scaleX, 475 * scaleY + tallOffsets.alarmWheels});
    timePad->setVisible(false);
    addChild(timePad, kPadZ);
    const Size pad = timePad->contentSize();
    child(timePad, "alarmset/time_pad_bottom.png", {pad.width / 2, pad.height / 2});
    timeOverlay = child(timePad, "alarmset/time_pad_overlay.png", {pad.width / 2, pad.height / 2});
    const Size overlay = timeOverlay->contentSize();
    for (int copy = 0; copy < 2; ++copy) {
        hourCopies[copy] = child(timeOverlay, "alarmset/hour_scroll.png", {}, {0, 1});
        minuteCopies[copy] = child(timeOverlay, "alarmset/minute_scroll.png", {}, {0, 1});
    }
    const float hourWidth = hourCopies[0]->contentSize().width, minuteWidth = minuteCopies[0]->contentSize().width;
    // The minute column's place depends on the width of the hour strip, so positions are set in a
    // second pass, once both strips are loaded. The height set here is replaced by syncWheel.
    for (int copy = 0; copy < 2; ++copy) {
        hourCopies[copy]->setPosition({6, hourCopies[copy]->contentSize().height});
        minuteCopies[copy]->setPosition({hourWidth + 12, minuteCopies[copy]->contentSize().height});
    }
    // The gaps of 12 and 20 reappear as column limits in touchesBegan and touchesMoved; change
    // them together, or fingers will take hold of the wrong column.
    apmColumn = child(timeOverlay, "alarmset/int_scroll.png", {hourWidth + minuteWidth + 20, 0}, {0, 0});
    selectionPad = child(timeOverlay, "alarmset/selected_time_pad.png", {overlay.width / 2, overlay.height}, {0.5f, 1});
    const float selection = selectionPad->contentSize().height;
    // drawNumber takes its place from these cursors. The x set here is kept for later redraws,
    // while drawAlarmDigit supplies the height of each label.
    hourCursor = {hourWidth - 38, overlay.height - selection / 2};
    minuteCursor = {minuteWidth - 31, overlay.height - selection / 2};
    drawAlarmDigit(1, committed_.internTime > 0);
    drawAlarmDigit(2, false);
    drawAlarmText();
}

// --- Pictures from numbers -------------------------------------------------------------------------------------------

void CZumiWatchGameScene::syncWheel(const watch::AlarmWheel& wheel, Sprite* const copies[2]) {
    // The wheel's numbers are the source and the sprites follow: x stays and y comes from the
    // wheel. Call this after anything that moves a wheel, or the picture lags behind the value.
    for (int copy = 0; copy < 2; ++copy)
        if (copies[copy]) copies[copy]->setPosition({copies[copy]->position().x, wheel.top(copy)});
}

void CZumiWatchGameScene::syncPicker(Picker& picker) {
    for (int copy = 0; copy < 2; ++copy)
        if (picker.strips[copy])
            picker.strips[copy]->setPosition({picker.strips[copy]->position().x, picker.strip.y(copy)});
}

// Takes the result of a wheel's move or coast, so a tick is heard when the wheel reports one and
// the watch sound is on.
void CZumiWatchGameScene::playWheelSound(bool ticked) {
    if (ticked && watchSound != 0) audio::playEffect(watch::kWheelSound);
}

// Sets up one wheel and redraws its labels: 1 is the hours, any other number the minutes, for
// which twentyFour has no effect. Before buildWheels has made the overlay it does nothing.
void CZumiWatchGameScene::drawAlarmDigit(int wheel, bool twentyFour) {
    if (!timeOverlay) return;
    const float overlay = timeOverlay->contentSize().height, selection = selectionPad->contentSize().height;
    watch::AlarmWheel& w = wheel == 1 ? hours : minutes;
    Sprite* const* copies = wheel == 1 ? hourCopies : minuteCopies;
    Vec2& cursor = wheel == 1 ? hourCursor : minuteCursor;
    // The setup must come before values() and labelY() are used below, since the number of labels
    // changes between 12 and 24.
    w.setup(wheel == 1 ? (twentyFour ? 24 : 12) : 60, overlay, selection);
    const Vec2 start = cursor;
    for (int copy = 0; copy < 2; ++copy) {
        // The old labels go first; otherwise a switch between 12 and 24 hours would draw new
        // numbers over them.
        copies[copy]->removeAllChildren(true);
        for (int k = 0; k < w.values(); ++k) {
            cursor = {start.x, w.labelY(k)};
            // The second argument tells drawNumber which strip to write on: 5 and 7 are the two
            // hour copies, 6 and 8 the two minute copies.
            drawNumber(k, wheel == 1 ? (copy == 0 ? 5 : 7) : (copy == 0 ? 6 : 8));
        }
        copies[copy]->setVisible(true);
    }
    // The starting cursor is put back so that the next redraw begins from the same x.
    cursor = start;
    syncWheel(w, copies);
}

// Row 0 is left without a text, AM stands in row 1 and PM in row 2, the same rows showAlarmTime
// and setAlarmTime use. With a selection pad 114 high the rows are 100 apart, so AM sits 100 and
// PM 200 below the centre of row 0.
void CZumiWatchGameScene::drawAlarmText() {
    const float top = hours.rowCentre(0), selection = selectionPad->contentSize().height;
    const float width = apmColumn->contentSize().width;
    child(apmColumn, "alarmset/am_text.png", {width - 5, top - (selection - 14)}, {1, 0.5f});
    child(apmColumn, "alarmset/pm_text.png", {width - 5, top - 2 * (selection - 14)}, {1, 0.5f});
}

// --- The alarm on the wheels -----------------------------------------------------------------------------------------

void CZumiWatchGameScene::showAlarmTime() {
    int h = committed_.alarmHour, m = committed_.alarmMinute;
    // A negative hour or minute means no alarm time is stored. The wheels then show zero, and the
    // confirmed apm is reset as well, so this method does more than draw.
    if (h < 0 || m < 0) {
        h = m = 0;
        committed_.apm = 0;
    }
    int value = h, row = 0;
    if (committed_.internTime != 0) {
        // The 24-hour wheel reads in row 0, and a stored afternoon hour is widened: 7 with apm 2
        // becomes 19.
        value = committed_.apm == 2 ? h + 12 : h;
    } else if (committed_.apm == 1) {
        row = 1;
    } else if (committed_.apm == 2) {
        row = 2;
    } else if (h < 12) {
        row = 1;
    } else {
        // An hour stored without an apm mark is split for the 12-hour wheel: 15 becomes 3 in the
        // PM row, and hours under 12 go to the AM row unchanged.
        value = h - 12, row = 2;
    }
    // Both wheels are set to the same row, so hour and minute read as one line under the selection
    // pad.
    hours.place(value, row);
    minutes.place(m, row);
    syncWheel(hours, hourCopies);
    syncWheel(minutes, minuteCopies);
    selectionPad->setPosition({selectionPad->position().x, hours.selectionY(row)});
}

void CZumiWatchGameScene::getAlarmTime() {
    // A wheel still turning, or stopped between rows, settles first: what is confirmed is what the rows show.
    hours.settle();
    // Settling both wheels also matters because setAlarmTime returns without storing anything
    // while either one still has speed.
    minutes.settle();
    syncWheel(hours, hourCopies);
    syncWheel(minutes, minuteCopies);
    const int row = hours.rowOfSelection(selectionPad->position().y);
    setAlarmTime(row == 2 ? 1 : row == 1 ? 2 : 3);
}

// The argument counts rows from the bottom: 1 is PM, 2 is AM and 3 is the top row, used for 24
// hours. The wheels count from the top, so 1 becomes row 2 and 3 becomes row 0. The results go to
// pending_, and the confirmed alarm stays as it was.
void CZumiWatchGameScene::setAlarmTime(int row) {
    if (hours.velocity != 0 || minutes.velocity != 0) return;
    const int r = row == 1 ? 2 : row == 2 ? 1 : 0;
    pending_.apm = row == 1 ? 2 : row == 2 ? 1 : 0;
    pending_.alarmHour = hours.row(r);
    pending_.alarmMinute = minutes.row(r);
}

// Takes the distance in window points and converts it to the pad's points itself, so callers must
// not divide by scaleY first.
void CZumiWatchGameScene::TableMove(float d, int wheel) {
    if (d == 0 || ringing()) return;
    if (wheel == 1) {
        playWheelSound(hours.move(d / scaleY));
        syncWheel(hours, hourCopies);
    } else if (wheel == 2) {
        playWheelSound(minutes.move(d / scaleY));
        syncWheel(minutes, minuteCopies);
    }
}

// Brings the hour wheel onto a row and then lets both strips follow.
void CZumiWatchGameScene::stepHourScroll() {
    hours.snap();
    syncWheel(hours, hourCopies);
}

void CZumiWatchGameScene::stepMinuteScroll() {
    minutes.snap();
    syncWheel(minutes, minuteCopies);
}

// --- Coasting, once a frame ------------------------------------------------------------------------------------------

void CZumiWatchGameScene::OnTimerColor(float) {
    // touchPicker keeps its value after the finger lifts, until the next touch begins, so a colour
    // strip that was let go still passes true here while it coasts. The sprite is moved when coast
    // reports a change.
    if (!colorStrip || !panelOpen()) return;
    if (colors.coast(modePanel->visible() && touchPicker == 1))
        colorStrip->setPosition({colorStrip->position().x, colors.y()});
}

void CZumiWatchGameScene::OnTimerHour(float) {
    if (!timeOverlay || !panelOpen() || hours.velocity == 0) return;
    // A last touch in any of the three columns passes true, not just one on the hours, so a wheel
    // can go on coasting while the other is being handled.
    playWheelSound(hours.coast(alarmPanel->visible() && touchColumn >= 1 && touchColumn <= 3));
    syncWheel(hours, hourCopies);
}

void CZumiWatchGameScene::OnTimerMinute(float) {
    if (!timeOverlay || !panelOpen() || minutes.velocity == 0) return;
    playWheelSound(minutes.coast(alarmPanel->visible() && touchColumn >= 1 && touchColumn <= 3));
    syncWheel(minutes, minuteCopies);
}

// --- Taps on the lists -----------------------------------------------------------------------------------------------

void CZumiWatchGameScene::colorCallback(Vec2 point) {
    // The click sounds even when the tap falls between tiles; the marker and the pending colour
    // then stay as they were.
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    // The point is turned into the strip's own space, so the tiles' boxes match however far the
    // strip has been scrolled.
    const Vec2 local = colorStrip->toNodeSpace(point);
    for (int tag = 0; tag < 11; ++tag)
        if (Node* item = colorStrip->childByTag(tag); item && item->boundingBox().contains(local)) {
            colorMarker->setPosition({item->boundingBox().midX(), item->boundingBox().midY()});
            colorMarker->setVisible(true);
            pending_.color = tag;
            return;
        }
}

// Searches both copies and reports through pendingValue, which is left untouched when no item is
// hit. trackCallback relies on that to notice a miss.
void CZumiWatchGameScene::pickerTap(Picker& picker, Vec2 point, int modulo, int& pendingValue) {
    MySoundManager::shared()->onPlayEffect(kEffectButtonClick);
    for (int copy = 0; copy < 2; ++copy) {
        const Vec2 local = picker.strips[copy]->toNodeSpace(point);
        for (int i = 0; i < picker.items; ++i) {
            Node* item = picker.strips[copy]->childByTag(i + copy * picker.items);
            if (!item || !item->boundingBox().contains(local)) continue;
            picker.markers[copy]->setPosition({picker.markers[copy]->position().x, item->boundingBox().midY()});
            picker.markers[copy]->setVisible(true);
            // Each copy has its own marker, so the other one is hidden to leave a single item
            // marked.
            picker.markers[1 - copy]->setVisible(false);
            // Brings a tag from the second copy back to the value: with 7 tracks, tag 9 gives 2.
            pendingValue = item->tag() % modulo;
            return;
        }
    }
}

void CZumiWatchGameScene::trackCallback(Vec2 point) {
    // -1 is no valid track, so if it is still there after the search the tap missed, and the
    // preview that is playing goes on.
    int chosen = -1;
    pickerTap(trackPicker, point, kTracksShown, chosen);
    if (chosen < 0) return;
    pending_.track = chosen;
    // The previous preview stops before its handle is overwritten; afterwards it could no longer
    // be reached.
    audio::stopEffect(previewSound);
    previewSound = audio::playEffect(watch::Tracks[std::size_t(chosen)].file);
    // With the watch sound off the preview is stopped as soon as it starts, yet the choice is
    // still recorded.
    if (watchSound == 0) audio::stopEffect(previewSound);
}

// A tap records the place in pending_ alone. The masks follow committed_, so they do not change
// with it.
void CZumiWatchGameScene::bgCallback(Vec2 point) {
    pickerTap(placePicker, point, kPlacesShown, pending_.background);
}

// Puts the markers back on the confirmed track and place, on the first copy of each list, which
// drops the look of an unconfirmed tap. A value without an item leaves its markers alone. The
// colour marker is handled by selColorPadPos.
void CZumiWatchGameScene::showModeData() {
    struct Mark {
        Picker& picker;
        int value;
    };
    for (Mark mark : {Mark{trackPicker, committed_.track}, Mark{placePicker, committed_.background}}) {
        Picker& p = mark.picker;
        if (Node* item = p.strips[0]->childByTag(mark.value)) {
            p.markers[0]->setPosition({p.markers[0]->position().x, item->boundingBox().midY()});
            p.markers[0]->setVisible(true);
            p.markers[1]->setVisible(false);
        }
    }
}

void CZumiWatchGameScene::selColorPadPos() {
    // A negative colour means none is chosen, and the marker is left as it is.
    if (committed_.color < 0) return;
    if (Node* item = colorStrip->childByTag(committed_.color)) {
        colorMarker->setPosition({item->boundingBox().midX(), item->boundingBox().midY()});
        colorMarker->setVisible(true);
    }
}

// --- Touches ---------------------------------------------------------------------------------------------------------

void CZumiWatchGameScene::touchesBegan(const std::vector<Touch*>& touches) {
    // Just the first finger is followed, and touches do nothing while the alarm rings; the same
    // test opens the two handlers below.
    if (touches.empty() || ringing()) return;
    const Vec2 at = touches.front()->location();
    touchStart = touchPrevious = at;
    // Clearing both marks matters because they outlive the previous touch and would otherwise send
    // a tap outside the lists to the list used last.
    touchPicker = touchColumn = 0;
    if (!panelOpen()) showMainMenu();
    if (modePanel->visible()) {
        if (inside(colorPad, at)) {
            touchPicker = 1;
            // A finger laid on the colours halts their coasting. The track and place lists move
            // with the finger alone and have no speed to clear.
            colors.velocity = 0;
            colors.coasting = false;
        } else if (inside(trackPicker.pad, at)) {
            touchPicker = 2;
        } else if (inside(placePicker.pad, at)) {
            touchPicker = 3;
        }
    }
    if (alarmPanel->visible()) {
        const Rect box = worldBox(timeOverlay);
        // The widths are scaled because x is in window points. With strips 150 wide and scaleX 1,
        // the hours reach to 162, the minutes to 320, and the AM and PM column takes the rest.
        const float hourWidth = hourCopies[0]->contentSize().width * scaleX;
        const float minuteWidth = minuteCopies[0]->contentSize().width * scaleX;
        const float x = at.x - box.minX();
        if (at.y < box.minY() || at.y > box.maxY()) return;
        if (x >= 0 && x <= hourWidth + 12 * scaleX) {
            touchColumn = 1;
            // Touching a turning wheel stops it where it is, possibly between two rows; releasing
            // it or confirming the alarm lines it up again.
            hours.velocity = 0;
            hours.coasting = false;
        } else if (x > hourWidth + 12 * scaleX && x <= hourWidth + minuteWidth + 20 * scaleX) {
            touchColumn = 2;
            minutes.velocity = 0;
            minutes.coasting = false;
        } else if (x > hourWidth + minuteWidth + 20 * scaleX && x <= box.size.width) {
            touchColumn = 3;
        }
    }
}

void CZumiWatchGameScene::touchesMoved(const std::vector<Touch*>& touches) {
    if (touches.empty() || ringing()) return;
    const Vec2 at = touches.front()->location();
    if (!panelOpen()) showMainMenu();
    // Window y grows upwards, so a finger moving down gives a positive d. The divided value is in
    // the pad's points, the unit the strips and their speeds use.
    const float d = touchPrevious.y - at.y, local = d / scaleY;
    if (modePanel->visible()) {
        // The list is chosen by where the finger is now, not where it began, so a drag that
        // crosses into another list starts moving that one.
        if (inside(colorPad, at)) {
            touchPicker = 1;
            colors.move(local);
            colorStrip->setPosition({colorStrip->position().x, colors.y()});
        } else if (inside(trackPicker.pad, at)) {
            touchPicker = 2;
            trackPicker.strip.move(local);
            syncPicker(trackPicker);
        } else if (inside(placePicker.pad, at)) {
            touchPicker = 3;
            placePicker.strip.move(local);
            syncPicker(placePicker);
        }
        colors.moves.push(local);
    }
    if (alarmPanel->visible()) {
        const Rect box = worldBox(timeOverlay);
        const float hourWidth = hourCopies[0]->contentSize().width * scaleX;
        const float minuteWidth = minuteCopies[0]->contentSize().width * scaleX;
        const float x = at.x - box.minX();
        if (at.y >= box.minY() && at.y <= box.maxY()) {
            if (x >= 0 && x <= hourWidth + 12 * scaleX) {
                touchColumn = 1;
                // TableMove gets the window distance and divides it itself, while the history kept
                // for the release speed takes the value already divided.
                TableMove(d, 1);
                hours.moves.push(local);
            } else if (x > hourWidth + 12 * scaleX && x <= hourWidth + minuteWidth + 20 * scaleX) {
                touchColumn = 2;
                TableMove(d, 2);
                minutes.moves.push(local);
            }
        }
    }
    // This must come last, since d is the step from the previous position to this one.
    touchPrevious = at;
}

void CZumiWatchGameScene::touchesEnded(const std::vector<Touch*>& touches) {
    if (touches.empty() || ringing()) return;
    const Vec2 at = touches.front()->location();
    if (!panelOpen()) showMainMenu();
    // A tap is judged by height alone: less than 10 design points between the start and the end,
    // whatever happened sideways or in between.
    const bool tap = std::fabs(at.y - touchStart.y) < 10 * scaleY;
    if (modePanel->visible()) {
        if (tap) {
            if (touchPicker == 1) colorCallback(at);
            if (touchPicker == 2) trackCallback(at);
            if (touchPicker == 3) bgCallback(at);
        }
        // The speed left from the recent moves is held to kFastest, and OnTimerColor then carries
        // the strip on frame by frame.
        colors.velocity = colors.moves.release(kFastest);
        colors.coasting = true;
    }
    if (alarmPanel->visible()) {
        if (touchColumn == 1) {
            hours.release(kFastest);
            // If the released wheel has no speed and the other is also still, the other is snapped
            // too, so neither is left between rows.
            if (hours.velocity == 0 && minutes.velocity == 0) minutes.snap();
        } else if (touchColumn == 2) {
            minutes.release(kFastest);
            if (minutes.velocity == 0 && hours.velocity == 0) hours.snap();
        }
        syncWheel(hours, hourCopies);
        syncWheel(minutes, minuteCopies);
        const Rect box = worldBox(timeOverlay);
        // Rows can be picked by tapping just in the 12-hour form; with 24 hours the time is read
        // from row 0.
        if (tap && committed_.internTime == 0 && box.contains(at)) {
            const float third = box.size.height / 3;
            // With a box 300 high, a tap in the lowest 100 picks PM, the next 100 picks AM, and
            // the top third changes nothing.
            if (at.y < box.minY() + third) {
                selectionPad->setPosition({selectionPad->position().x, hours.selectionY(2)});
                // If a wheel is still turning this stores nothing, but the selection pad has
                // already moved, and getAlarmTime reads the row from the pad when the alarm is
                // confirmed.
                setAlarmTime(1);
            } else if (at.y < box.minY() + 2 * third) {
                selectionPad->setPosition({selectionPad->position().x, hours.selectionY(1)});
                setAlarmTime(2);
            }
        }
    }
}
