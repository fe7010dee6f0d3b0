#pragma once
// Keeps the recovery copy of the shown note's unsaved edits up to date while the user types:
// written a second after the last keystroke, and at least every two seconds while typing goes
// on, so that a crash or a kill loses at most the last two seconds of typing. The copy this
// window wrote goes when the edits are saved or dropped.

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/document/recovery_copy.h"

namespace kavrix {

class RecoveryKeeper : public QObject {
    Q_OBJECT
  public:
    // `unsavedEdits` gives the edits to keep now, nullopt when there are none.
    using Source = std::function<std::optional<UnsavedEdits>()>;
    explicit RecoveryKeeper(Source unsavedEdits, QObject* parent = nullptr);

    // The copy is written this long after the last keystroke ...
    static constexpr int QuietMs = 1000;
    // ... and at the latest this long after the first keystroke not yet kept.
    static constexpr int LongestMs = 2000;

    // The user changed the shown note.
    void edited();
    // Writes the copy at once (none is needed when there are no unsaved edits). False when
    // one was needed and could not be written.
    bool keepNow();
    // The edits were saved or dropped: the copy this window kept for them goes.
    void editsGone();
    // The copy on disk for `filePath` holds the edits the editor shows now (brought back from
    // an earlier run): it is this window's to keep up to date and to remove.
    void adopt(const QString& filePath);
    // The note file whose copy this window keeps; empty when none.
    const QString& keptFor() const { return keptFor_; }

  signals:
    // The copy could not be written (said once until it can be again).
    void failed(const QString& text);

  private:
    Source source_;
    QTimer quiet_;
    QTimer longest_;
    QString keptFor_;
    bool failing_ = false;
};

}  // namespace kavrix
