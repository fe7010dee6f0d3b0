#pragma once
// A crash simulated in this process at one disk step of the record files: the write it
// interrupts is left torn at a sector boundary, as a power cut would leave it.

#include <functional>

#include "store/record_journal.h"

namespace kavrix::test {

struct SimulatedCrash {};

// Runs `op` with a crash at disk step `k`; false when `op` finished before reaching it.
inline bool crashAt(int k, const std::function<void()>& op) {
    testing::setRecordFileStepHook([k](int s) {
        if (s == k) throw SimulatedCrash{};
    });
    bool crashed = false;
    try {
        op();
    } catch (const SimulatedCrash&) {
        crashed = true;
    }
    testing::setRecordFileStepHook({});
    return crashed;
}

}  // namespace kavrix::test
