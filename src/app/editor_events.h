#pragma once
// The editor's event handlers: the unsaved-edit flag, the field that last had the user's
// attention, the character counter, the length limits, and the body's double-click copy.

#include <QObject>

namespace kavrix {

class MDIForm1;

class EditorEvents : public QObject {
    Q_OBJECT
public:
    // Watches the editor's title and body boxes and the toolbar's search box of `w`.
    explicit EditorEvents(MDIForm1* w);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void titleEdited(const QString& text);
    void bodyChanged();
    MDIForm1* w_;
    QString lastTitle_;
    QString prevTitle_;
    QString lastBody_;
    bool trimming_ = false;
    int changePos_ = 0;
    int changeAdded_ = 0;
};

}  // namespace kavrix
