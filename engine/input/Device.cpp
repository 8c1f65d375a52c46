/*
 * Keeps two lists of receivers, for the back key and the accelerometer, and passes each event from
 * the host to the matching list. A shared switch drops events while it is off, but registering and
 * leaving still work.
 */
#include "engine/input/Device.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

DeviceReceiver::~DeviceReceiver() {
    // Leaving a list the receiver was never on does nothing, so both can be called without a
    // check.
    device::removeBackKey(this);
    device::removeAccelerometer(this);
}

namespace device {
namespace {
struct Lists {
    // Plain pointers that own nothing; the receiver's destructor takes them out.
    std::vector<DeviceReceiver*> backKey, accelerometer;
    bool enabled = true;
};

Lists& lists() {
    // Never deleted, so a receiver destroyed during program exit can still unregister.
    static Lists* l = new Lists();
    return *l;
}

void add(std::vector<DeviceReceiver*>& list, DeviceReceiver* receiver) {
    // Null and repeated registrations are ignored, so a receiver hears each event once and one
    // removal is enough.
    if (receiver && std::find(list.begin(), list.end(), receiver) == list.end()) list.push_back(receiver);
}

void remove(std::vector<DeviceReceiver*>& list, DeviceReceiver* receiver) {
    std::erase(list, receiver);
}

template <class F>
void tell(std::vector<DeviceReceiver*>& list, F&& callback) {
    if (!lists().enabled) return;
    // Over a copy: a receiver that leaves meanwhile is skipped, one that arrives waits for the next event.
    std::vector<DeviceReceiver*> now = list;
    for (DeviceReceiver* receiver : now) {
        if (std::find(list.begin(), list.end(), receiver) == list.end()) continue;
        // The callback may drop the last reference to its receiver, so one is held until it
        // returns. For a receiver that is not an Object the cast gives null and nothing is held.
        Ref<Object> keep = dynamic_cast<Object*>(receiver);
        callback(receiver);
    }
}
}  // namespace

void addBackKey(DeviceReceiver* receiver) {
    add(lists().backKey, receiver);
}
void removeBackKey(DeviceReceiver* receiver) {
    remove(lists().backKey, receiver);
}
void addAccelerometer(DeviceReceiver* receiver) {
    add(lists().accelerometer, receiver);
}
void removeAccelerometer(DeviceReceiver* receiver) {
    remove(lists().accelerometer, receiver);
}
bool wantsAccelerometer() {
    return !lists().accelerometer.empty();
}

void backPressed() {
    tell(lists().backKey, [](DeviceReceiver* receiver) { receiver->backKeyPressed(); });
}

void accelerated(const Acceleration& acceleration) {
    tell(lists().accelerometer, [&](DeviceReceiver* receiver) { receiver->didAccelerate(acceleration); });
}

void setEnabled(bool enabled) {
    lists().enabled = enabled;
}

void reset() {
    lists().backKey.clear();
    lists().accelerometer.clear();
    lists().enabled = true;
}

}  // namespace device
}  // namespace engine
