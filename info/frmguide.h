// The guide for teachers and parents: what the help pages leave out (moving the hands, the View
// menu, Practice) with a picture for each, and the teacher's work (the class list, the teacher
// code, worksheets, the school's server), as rich text that reflows with the window.
#pragma once

#include <QWidget>

class QAction;
class QTextBrowser;

class frmGuide : public QWidget {
    Q_OBJECT
  public:
    explicit frmGuide(QWidget* parent = nullptr);

    // Builds the page in the program's language with the pictures found in pictureFolder; a
    // picture that is missing or cannot be read is left out.
    void setUp(const QString& pictureFolder = QStringLiteral(":/guide"));
    // The section headings, in the program's language and in the page's order.
    static QStringList headings();
    enum class Part { Hands, ViewMenu, Practice, Children, TeacherCode, Worksheets, Server };
    // Scrolls the part's heading to the top of the window (once it has its size).
    void showPart(Part part);

    QTextBrowser* txtGuide;
    QAction* mnuExit;

    QSize sizeHint() const override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitTextWidth();
    // The picture of a part, added to the page's resources, as HTML; empty when there is none.
    QString picture(const QString& folder, const QString& name);
    // The parts under each heading, as HTML.
    static QString handsPart();
    static QString viewMenuPart();
    static QStringList viewScreenItems(const QString& classroom);
    static QString practicePart();
    // The teacher's parts (frmguideteacher.cpp).
    static QString childrenPart();
    static QString teacherCodePart();
    static QString worksheetsPart();
    static QString serverPart();
};
