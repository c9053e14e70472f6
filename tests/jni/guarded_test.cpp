/*
 * Checks that guarded stops what its callable throws and logs each pair of method and message
 * once, by collecting the engine's log in a vector.
 */
#include "jni/Guarded.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace {

using ::testing::ElementsAre;

TEST(Guarded, AFaultIsLoggedOnceForEachMethodAndMessage) {
    std::vector<std::string> log;
    engine::setLogSink([&log](engine::Severity, const std::string& line) { log.push_back(line); });
    // A second of frames and touches, some of which go wrong each time.
    for (int frame = 0; frame < 60; ++frame) {
        jni::guarded("frame", [] { throw std::runtime_error("no picture"); });
        jni::guarded("frame", [frame] {
            // Fails first in frame 1, so its line comes last in the log.
            if (frame % 2) throw std::runtime_error("no sound");
        });
        jni::guarded("touchUp", [] { throw std::runtime_error("no picture"); });
        jni::guarded("pause", [] { throw 0; });
        jni::guarded("resume", [] {});
    }
    // The sink refers to the local vector and must not outlive it.
    engine::setLogSink({});
    EXPECT_THAT(log,
                ElementsAre("frame: no picture", "touchUp: no picture", "pause: an unknown fault", "frame: no sound"));
}

}  // namespace
