#pragma once
// SIGTERM and SIGHUP (a logout, a shutdown, `kill`) reach the program as a Qt signal on the
// window's thread, so that it can keep the user's unsaved edits and end cleanly instead of
// being cut off in the middle.

#include <QObject>

class QSocketNotifier;

namespace kavrix {

class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    // Installs the handlers; one instance per process.
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

  signals:
    // A termination signal arrived (`signal` is its number).
    void terminationRequested(int signal);

  private:
    void readSignal();
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kavrix
