#pragma once

#include <thread>

// The letter source keeps one state per thread; running a test body in a new thread gives it the
// state a freshly launched program has, whatever other tests drew before.
template <typename Body> void inFreshThread(Body body) {
    std::thread thread(body);
    thread.join();
}
