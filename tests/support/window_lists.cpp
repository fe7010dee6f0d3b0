/*
 * Reads what the main window's note lists show: it takes the model behind a named QListView inside
 * the list pane and collects column 0 of each row as a string.
 */
#include "window_lists.h"

#include <QAbstractItemModel>
#include <QListView>

#include "app/panes/panes.h"
#include "app/window/main_window.h"
#include "window_fixture.h"

namespace kavrix::test {

QStringList rowsOf(const QAbstractItemModel* model) {
    QStringList out;
    // A null model gives an empty list; only column 0's display text is read.
    for (int i = 0; model && i < model->rowCount(); ++i)
        out << model->index(i, 0).data().toString();
    return out;
}

QStringList listed(const MainWindow& w) {
    return rowsOf(child<QListView>(listPane(w), QStringLiteral("Combo1List"))->model());
}

QStringList listedFiltered(const MainWindow& w) {
    return rowsOf(child<QListView>(listPane(w), QStringLiteral("List1"))->model());
}

}  // namespace kavrix::test
