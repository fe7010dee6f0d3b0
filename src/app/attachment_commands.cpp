#include "attachment_commands.h"

#include <QAction>

#include "app/main_window.h"
#include "app/panes.h"

namespace kavrix {

void RebuildAttachmentTrees() {
    MDIForm1* w = mainForm();
    if (!w) return;
    Orvanes* o = w->orvanes;
    o->TreeView1->hide();
    o->TreeView2->hide();
    if (QAction* a = w->toolbarAction(QStringLiteral("docs"))) a->setEnabled(true);
    if (QAction* a = w->toolbarAction(QStringLiteral("links"))) a->setEnabled(true);
    o->layoutEditor();
}

void OpenFilesArea() {}

void OpenLinksArea() {}

}  // namespace kavrix
