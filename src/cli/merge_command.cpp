/*
 * Merges the notes of OTHER into FILE. Both files are checked, two paths to one file are refused,
 * and FILE's password is asked before its writer lock is taken. Under the lock FILE is checked
 * again and its password gate is run again, then mergeNoteFiles does the work and asks for OTHER's
 * password through a callback. Its status maps to an exit code and message; counts go to out,
 * problems to err. Conflict copies of FILE's category and link lists are merged while the lock is
 * still held.
 */
#include "merge_command.h"

#include <QFileInfo>
#include <optional>

#include "cli_texts.h"
#include "commands.h"
#include "exchange/file_merge.h"
#include "exchange/list_conflicts.h"
#include "note_file_change.h"
#include "note_file_check.h"
#include "password_entry.h"
#include "security/password_hash.h"
#include "store/codec.h"
#include "store/file_identity.h"
#include "store/note_file_lock.h"
#include "store/note_folder.h"
#include "terminal_text.h"

namespace kavrix::cli {

namespace {

// The password entries of one run: a password file is read once (it may be a pipe) and serves
// both files; the terminal is asked per file.
class Entries {
  public:
    explicit Entries(const Session& session) : session_(session) {}
    // With a password file, the file is read only until it yields an entry or an error; after an
    // error every call gives nullopt without reading again. Without one, askPassword is called
    // each time, and a missing askPassword gives nullopt.
    std::optional<QByteArray> entryFor(const QString& path) {
        if (!session_.passwordFile.isEmpty()) {
            if (!fromFile_ && fileError_.isEmpty())
                fromFile_ = readPasswordFile(session_.passwordFile, fileError_);
            return fromFile_;
        }
        if (!session_.askPassword) return std::nullopt;
        return session_.askPassword(passwordPrompt(path));
    }
    // Why there is no entry, for a file with a password.
    QByteArray noEntry(const QString& path) const {
        // The message names the password file's read error when a file was given, else tells how
        // an entry can be given.
        if (!session_.passwordFile.isEmpty())
            return message(Texts::tr("%1 has a password, and the password file %2 could "
                                     "not be read: %3.")
                               .arg(path, session_.passwordFile, fileError_));
        return message(Texts::tr("%1 has a password: run kavrix-cli from a terminal to "
                                 "enter it, or give it with --password-file PWFILE.")
                           .arg(path));
    }

  private:
    const Session& session_;
    // The password file's entry, shared by both files of the merge.
    std::optional<QByteArray> fromFile_;
    // Non-empty once reading the password file has failed; it stops any further read.
    QString fileError_;
};

}  // namespace

int mergeNotes(const Session& session, const QString& path, const QString& other, QByteArray& out,
               QByteArray& err) {
    // Before the lock, only what another command's change in progress can not make look wrong;
    // the rest is checked again under it.
    CheckedNoteFile target = checkNoteFile(path);
    // Only Unreadable stops FILE here; other results are judged by the recheck under the lock.
    if (target.result == CheckResult::Unreadable) return checkStatus(path, target, err);
    const QString nothingMerged = Texts::tr("nothing was merged");
    // OTHER is never locked, so its check is final here.
    const CheckedNoteFile source = checkNoteFile(other);
    if (const int status = checkStatus(other, source, err)) return status;
    // Comparing identities catches two different paths that lead to one file.
    if (identityOfTarget(path).sameFile(identityOfTarget(other))) {
        err += message(
            Texts::tr("%1 and %2 are the same file: there is nothing to merge.").arg(path, other));
        return ExitUsage;
    }

    // A guarded FILE is changed only by someone who knows its password.
    Entries entries(session);
    std::optional<QByteArray> targetEntry;
    const auto passTargetGate = [&]() -> int {
        // No password on FILE, or an entry already checked, passes at once, so the gate asks at
        // most once per run.
        if (!isPasswordTitle(target.password) || targetEntry) return ExitOk;
        targetEntry = entries.entryFor(path);
        if (!targetEntry) {
            err += entries.noEntry(path);
            return ExitNoPassword;
        }
        // The entry is trimmed of blanks before it is compared.
        if (!passwordMatches(target.password, trimBlanks(*targetEntry))) {
            err += message(Texts::tr("wrong password for %1.").arg(path));
            return ExitWrongPassword;
        }
        return ExitOk;
    };
    // When the first check was not Ok, the gate waits for the recheck under the lock.
    if (target.result == CheckResult::Ok)
        if (const int status = passTargetGate()) return status;

    // One writer per file: while a window has FILE open for changes, it is not merged into;
    // another command's change is waited for.
    std::optional<NoteFileLock> lock;
    // The lock stays held in `lock` until the function returns, covering the merge and the list
    // merge below.
    if (const int status = takeWriterLock(
            path, nothingMerged,
            Texts::tr("Close it there (or use File > Merge Conflict Copy… in that window) "
                      "and run the merge again."),
            lock, err))
        return status;
    if (const int status = refuseUnfinishedChange(path, nothingMerged, err)) return status;
    const QByteArray passwordBefore = target.password;
    target = checkNoteFile(path);
    if (const int status = checkStatus(path, target, err)) return status;
    // An entry checked before the lock against a password that has changed since proves nothing,
    // so the merge stops.
    if (targetEntry && target.password != passwordBefore) {
        err += changedOutsideMessage(path, nothingMerged);
        return ExitNotWritten;
    }
    if (const int status = passTargetGate()) return status;

    // Records why the callback said no, so NeedsPassword can choose between the wrong-password and
    // no-entry messages.
    enum class Asked { No, NoEntry, Wrong } asked = Asked::No;
    FileMergeOptions options;
    options.passwordGranted = [&](const QByteArray& stored) {
        // The same password as FILE's, given already.
        if (targetEntry && passwordMatches(stored, trimBlanks(*targetEntry))) return true;
        const std::optional<QByteArray> entry = entries.entryFor(other);
        if (!entry) {
            asked = Asked::NoEntry;
            return false;
        }
        if (passwordMatches(stored, trimBlanks(*entry))) return true;
        asked = Asked::Wrong;
        return false;
    };
    const FileMergeResult r = mergeNoteFiles(path, other, options);
    switch (r.status) {
        case FileMergeStatus::Merged:
            break;
        case FileMergeStatus::NeedsPassword:
            // Asked::No and NoEntry both fall to the no-entry message.
            if (asked == Asked::Wrong) {
                err += message(Texts::tr("wrong password for %1.").arg(other));
                return ExitWrongPassword;
            }
            err += entries.noEntry(other);
            return ExitNoPassword;
        case FileMergeStatus::TargetLocked:
            err += message(r.error);
            return ExitLocked;
        case FileMergeStatus::TargetFull:
            err += message(r.error);
            return ExitFull;
        case FileMergeStatus::SameFile:
            err += message(r.error);
            return ExitUsage;
        case FileMergeStatus::TargetUnreadable:
        case FileMergeStatus::SourceUnreadable:
        case FileMergeStatus::SourcePending:
            err += message(r.error + Texts::tr(" Nothing was merged."));
            return ExitUnreadable;
        case FileMergeStatus::TargetReadOnly:
            err += message(r.error);
            return ExitNotWritten;
        case FileMergeStatus::ChangedOutside:
        case FileMergeStatus::Cancelled:
        case FileMergeStatus::Failed:
            err += message(r.error + Texts::tr(" Nothing was merged."));
            return ExitNotWritten;
    }
    // For example: "Added 3 notes (2 already present)."
    out += Texts::tr("Added %1 (%2 already present).")
               .arg(counted(r.added, Texts::tr("1 note"), Texts::tr("%n notes", nullptr, r.added)))
               .arg(r.alreadyPresent)
               .toLocal8Bit() +
           '\n';
    QStringList more;
    if (r.categoriesAdded > 0)
        more << Texts::tr("%1 added to the category list")
                    .arg(counted(r.categoriesAdded, Texts::tr("1 category"),
                                 Texts::tr("%n categories", nullptr, r.categoriesAdded)));
    if (r.foldersCopied > 0)
        more << Texts::tr("%1 copied")
                    .arg(counted(r.foldersCopied, Texts::tr("1 attachment folder"),
                                 Texts::tr("%n attachment folders", nullptr, r.foldersCopied)));
    if (r.foldersTakenOver > 0)
        more << Texts::tr("%1 of the file's own note folder named again")
                    .arg(counted(r.foldersTakenOver, Texts::tr("1 attachment folder"),
                                 Texts::tr("%n attachment folders", nullptr, r.foldersTakenOver)));
    // The parts are joined with "; " and the first letter is capitalised: "1 category added to the
    // category list; 2 attachment folders copied."
    if (!more.isEmpty()) {
        QString line = more.join(Texts::tr("; ")) + QLatin1Char('.');
        line[0] = line[0].toUpper();
        out += line.toLocal8Bit() + '\n';
    }
    // Folder problems are reported, but the merge itself stands and the status stays ExitOk.
    for (const QString& problem : r.folderProblems) err += message(problem);
    // Under the same lock: conflict copies a sync program left of FILE's category list and
    // link lists are merged by union, and go to the trash.
    const QFileInfo file(path);
    // The conflict copies are looked for in FILE's own note folder, across all of its lists.
    const ListMergeResult lists = mergeListConflictCopies(
        noteFolderFor(file.absolutePath() + QLatin1Char('/'), file.fileName()),
        ListScope::AllLists);
    if (lists.copiesMerged > 0)
        out += Texts::tr(
                   "Conflict copies of the category list or link lists merged: "
                   "categories added: %1; links added: %2.")
                   .arg(lists.categoriesAdded)
                   .arg(lists.linksAdded)
                   .toLocal8Bit() +
               '\n';
    // Problems with the list copies leave the status at ExitOk too.
    for (const QString& problem : lists.problems) err += message(problem);
    return ExitOk;
}

}  // namespace kavrix::cli
