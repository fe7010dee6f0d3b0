#pragma once
// What long work running on a thread of its own shares with the window that waits for it: how
// far it got, and whether the user asked it to stop. Either side reads and writes it at any
// time; the work polls it between steps and never learns of the window.

#include <QtGlobal>
#include <atomic>

namespace kavrix {

class WorkControl {
  public:
    // The window's side: asks the work to stop at its next step.
    void cancel() { cancelled_.store(true, std::memory_order_relaxed); }
    // How far the work got; a total of 0 means it can not tell.
    qint64 done() const { return done_.load(std::memory_order_relaxed); }
    qint64 total() const { return total_.load(std::memory_order_relaxed); }

    // The work's side: whether it is to stop (before its commit, leaving nothing changed).
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    // Records how far the work got; false when it is to stop.
    bool progress(qint64 done, qint64 total) {
        total_.store(total, std::memory_order_relaxed);
        done_.store(done, std::memory_order_relaxed);
        return !cancelled();
    }

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<qint64> done_{0};
    std::atomic<qint64> total_{0};
};

// Whether work given `control` (which may be none) is to stop.
inline bool stopRequested(const WorkControl* control) {
    return control && control->cancelled();
}

}  // namespace kavrix
