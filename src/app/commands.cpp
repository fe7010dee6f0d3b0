#include "commands.h"

#include <QApplication>

#include "app/main_window.h"
#include "app/notes.h"
#include "app/panes.h"
#include "app/prompt.h"
#include "app/startup.h"
#include "app/topmost.h"
#include "store/app_state.h"

namespace kavrix {

void SearchNotes() {}

void SearchFromCommand() {
    MDIForm1* w = mainForm();
    if (!w) return;
    state().SearchKey = w->Text4->text().trimmed();
    SearchNotes();
}

void SearchFromEnter() {
    MDIForm1* w = mainForm();
    if (!w) return;
    QString t = w->Text4->text();
    t.remove(QStringLiteral("\r\n"));
    w->Text4->setText(t);
    state().SearchKey = t;
    SearchNotes();
}

void ResetSearch() {
    MDIForm1* w = mainForm();
    if (!w) return;
    w->f1->showFullList();
    w->f1->Combo1->setListIndex(0);
    w->Text4->clear();
}

void ToolbarClick(const QString& key) {
    MDIForm1* w = mainForm();
    if (key == QLatin1String("open")) {
        MenuClick(QStringLiteral("MnuFileOpen"));
    } else if (key == QLatin1String("add")) {
        AddNote();
    } else if (key == QLatin1String("save")) {
        SaveNote();
    } else if (key == QLatin1String("delete")) {
        if (prompt().message(w, QStringLiteral("Click OK to delete this record. Cancel to abort."),
                             QStringLiteral("Warning! Confirm Delete..."), PromptButtons::OkCancel,
                             PromptIcon::Warning) == PromptAnswer::Ok)
            DeleteNote();
    } else if (key == QLatin1String("copy")) {
        CopyText();
        if (state().StayOnTopFlag.toInt() == 1 && w) MakeTopmost(w);
    } else if (key == QLatin1String("paste")) {
        PasteText();
    } else if (key == QLatin1String("find")) {
        SearchFromCommand();
    } else if (key == QLatin1String("reset")) {
        ResetSearch();
    }
}

void MenuClick(const QString& item) {
    if (item == QLatin1String("MnuFileExit")) {
        ExitSequence(true);
    } else if (item == QLatin1String("MnuOptions2Default")) {
        DefaultStartupSize();
    } else if (item == QLatin1String("MnuEditAdd")) {
        AddNote();
    } else if (item == QLatin1String("MnuEditSave")) {
        SaveNote();
    } else if (item == QLatin1String("MnuEditDelete")) {
        DeleteNote();
    } else if (item == QLatin1String("MnuEditCopy")) {
        CopyText();
    } else if (item == QLatin1String("MnuEditPaste")) {
        PasteText();
    } else if (item == QLatin1String("MnuEditSearch")) {
        SearchFromCommand();
    } else if (item == QLatin1String("MnuEditReset")) {
        ResetSearch();
    } else if (item == QLatin1String("MnuHelpExample")) {
        AppState& s = state();
        s.CurrentFileName = QStringLiteral("Example.kvx");
        s.CurrentFilePath = s.LibraryRoot + QStringLiteral("Example.kvx");
        OpenNoteFile();
    }
}

}  // namespace kavrix
