#include "recovery_keeper.h"

namespace kavrix {

RecoveryKeeper::RecoveryKeeper(Source unsavedEdits, QObject* parent)
    : QObject(parent), source_(std::move(unsavedEdits)) {
    for (QTimer* t : {&quiet_, &longest_}) {
        t->setSingleShot(true);
        connect(t, &QTimer::timeout, this, [this] { keepNow(); });
    }
    quiet_.setInterval(QuietMs);
    longest_.setInterval(LongestMs);
}

void RecoveryKeeper::edited() {
    quiet_.start();
    // Started by the first keystroke after a copy was written, not by each one: typing that
    // never pauses is still kept every two seconds.
    if (!longest_.isActive()) longest_.start();
}

bool RecoveryKeeper::keepNow() {
    quiet_.stop();
    longest_.stop();
    const std::optional<UnsavedEdits> edits = source_();
    if (!edits) {
        editsGone();
        return true;
    }
    // A copy of another file's edits (dropped when that file was left) is not kept beside it.
    if (!keptFor_.isEmpty() && keptFor_ != edits->filePath) RecoveryCopy::remove(keptFor_);
    QString error;
    if (!RecoveryCopy::write(*edits, &error)) {
        if (!failing_)
            emit failed(
                tr("Your unsaved changes could not be kept in a recovery copy: %1").arg(error));
        failing_ = true;
        return false;
    }
    failing_ = false;
    keptFor_ = edits->filePath;
    return true;
}

void RecoveryKeeper::editsGone() {
    quiet_.stop();
    longest_.stop();
    if (keptFor_.isEmpty()) return;
    RecoveryCopy::remove(keptFor_);
    keptFor_.clear();
}

void RecoveryKeeper::adopt(const QString& filePath) {
    keptFor_ = filePath;
}

}  // namespace kavrix
