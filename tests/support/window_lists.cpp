#include "window_lists.h"

#include <QAbstractItemModel>
#include <QListView>

#include "app/main_window.h"
#include "app/panes.h"

namespace kavrix::test {

QStringList rowsOf(const QAbstractItemModel* model) {
    QStringList out;
    for (int i = 0; model && i < model->rowCount(); ++i)
        out << model->index(i, 0).data().toString();
    return out;
}

QStringList listed(const MDIForm1& w) {
    return rowsOf(w.f1->findChild<SimpleCombo*>("Combo1")->list()->model());
}

QStringList listedFiltered(const MDIForm1& w) {
    return rowsOf(w.f1->findChild<QListView*>("List1")->model());
}

}  // namespace kavrix::test
