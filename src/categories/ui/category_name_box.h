#pragma once
// A one-line box that takes a category name: it holds at most what the category list holds
// (category_file.h). Typing past the limit is refused and a paste is cut to it, with a beep
// and a word beside the box, as the editor's title box tells its limit.

#include <QLineEdit>

namespace kavrix {

class CategoryNameBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit CategoryNameBox(QWidget* parent = nullptr);
    // The notice shown when something did not fit.
    static QString limitText();

  signals:
    // Something the user typed or pasted did not fit and was left out.
    void limitReached(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void edited(const QString& now);
    void tell();
    QString before_;
};

}  // namespace kavrix
