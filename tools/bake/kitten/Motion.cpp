/*
 * Describes the cat's animation as clips, each a function from a frame index to a Pose. Most clips
 * set a few key poses on a Timeline, which eases between them and lets ears and tail trail behind;
 * the rest compute their pose by formula. Every pose passes through settle as its last step, again
 * if a clip changes it after the Timeline has done so. Many clips round the frame index down so
 * that neighbouring frames share one drawing. catClips groups the clips by sheet, while the hunger
 * clip, the stills and the head poses are handed out separately.
 */
#include "Motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kitten {

double smooth(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Lags and loop length are counted in frames, and a loop of 0 means the line does not repeat.
// There must be at least one key, and keys must be in rising order of frame.
Timeline::Timeline(std::vector<Key> keys, double earLag, double tailLag, double loop)
    : keys_(std::move(keys)), earLag_(earLag), tailLag_(tailLag), loop_(loop) {}

Pose Timeline::raw(double frame) const {
    // fmod keeps the sign of its input, so the loop length is added and the remainder taken again.
    // With a loop of 66, frame -2 becomes 64, which lets lagging parts at the start read the end
    // of the clip.
    if (loop_ > 0) frame = std::fmod(std::fmod(frame, loop_) + loop_, loop_);
    // Without a loop, a frame before the first key holds the first pose, so ears and tail wait
    // there until their lag has passed.
    if (frame <= keys_.front().frame) return keys_.front().pose;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (frame <= keys_[i].frame) {
            const Key& a = keys_[i - 1];
            const Key& b = keys_[i];
            // Frame numbers that reach this point lie after key a, so the division never meets a
            // zero gap. Each pair is eased by itself, and the motion comes to rest at every key.
            return mix(a.pose, b.pose, smooth((frame - a.frame) / (b.frame - a.frame)));
        }
    }
    return keys_.back().pose;
}

Pose Timeline::at(double frame) const {
    Pose p = raw(frame);
    // Ears and tail are read from earlier frames, so they follow the body through a movement. To
    // arrive by the end of a clip they need the last pose held for at least their lag, or a lag of
    // 0.
    Pose ears = raw(frame - earLag_), tail = raw(frame - tailLag_);
    p.ears = ears.ears;
    p.earL = ears.earL;
    p.earR = ears.earR;
    p.tail = tail.tail;
    p.tailCurl = tail.tailCurl;
    // Settling comes last because the pose is now put together from up to three different moments.
    return settle(p);
}

namespace {

constexpr double kPi = std::numbers::pi;

// The sprite of the waking and the falling-asleep cat is moved by the game while those clips play; the
// drawing moves the other way so that the cat itself stays put.
constexpr double kSleepShift = 200 * 0.05232558;

Pose meowing() {
    Pose p;
    p.lids = 1, p.smile = 1, p.mouth = 1, p.tilt = 6, p.tail = -10, p.sink = 3, p.pitch = 0.3;
    return p;
}

// The three-quarter clips start and finish on this pose, and the turn leads to and from it, so
// they join up. A change here moves all of them.
Pose threeQuarter() {
    Pose p;
    p.yaw = -0.85, p.bodyYaw = -0.8, p.pitch = 0.12, p.tilt = -4, p.lookX = -0.15, p.tail = 6;
    return p;
}

// Changes a copy and returns it, so a key pose can be derived from another without altering it.
Pose with(Pose p, auto&& change) {
    change(p);
    return p;
}

// Drawn on twos, as hand animation is: every drawing holds for two frames, which halves what the sheets
// carry; the last frame is always the clip's own end.
Clip clip(std::string prefix, int count, Timeline line, bool twos = true) {
    // Integer division maps frames 0, 1, 2, 3 to 0, 0, 2, 2. In a clip of 30 frames the last
    // index, 29, is odd and would show 28, so it is excepted. A key on any other odd frame is not
    // drawn itself, only passed on the way between its neighbours.
    return {std::move(prefix), count,
            [line, twos, count](int i) { return line.at(twos && i != count - 1 ? i / 2 * 2 : i); }};
}

// A turn from the front into three-quarter view, on twos; the way back uses the same drawings in reverse.
Pose turn(int step) {
    // Step 0 is the front view, steps 1 and 2 share 2/14 of the way, and steps 13 and 14 are both
    // the full turn.
    return settle(mix(still(), threeQuarter(), smooth((step + 1) / 2 * 2 / 14.0)));
}

Clip frontToThreeQuarter() {
    // The full turn is reached at frame 13 and held to the end.
    return {"front 340", 18, [](int i) { return turn(std::min(i, 14)); }};
}
Clip threeQuarterToFront() {
    // Frames 0 to 2 hold the full turn, and from frame 15 on the cat faces front.
    return {"34 front0", 19, [](int i) { return turn(std::clamp(15 - i, 0, 14)); }};
}

// Breathing: a symmetric swell, quantised, so that breathing in and out share their drawings.
double breathAt(double t, double steps) {
    // Rises from 0 to 1 at t = 0.5 and falls back the same way. With 10 steps there are just 11
    // levels, however many frames the breath lasts.
    return std::round((1 - std::cos(2 * kPi * t)) / 2 * steps) / steps;
}

Clip blinkBreathing() {
    return {"blink breathing0", 106, [](int i) {
                Pose p;
                // Dividing by the frame count, not by the last index, puts the end of the breath
                // where frame 0 starts, so the clip can repeat without a hitch.
                p.breath = breathAt(i / 106.0, 10);
                p.tail = 3 * p.breath;
                // One entry for each of the frames 70 to 74; the range tested below must match the
                // table's length.
                const double lids[] = {0.45, 1, 1, 0.55, 0.15};
                if (i >= 70 && i < 75) p.lids = lids[i - 70];
                // The ear goes 5, 10, 15, 15, 10, 5 over frames 30 to 35.
                if (i >= 30 && i < 36) p.earR = (i < 33 ? i - 29 : 36 - i) * 5;
                return settle(p);
            }};
}

Clip threeQuarterBlink() {
    Pose q = threeQuarter();
    Pose shut = with(q, [](Pose& p) { p.lids = 1; });
    // The ears lag by one frame here, so frame 22 shows them as they stand at 21, halfway into the
    // flick.
    Pose flick = with(q, [](Pose& p) { p.earL = 16; });
    return clip(
        "34 blink10", 35,
        Timeline({{0, q}, {8, q}, {10, shut}, {12, shut}, {14, q}, {20, q}, {22, flick}, {25, q}, {34, q}}, 1, 4));
}

Clip threeQuarterIdle() {
    Pose q = threeQuarter();
    Pose away = with(q, [](Pose& p) { p.lookX = -1, p.yaw = -0.9, p.pitch = 0.3, p.tail = 8, p.tailCurl = 0.3; });
    Pose up = with(q, [](Pose& p) { p.lookX = -0.4, p.lookY = 1, p.pitch = 0.55, p.tilt = -10, p.earR = 10; });
    Pose back = with(q, [](Pose& p) { p.lookX = 0.8, p.yaw = -0.5, p.tail = -4, p.tailCurl = -0.5; });
    Timeline line({{0, q}, {10, away}, {24, away}, {32, up}, {44, up}, {52, back}, {62, back}, {70, q}, {74, q}});
    // The last index, 74, is even, so it lands on the closing key without the exception that clip
    // makes.
    return {"34 idle1a0", 75, [line](int i) { return line.at(i / 2 * 2); }};  // on twos: the look is slow
}

Clip threeQuarterMeow() {
    Pose q = threeQuarter();
    Pose meow = with(q, [](Pose& p) { p.lids = 1, p.smile = 1, p.mouth = 1, p.pitch = 0.4, p.tilt = 2, p.tail = -8; });
    Pose after = with(q, [](Pose& p) { p.mouth = 0.2, p.lids = 0.4, p.pitch = 0.25; });
    return clip("34 meow10", 44,
                Timeline({{0, q},
                          {6, with(q, [](Pose& p) { p.pitch = 0.25; })},
                          {12, meow},
                          {22, meow},
                          {30, after},
                          {38, q},
                          {43, q}}));
}

Clip strokeMeow() {
    Pose up = with(still(), [](Pose& p) { p.pitch = 0.2, p.lids = 0.3; });
    // The tilt creeps from 6 to 7 between frames 10 and 17, so the cat does not freeze while it
    // calls.
    return clip("meow0", 30,
                Timeline({{0, still()},
                          {5, up},
                          {10, meowing()},
                          {17, with(meowing(), [](Pose& p) { p.tilt = 7; })},
                          {23, with(still(), [](Pose& p) { p.lids = 0.2; })},
                          {25, still()},
                          {29, still()}}));
}

Clip scratch() {
    Pose lean = with(still(), [](Pose& p) {
        p.lean = -5, p.tilt = 11, p.headY = 3, p.lids = 1, p.smile = 1, p.earR = 24, p.tail = 10;
    });
    // Both stroke poses are built on the lean, so head and body keep it while the hind foot works.
    Pose high = with(lean, [](Pose& p) { p.scratch = 1, p.headX = -3; });
    Pose low = with(high, [](Pose& p) { p.scratch = 0.82, p.tilt = 13, p.headY = 4; });
    Pose shake = with(still(), [](Pose& p) { p.tilt = -8, p.lids = 1, p.smile = 1, p.earL = 10; });
    std::vector<Key> keys = {{0, still()}, {5, lean}, {11, high}};
    // Quick strokes of the hind foot, two frames each: only two drawings however long it scratches.
    for (int f = 13; f <= 57; f += 4) keys.push_back({double(f), low}), keys.push_back({double(f + 2), high});
    // These keys must come after the last stroke, whose high pose is at frame 59, because the
    // Timeline searches its keys in order.
    keys.insert(
        keys.end(),
        {{64, lean}, {68, shake}, {71, with(shake, [](Pose& p) { p.tilt = 6; })}, {74, still()}, {77, still()}});
    // The lean in and out go on twos; the strokes, which change every other frame, on ones.
    Timeline line(keys, 1, 3);
    // The stroke keys sit on odd frames. On twos only even frames would be read, each halfway
    // between a low and a high pose, and the foot would seem to stand still.
    return {"scratch20", 78, [line](int i) { return line.at((i < 12 || i > 62) && i != 77 ? i / 2 * 2 : i); }};
}

Clip lick() {
    Pose up =
        with(still(), [](Pose& p) { p.pawR = 1, p.tilt = -5, p.pitch = -0.2, p.lids = 1, p.smile = 1, p.tail = 8; });
    Pose licking = with(up, [](Pose& p) { p.tongue = 1, p.pitch = -0.35, p.headY = 4, p.tilt = -7; });
    std::vector<Key> keys = {{0, still()}, {10, up}};
    // Six licks, with the tongue out at 14, 22 and so on to 54 and the paw still raised between
    // them. The keys are even, so drawing on twos meets each one.
    for (int f = 14; f <= 54; f += 8) keys.push_back({double(f), licking}), keys.push_back({double(f + 4), up});
    keys.insert(keys.end(), {{66, still()}, {74, still()}});
    return clip("lick0", 75, Timeline(keys));
}

// Hunger: sitting up and begging.
Pose eager() {
    Pose p;
    p.beg = 1, p.pitch = 0.55, p.pupil = 1, p.worry = 0.6, p.mouth = 0.12, p.tail = 8;
    return p;
}

Clip eagerBob() {
    return {"eager0", 7, [](int i) {
                Pose p = eager();
                // One full wave in 7 frames, so that frame 7 would equal frame 0 and the bob
                // repeats evenly. Frames 1 and 6, 2 and 5, 3 and 4 mirror each other.
                double up = (1 - std::cos(2 * kPi * i / 7)) / 2;
                p.y = -2 * up;
                p.headY = 1.2 * up;
                return settle(p);
            }};
}

Clip eagerBlink() {
    Pose e = eager();
    Pose shut = with(e, [](Pose& p) { p.lids = 1; });
    // On twos the lids are halfway at frame 4, shut at 6 and halfway again at 8, each for two
    // frames.
    return clip("eager blink0", 15,
                Timeline({{0, e},
                          {3, e},
                          {5, shut},
                          {7, shut},
                          {9, e},
                          {10, with(e, [](Pose& p) { p.earL = 12; })},
                          {12, e},
                          {14, e}},
                         1, 3));
}

Clip hungryMeow() {
    Pose e = eager();
    Pose loud =
        with(e, [](Pose& p) { p.mouth = 1, p.pitch = 0.85, p.lids = 0.35, p.worry = 1, p.ears = 6, p.tail = -6; });
    // Used for both pauses between the calls; the head swings from a tilt of -3 to 3 during the
    // second, so the wait is not a still picture.
    Pose plead = with(e, [](Pose& p) { p.mouth = 0.2, p.worry = 1, p.pupil = 1, p.tilt = -3; });
    return clip("new hungry10", 81,
                Timeline({{0, e},
                          {6, loud},
                          {16, loud},
                          {24, plead},
                          {32, plead},
                          {38, loud},
                          {48, loud},
                          {56, plead},
                          {66, with(plead, [](Pose& p) { p.tilt = 3; })},
                          {76, e},
                          {80, e}}));
}

Clip hungrySigh() {
    Pose e = eager();
    // Built from the sitting pose, not from the begging one, so the cat sinks down before it sighs
    // and rises to beg again by frame 68.
    Pose down = with(still(), [](Pose& p) {
        p.pitch = -0.7, p.ears = 18, p.worry = 1, p.lookY = -1, p.lids = 0.4, p.headY = 3, p.breath = 1, p.tail = -4;
    });
    Pose lips = with(down, [](Pose& p) { p.tongue = 0.45, p.pitch = -0.3, p.lookY = 0, p.breath = 0; });
    return clip("hungry20", 80,
                Timeline({{0, e},
                          {10, with(e, [](Pose& p) { p.beg = 0.2; })},
                          {18, down},
                          {34, down},
                          {40, lips},
                          {46, with(lips, [](Pose& p) { p.tongue = 0; })},
                          {50, lips},
                          {56, down},
                          {68, e},
                          {79, e}}));
}

Clip normalToHungry() {
    // No lag, because the begging pose is reached on the very last frame; lagging ears and tail
    // would stop short of it and jump when the next clip starts.
    return clip("normal to hungry0", 7, Timeline({{0, still()}, {6, eager()}}, 0, 0));
}

// Sickness.
Pose sick() {
    Pose p;
    p.lids = 0.5, p.ears = 34, p.pitch = -0.4, p.sink = 9, p.tail = 5, p.sick = 1, p.worry = 0.4;
    return p;
}

Clip shiver() {
    return {"sick1 ing0", 9, [](int i) {
                Pose p = sick();
                // One offset for each of the 9 frames, so the count and the table must change
                // together. Both ends are 0, which lets the shiver repeat from rest.
                const double shake[] = {0, 1.2, -1.2, 1.2, -1.2, 1.2, -1.2, 0.6, 0};
                p.x = shake[i];
                p.earL = p.earR = shake[i] * 2;
                return settle(p);
            }};
}

Clip sneeze() {
    Pose k = sick();
    Pose in = with(k, [](Pose& p) { p.pitch = 0.35, p.lids = 0.8, p.mouth = 0.3, p.headY = -4, p.breath = 1; });
    Pose hold = with(in, [](Pose& p) { p.lids = 1; });
    Pose out =
        with(k, [](Pose& p) { p.pitch = -0.7, p.headY = 7, p.mouth = 0.6, p.lids = 1, p.ears = 42, p.tail = 6; });
    // The breath in takes 7 frames and the burst, from 11 to 13, only 2; that contrast makes it
    // read as a sneeze.
    return clip("sick2 ing0", 35,
                Timeline({{0, k},
                          {7, in},
                          {11, hold},
                          {13, out},
                          {17, out},
                          {24, with(k, [](Pose& p) { p.lids = 0.7; })},
                          {30, k},
                          {34, k}},
                         1, 3));
}

Clip sickMeow(std::string prefix, int count, double tilt) {
    Pose k = sick();
    Pose meow =
        with(k, [tilt](Pose& p) { p.mouth = 0.55, p.lids = 0.65, p.pitch = 0.15, p.worry = 0.9, p.tilt = tilt; });
    // The call is placed around the middle: for 22 frames the keys fall on 0, 6, 12, 17 and 21. A
    // count below 13 would no longer leave them in rising order.
    int m = count / 2;
    return clip(
        std::move(prefix), count,
        Timeline(
            {{0, k}, {double(m - 5), meow}, {double(m + 1), meow}, {double(count - 5), k}, {double(count - 1), k}}));
}

Clip sickToNormal(std::string prefix) {
    // As in the other short changes of state, ears and tail do not lag, so all parts arrive on the
    // last frame together.
    return clip(std::move(prefix), 5, Timeline({{0, sick()}, {4, still()}}, 0, 0));
}

// Sleep.
Pose sleepy() {
    Pose p;
    p.lids = 1, p.ears = 12, p.tilt = -9, p.pitch = -0.5, p.sink = 12, p.tail = 3;
    return p;
}

Pose sleeping() {
    Pose p;
    p.lie = 1, p.curl = 1, p.lids = 1, p.ears = 14, p.tilt = -14, p.pitch = -0.3, p.tail = 0, p.snooze = 1;
    return p;
}

Clip doze() {
    Pose d = sleepy();
    Pose deep = with(d, [](Pose& p) { p.sink = 20, p.pitch = -0.85, p.tilt = -13, p.headY = 4; });
    Pose jerk = with(d, [](Pose& p) { p.lids = 0.55, p.pitch = 0.05, p.sink = 5, p.tilt = -4, p.earL = 8; });
    // The loop equals the frame count, so at frame 0 the ears read frame 64 and the tail 62. The
    // head sinks over 34 frames but jerks up in 4.
    Timeline line({{0, d}, {34, deep}, {42, deep}, {46, jerk}, {52, jerk}, {60, d}, {65, d}}, 2, 4, 66);
    return {"sleepy2a0", 66, [line](int i) { return line.at(i / 2 * 2); }};
}

Clip sleepyToNormal() {
    return clip("sleepy2 to norm0", 4, Timeline({{0, sleepy()}, {3, still()}}, 0, 0));
}

Clip fallAsleep() {
    Pose d = sleepy();
    Pose low = with(d, [](Pose& p) { p.lie = 0.45, p.lids = 1, p.sink = 6, p.tail = 10; });
    Pose down = with(sleeping(), [](Pose& p) { p.curl = 0.4, p.tilt = -8; });
    Timeline line({{0, d}, {7, low}, {15, down}, {22, sleeping()}}, 2, 3);
    // On ones while the game slides the sprite (the first 0.35 s) and the drawing makes up for it, then on twos.
    return {"sleep2 to sleeping0", 23, [line](int i) {
                // From frame 9 on, pairs start on odd frames (9, 11, 13), since 9 is the first
                // frame without any shift; frame 22 is excepted to reach the sleeping pose.
                Pose p = line.at(i < 9 || i == 22 ? i : 9 + (i - 9) / 2 * 2);
                p.snooze = i == 22 ? 1 : 0;  // the first z comes as it settles
                // The shift starts in full at frame 0, is about half at frame 4 and gone at frame
                // 9. It depends on the frame itself, so holding a drawing here would make the cat
                // jerk.
                p.x = -kSleepShift * std::max(0.0, 1 - (i / 24.0) / 0.35);
                return settle(p);
            }};
}

Clip sleepBreathing() {
    // Slow breathing and drifting z's hold each drawing for four frames.
    return {"sleeping0", 55, [](int i) {
                Pose p = sleeping();
                // Gives 14 drawings, for frames 0, 4 and so on to 52, the last held for three
                // frames. Breath, z's and ear all use the held index, or frames within a group
                // would differ.
                int held = i / 4 * 4;
                p.breath = breathAt(held / 55.0, 8);
                // Runs from 1 to about 1.93; the next step would be exactly 2.
                p.snooze = 1 + held / 56.0;
                if (held == 28) p.earR = 10;
                return settle(p);
            }};
}

Clip wakeUp() {
    Pose z = sleeping();
    Pose open = with(z, [](Pose& p) { p.lids = 0.6, p.curl = 0.3, p.tilt = -4, p.pitch = 0; });
    Pose yawn = with(still(), [](Pose& p) { p.lie = 0.5, p.mouth = 1, p.lids = 1, p.pitch = 0.45, p.tail = 14; });
    Pose up = with(still(), [](Pose& p) { p.lids = 0.3, p.mouth = 0.15; });
    Timeline line({{0, z}, {5, open}, {11, yawn}, {17, up}, {21, still()}, {23, still()}}, 2, 3);
    // On twos until the game starts sliding the sprite, 0.65 s in; on ones while the drawing makes up for it.
    return {"sleeping to normal0", 24, [line](int i) {
                // The shift below first differs from zero at frame 15, the same frame at which the
                // drawing goes over to ones. If one changes, the other must follow.
                Pose p = line.at(i < 15 ? i / 2 * 2 : i);
                if (i > 0) p.snooze = 0;  // the z's go as soon as it stirs
                // Measured at the end of each frame, so that the last one stands where the still will.
                p.x = -kSleepShift * std::clamp(((i + 1) / 24.0 - 0.65) / 0.35, 0.0, 1.0);
                // The pose was settled by the Timeline, but it has been changed since.
                return settle(p);
            }};
}

// Eating: the game places the sprite 4 points right and 28 points lower, so the drawing makes up for it.
Clip eating() {
    Pose s = still();
    Pose look = with(s, [](Pose& p) { p.pitch = -0.6, p.lookY = -1, p.ears = -4, p.tail = 6; });
    Pose in = with(s, [](Pose& p) { p.crouch = 0.62, p.pitch = -0.9, p.lids = 1, p.smile = 1, p.tail = 10; });
    Pose chew = with(in, [](Pose& p) { p.chew = 1, p.headY = -3; });
    Pose lips = with(s, [](Pose& p) { p.tongue = 0.5, p.lids = 1, p.smile = 1, p.pitch = 0.2; });
    std::vector<Key> keys = {{0, s}, {8, look}, {15, in}};
    // Eight bites, one every 6 frames from 18 to 60, with the head back down 3 frames after each.
    for (int f = 18; f <= 62; f += 6) keys.push_back({double(f), chew}), keys.push_back({double(f + 3), in});
    keys.insert(keys.end(), {{70, lips}, {74, with(lips, [](Pose& p) { p.tongue = 0; })}, {78, s}, {81, s}});
    Timeline line(keys, 2, 4);
    Clip c{"new eating0", 82, [line](int i) {
               // Index 81 is odd and the last, so it is excepted to finish on the sitting pose.
               Pose p = line.at(i == 81 ? i : i / 2 * 2);
               p.x -= 4;  // the drawing rounds this to whole pixels
               return settle(p);
           }};
    // The bowl and food functions are read for this stage only, and both must be set for it.
    c.stage = Stage::Bowl;
    c.bowl = [](int i) {
        // Rounds the index just as the pose does, so the bowl changes only when the cat's drawing
        // changes too.
        i = i == 81 ? i : i / 2 * 2;
        // The bowl is fully grown from frame 6 to 74. On the way out, frame 76 gives 0.6 and frame
        // 78 gives 0.2, and the clamp holds 0 after that.
        double in = std::clamp(i / 6.0, 0.0, 1.0), out = std::clamp((79 - i) / 5.0, 0.0, 1.0);
        double grow = std::min(in, out);
        // A little overshoot as the bowl pops in and out.
        return std::round((grow + std::sin(grow * kPi) * 0.15) * 40) / 40;
    };
    // The food drops on even frames, where a new drawing starts, so no held pair is split.
    c.food = [](int i) { return i < 30 ? 1.0 : i < 48 ? 0.66 : i < 64 ? 0.33 : 0.0; };
    return c;
}

}  // namespace

// The poses above are raw, while those from a Timeline are settled already; settling here makes
// the still match the first frame of the clips that begin with it.
Pose eagerPose() {
    return settle(eager());
}
Pose sickPose() {
    return settle(sick());
}
Pose sleepyPose() {
    return settle(sleepy());
}
Pose sleepingPose() {
    return settle(sleeping());
}

// Kept out of catClips because its frames go on the sheet with the body and the heads.
Clip hungerClip() {
    return normalToHungry();
}

Pose lookAt(int column, int row) {
    Pose p;
    // Column 5 of row 2 is the centre and looks straight ahead. Columns 0 to 10 and rows 0 to 4
    // map to -1 to 1.
    double across = (column - 5) / 5.0, up = (row - 2) / 2.0;
    p.yaw = across * 0.95;
    p.pitch = up * 0.8;
    p.lookX = across * 0.7;
    p.lookY = up * 0.6;
    // The tilt is zero along the middle row and column and greatest in the corners: column 0, row
    // 4 gives 3, and column 10, row 4 gives -3.
    p.tilt = -across * up * 3;
    return settle(p);
}

// The number becomes part of the sheet's name, and the clips' order is the order of its frames.
// Number 11 is taken by the sheet of overlays. Each call builds every clip anew.
std::vector<SheetClips> catClips() {
    return {
        {1, {strokeMeow(), threeQuarterMeow(), frontToThreeQuarter(), threeQuarterToFront(), threeQuarterBlink()}},
        {2, {threeQuarterIdle(), scratch()}},
        {3, {blinkBreathing()}},
        {4, {lick()}},
        {5, {eagerBob(), eagerBlink(), hungryMeow()}},
        {6, {hungrySigh()}},
        {7,
         {shiver(), sneeze(), sickMeow("meow sick10", 22, 4), sickMeow("meow sick20", 24, -9),
          sickToNormal("sick1 to normal0"), sickToNormal("sick2 to normal0")}},
        {8, {doze(), sleepyToNormal(), fallAsleep()}},
        {9, {sleepBreathing(), wakeUp()}},
        {10, {eating()}},
    };
}

}  // namespace kitten
