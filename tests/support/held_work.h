#pragma once
// Long work as a test sees it while it runs: each piece of work the window hands to its worker
// thread is held at its start, and its progress dialog shows at once. The test acts on the
// dialog and the window (whenShown, on the window's thread) while the work is held; the work
// goes on when whenShown returns (or as soon as Cancel is pressed). No step waits on a clock.

#include <QApplication>
#include <QCursor>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>

#include "app/desktop/long_work.h"

namespace kavrix::test {

class HeldWork {
  public:
    // What the test does while the work is held; the dialog is shown.
    std::function<void(QProgressDialog*)> whenShown;

    // What was seen of the last dialog.
    int dialogsShown = 0;
    QString label;
    bool hadCancel = false;
    bool windowModal = false;
    bool visible = false;
    bool cursorShown = false;  // an override cursor (the wait's sign) was in force
    bool workWasHeld = false;  // the work had not gone past its start when the dialog showed

    HeldWork() {
        LongWork::TestHooks hooks;
        hooks.showDelayMs = 0;
        hooks.beforeWork = [this](WorkControl& c) {
            const int me = ++started_;
            // Bounded, so that a broken test ends instead of hanging (the hold is released
            // long before this in every passing run).
            for (int i = 0; i < 60000 && released_ < me && !c.cancelled(); ++i) QThread::msleep(1);
            ++passed_;
        };
        hooks.dialogShown = [this](QProgressDialog* d) {
            ++dialogsShown;
            label = d->labelText();
            hadCancel = d->findChild<QPushButton*>() != nullptr;
            windowModal = d->windowModality() == Qt::WindowModal;
            visible = d->isVisible();
            cursorShown = QApplication::overrideCursor() != nullptr;
            workWasHeld = passed_ < dialogsShown;
            if (whenShown) whenShown(d);
            ++released_;
        };
        LongWork::setTestHooks(hooks);
    }
    ~HeldWork() { LongWork::setTestHooks({}); }
    HeldWork(const HeldWork&) = delete;
    HeldWork& operator=(const HeldWork&) = delete;

    // Presses the dialog's Cancel with the mouse, as the user does.
    static void pressCancel(QProgressDialog* d) {
        auto* cancel = d->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

  private:
    // Works started, let go and gone past their start, counted.
    std::atomic<int> started_{0};
    std::atomic<int> released_{0};
    std::atomic<int> passed_{0};
};

}  // namespace kavrix::test
