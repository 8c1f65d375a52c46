#pragma once
// The device's other input: the back key (Escape on the desktop) and the accelerometer.
namespace engine {

struct Acceleration {
    float x = 0, y = 0, z = 0;  // in g, x to the right and y up the screen held upright
    double timestamp = 0;
};

class DeviceReceiver {
public:
    virtual ~DeviceReceiver();
    virtual void backKeyPressed() {}
    virtual void didAccelerate(const Acceleration& /*acceleration*/) {}
};

namespace device {
// Receivers are told in the order they registered; one may register or leave from inside its callback.
void addBackKey(DeviceReceiver* receiver);
void removeBackKey(DeviceReceiver* receiver);
void addAccelerometer(DeviceReceiver* receiver);
void removeAccelerometer(DeviceReceiver* receiver);
bool wantsAccelerometer();

// The host's input.
void backPressed();
void accelerated(const Acceleration& acceleration);
// Off while a scene transition runs.
void setEnabled(bool enabled);
void reset();
}  // namespace device

}  // namespace engine
