#include "long_work.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <exception>
#include <memory>

namespace kavrix {

namespace {

int runningWorks = 0;
LongWork::TestHooks testHooks;

// How often the dialog reads the work's progress.
constexpr int ProgressTickMs = 100;
// The dialog's bar in steps, whatever the size of the work's total.
constexpr int BarSteps = 1000;

// The dialog, which closes only by its Cancel (and only when it has one).
class WorkDialog : public QProgressDialog {
  public:
    WorkDialog(const QString& label, const QString& cancelText, QWidget* owner)
        : QProgressDialog(label, cancelText, 0, 0, owner), cancellable_(!cancelText.isNull()) {}

    void reject() override {
        if (cancellable_) emit canceled();  // Escape stops the work, as Cancel does
    }

  protected:
    void closeEvent(QCloseEvent* e) override {
        if (cancellable_)
            QProgressDialog::closeEvent(e);
        else
            e->ignore();
    }

  private:
    bool cancellable_;
};

// Holds back the user's input to everything but the dialog while work runs: before the dialog
// shows (and after a Cancel hid it) nothing else keeps a command from starting.
class InputBlock : public QObject {
  public:
    explicit InputBlock(QWidget* dialog) : dialog_(dialog) { qApp->installEventFilter(this); }
    ~InputBlock() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (!isInput(e->type()) || belongsToDialog(watched)) return false;
        e->ignore();  // a window's close is refused, not taken as done
        return true;
    }

  private:
    static bool isInput(QEvent::Type t) {
        switch (t) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            case QEvent::ContextMenu:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletRelease:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
            case QEvent::Close:
                return true;
            default:
                return false;
        }
    }
    bool belongsToDialog(QObject* o) const {
        if (auto* w = qobject_cast<QWidget*>(o)) return w == dialog_ || dialog_->isAncestorOf(w);
        if (auto* win = qobject_cast<QWindow*>(o)) return win == dialog_->windowHandle();
        return false;
    }
    QWidget* dialog_;
};

}  // namespace

WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

LongWork::LongWork(QWidget* owner, QString label) : owner_(owner), label_(std::move(label)) {}

bool LongWork::running() {
    return runningWorks > 0;
}

void LongWork::setTestHooks(TestHooks hooks) {
    testHooks = std::move(hooks);
}

void LongWork::runOnWorker(const std::function<void(WorkControl&)>& work) {
    WaitCursor wait;
    ++runningWorks;
    struct Done {
        ~Done() { --runningWorks; }
    } done;

    WorkDialog dialog(label_, cancellable_ ? tr("Cancel") : QString(), owner_);
    dialog.setWindowTitle(tr("Kavrix"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    const int delay = testHooks.showDelayMs >= 0 ? testHooks.showDelayMs : ShowDelayMs;
    dialog.setMinimumDuration(delay);
    dialog.hide();
    InputBlock block(&dialog);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [this] { control_.cancel(); });

    std::exception_ptr thrown;
    const std::function<void(WorkControl&)> before = testHooks.beforeWork;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            if (before) before(control_);
            work(control_);
        } catch (...) {
            thrown = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);

    QTimer show;
    show.setSingleShot(true);
    QObject::connect(&show, &QTimer::timeout, &dialog, [&dialog] {
        // The dialog is the sign now: the pointer says "busy" but may press Cancel.
        QApplication::changeOverrideCursor(Qt::BusyCursor);
        if (!dialog.wasCanceled()) dialog.show();
        if (testHooks.dialogShown) testHooks.dialogShown(&dialog);
    });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &dialog, [this, &dialog] {
        const qint64 total = control_.total();
        if (total <= 0 || dialog.wasCanceled()) return;
        if (dialog.maximum() != BarSteps) dialog.setRange(0, BarSteps);
        const int step = int(std::clamp<qint64>(control_.done() * BarSteps / total, 0, BarSteps));
        if (step != dialog.value()) dialog.setValue(step);
    });

    worker->start();
    show.start(delay);
    tick.start(ProgressTickMs);
    loop.exec();
    // The loop also ends when the program is asked to quit: the work is waited for all the
    // same, as nothing it uses may go away under it.
    worker->wait();
    if (thrown) std::rethrow_exception(thrown);
}

}  // namespace kavrix
