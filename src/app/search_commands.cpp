/*
 * Runs a note search for the main window: it checks the key, saves pending edits, and rebuilds
 * FilterTable with searchNoteTable over the counted NoteTable rows and the note folder's
 * attachment texts. It then resets the filtered list model to the match count and switches List1.
 */
#include "search_commands.h"

#include "app/main_window.h"
#include "app/notes.h"
#include "app/panes.h"
#include "app/prompt.h"
#include "exchange/attachment_texts.h"
#include "exchange/note_search.h"
#include "exchange/search_matcher.h"
#include "store/app_state.h"
#include "store/note_list_model.h"

namespace kavrix {

namespace {
const QString ProgramName = QStringLiteral("Kavrix");
}

void SearchNotes() {
    AppState& s = state();
    MDIForm1* w = mainForm();
    if (s.SearchKey.isEmpty()) {
        prompt().message(w, QStringLiteral("Please type a search key."), ProgramName,
                         PromptButtons::Ok, PromptIcon::Information);
        return;
    }
    if (s.NoteDirty) {
        SaveNote();
        if (s.NoteDirty) return;
    }
    // The list is emptied before FilterTable is cleared, so the view never asks for rows the table
    // no longer holds.
    if (w) w->filterModel->reset(0);
    s.FilterTable.rows.clear();
    // Only the first LastRecord - 1 rows are searched, and no more than the table holds:
    // LastRecord 5 over 7 rows searches 4.
    const int notes = qMin(s.LastRecord - 1, s.NoteTable.count());
    if (notes < 1) return;

    AttachmentFolderTexts attachments(s.NoteFolder);
    s.FilterTable = searchNoteTable(s.NoteTable, notes, SearchMatcher(s.SearchKey), &attachments);
    const int found = s.FilterTable.count();
    // Without a main window the results stay in FilterTable only.
    if (!w) return;
    if (found > 0) {
        w->filterModel->reset(found);
        w->f1->showFilteredList();
        // Choosing the first entry shows its note, as a click on it does.
        w->f1->setList1Index(-1);
        w->f1->setList1Index(0);
    } else {
        prompt().message(w, QStringLiteral("Sorry! Search key not found."), ProgramName,
                         PromptButtons::Ok, PromptIcon::Information);
        w->f1->showFullList();
    }
    w->setPanelText(QStringLiteral("Notes"),
                    QStringLiteral("The search found %1 matching records.").arg(found));
}

}  // namespace kavrix
