// No director runs frames in these tests, so the end of each test stands for the end of a frame: objects
// handed out by create() and kept by nobody are released then.
#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace {

class EndOfFrame : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Object::drainReleasePool(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new EndOfFrame);
    return true;
}();

}  // namespace
