#pragma once
// The Links window ("Attach links"): boxes for a web address and an e-mail address, each with
// a paste button and an "Attach" button. It only collects the texts; attaching is done by
// whoever handles attachRequested(), which empties the box through clearEntry() once the link
// is attached. The controls are its own; outside code and tests reach them by object name.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace kavrix {

class LinksWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LinksWindow(QWidget* owner = nullptr);

    // The sample texts the window opens with, at the domain kept for documentation examples.
    static QString sampleWebAddress();
    static QString sampleEmailAddress();
    // Puts the sample texts into both boxes.
    void fillSamples();
    // Centres the window on its owner (or the screen).
    void centreOnOwner();
    // Sets the banner picture and the paste buttons' picture.
    void setPictures(const QIcon& banner, const QIcon& paste);
    // Empties the box of `kind` (1 the web box hyperlinkEdit, 2 the e-mail box emailEdit): its link
    // was attached.
    void clearEntry(int kind);

  signals:
    // "Attach" was pressed with a box that is not empty after removing blanks: kind 1 for the
    // web box hyperlinkEdit, 2 for the e-mail box emailEdit, and the box's text without blanks.
    void attachRequested(int kind, const QString& text);
    // "Close" hid the window.
    void closed();

  protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Escape closes the window as "Close" does.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The "Attach" buttons' first step: every blank is removed from the box, and the result
    // put back; returns it.
    static QString removeBlanks(QLineEdit* box);
    void attach(int kind, QLineEdit* box);
    void paste(QLineEdit* box);

    QFrame* bannerFrame;
    QLabel* explanation;
    QLabel* hyperlinkLabel;
    QToolButton* pasteHyperlinkButton;
    QLineEdit* hyperlinkEdit;
    QPushButton* attachHyperlinkButton;
    QLabel* emailLabel;
    QToolButton* pasteEmailButton;
    QLineEdit* emailEdit;
    QPushButton* attachEmailButton;
    QPushButton* closeButton;
    QLabel* bannerPicture_;
};

}  // namespace kavrix
