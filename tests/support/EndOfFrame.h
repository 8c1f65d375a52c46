#pragma once
// For test programs in which no director runs frames: the end of each test stands for the end of a frame, so
// objects handed out by create() and kept by nobody are released then. Including this once in a program is
// enough; the registration is one for the whole program.
#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace support {

class EndOfFrame : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Object::drainReleasePool(); }
};

inline const bool endOfFrameRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndOfFrame);
    return true;
}();

}  // namespace support
