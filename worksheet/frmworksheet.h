// The Worksheets window: a teacher chooses the kind, level, faces, pages and helps of a sheet,
// sees its first page, and saves it as PDF or prints it. Positions in twips.
#pragma once

#include "worksheet/sheet.h"

#include <QPageSize>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace worksheet {
class SheetPage;
class SheetPreview;
} // namespace worksheet

class frmWorksheet : public QWidget {
    Q_OBJECT
  public:
    explicit frmWorksheet(QWidget* parent = nullptr);
    ~frmWorksheet() override;

    // Takes the choices made last time, draws a new sheet and its preview; throws
    // platform::Failure when the dial's numerals cannot be read.
    void setUp();

    // Set to the sheet's kind and level and aimed at its child (the name and the time types they
    // get wrong), for as long as the window stays open; the other choices stay as they are.
    void aimAt(const worksheet::Settings& aimed);

    // The sheet as the controls describe it.
    worksheet::Settings settings() const;
    const worksheet::SheetPage& pages() const { return *sheet; }
    // Writes the sheet to a PDF file; a message names the file when it cannot be written.
    bool saveTo(const QString& path);

    QComboBox *cboKind, *cboLevel, *cboFaces;
    QSpinBox* spnPages;
    QLineEdit *txtTitle, *txtSeed;
    QCheckBox *chkName, *chkHourHelp, *chkMinuteNumbers, *chkRoman, *chkWords, *chkAnswers;
    QPushButton *cmdNewSeed, *cmdSave, *cmdPrint;
    QLabel* lblFor; // the child a sheet is aimed at, empty for a sheet for anyone
    worksheet::SheetPreview* picPreview;

  private:
    void connectControls();
    void refresh();
    void remember();
    void saveAs();
    void printSheet();

    QPageSize paper;
    QString child;
    worksheet::TypeCounts wrong{};
    std::shared_ptr<worksheet::SheetPage> sheet;
};
