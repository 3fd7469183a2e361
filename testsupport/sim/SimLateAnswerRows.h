#pragma once
// A read path tried with each of its frames answered late in turn (sim::AnswerOneFrameLate): first once
// with none late, which counts the frames the path sends, then once per frame. `run(late)` runs the path on
// a fresh bench with that frame answered late (-1 for none) and returns the frames it sent; each run is
// traced with `path` and the frame.
//
//   ASSERT_NO_FATAL_FAILURE(sim::ForEachFrameLate("sync request", [&](int late) { return RunPath(late); }));
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace sim {

inline void ForEachFrameLate(const std::string& path, const std::function<int(int late)>& run) {
    int frames = 0;
    {
        SCOPED_TRACE(testing::Message() << path << ", no late answer");
        frames = run(-1);
    }
    ASSERT_GT(frames, 1);
    for (int late = 0; late < frames; ++late) {
        SCOPED_TRACE(testing::Message()
                     << path << ", frame " << late << " of " << frames << " answered late");
        run(late);
    }
}

}  // namespace sim
