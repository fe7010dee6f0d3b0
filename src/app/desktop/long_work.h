#pragma once
// Waiting without freezing the window. A short wait shows the wait cursor (WaitCursor); work
// that may take longer runs on a thread of its own (LongWork) while the window keeps painting,
// and a progress dialog, modal to the window, shows once it has taken a while.
//
// The work given to LongWork runs away from the window's thread: it touches no widget and no
// object of the window, only files, by paths and values handed to it. Whatever the window shows
// of the outcome is done by the caller after run() returned.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "store/work_control.h"

class QProgressDialog;
class QWidget;

namespace kavrix {

// The wait cursor from construction to destruction (they nest).
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

class LongWork {
    Q_DECLARE_TR_FUNCTIONS(LongWork)

  public:
    // The wait before the progress dialog shows: shorter work shows the wait cursor alone.
    static constexpr int ShowDelayMs = 400;

    // Work for `owner`'s window (the dialog's parent), told in the dialog as `label`.
    LongWork(QWidget* owner, QString label);
    LongWork(const LongWork&) = delete;
    LongWork& operator=(const LongWork&) = delete;

    // Offers Cancel in the dialog: only for work that, stopped at any step it polls, leaves
    // nothing changed.
    void allowCancel(bool allow = true) { cancellable_ = allow; }

    // Runs `work(WorkControl&)` on a thread of its own and returns its result. Meanwhile the
    // window's events are handled (it paints, its timers run) but the user's input to it is
    // not: no command can change the file under the work. The wait cursor shows throughout;
    // the dialog after ShowDelayMs, with the work's progress when it tells its total.
    template <class Work>
    auto run(Work&& work) -> std::invoke_result_t<Work&, WorkControl&> {
        using Result = std::invoke_result_t<Work&, WorkControl&>;
        if constexpr (std::is_void_v<Result>) {
            runOnWorker([&work](WorkControl& c) { work(c); });
        } else {
            std::optional<Result> result;
            runOnWorker([&work, &result](WorkControl& c) { result.emplace(work(c)); });
            return std::move(*result);
        }
    }

    // Whether the user pressed Cancel (what the work did of it, its result tells).
    bool cancelRequested() const { return control_.cancelled(); }

    // Whether long work is running now; what would read or change the open file waits for it.
    static bool running();

    // For tests: `beforeWork` runs on the worker thread before each work (a test holds the
    // work there until it has seen the dialog); `dialogShown` runs on the window's thread when
    // the dialog shows; `showDelayMs` (when >= 0) replaces ShowDelayMs. Empty hooks end it.
    struct TestHooks {
        std::function<void(WorkControl&)> beforeWork;
        std::function<void(QProgressDialog*)> dialogShown;
        int showDelayMs = -1;
    };
    static void setTestHooks(TestHooks hooks);

  private:
    void runOnWorker(const std::function<void(WorkControl&)>& work);
    QWidget* owner_;
    QString label_;
    bool cancellable_ = false;
    WorkControl control_;
};

}  // namespace kavrix
