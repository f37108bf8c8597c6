// The teacher's view, the Child tab: one child's page, with the mistakes they make most and their
// right answers over time.
#include "teacher/childtab.h"

#include "draw/childpicture.h"
#include "platform/translations.h"
#include "teacher/childlevels.h"
#include "teacher/mistaketypes.h"
#include "teacher/progress.h"
#include "teacher/reportmenu.h"
#include "teacher/teacherwidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

using platform::ChildEntry;
using platform::resultsStore;
using teacher::Names;

namespace teacher {

ChildTab::ChildTab(const TeacherView& view, QWidget* parent) : QWidget(parent), view(view) {
    QWidget* page = this;
    auto* layout = new QVBoxLayout(page);
    cboChild = new QComboBox(page);
    cboChild->setObjectName(QStringLiteral("cboChild"));
    cboChild->setAccessibleName(tr("Child"));
    auto* top = new QHBoxLayout;
    top->addWidget(cboChild);
    auto* cmdReport = widgets::button(page, "cmdReport", tr("Report..."));
    connect(teacher::ReportMenu::onButton(
                cmdReport, [this] { return std::vector{cboChild->currentData().toString()}; }),
            &teacher::ReportMenu::said, this,
            [this](const QString& line) { this->view.say(line); });
    top->addWidget(cmdReport);
    addSheetButton(top);
    top->addStretch();
    layout->addLayout(top);
    lblChildSummary = new QLabel(page);
    lblChildSummary->setObjectName(QStringLiteral("lblChildSummary"));
    layout->addWidget(lblChildSummary);
    auto* row = new QHBoxLayout;
    auto* mistakes = new QGroupBox(tr("Most frequent mistakes"), page);
    auto* mistakesLayout = new QVBoxLayout(mistakes);
    lstMistakes = new QListWidget(mistakes);
    lstMistakes->setObjectName(QStringLiteral("lstMistakes"));
    mistakesLayout->addWidget(lstMistakes);
    row->addWidget(mistakes, 2);
    chtRight = new QChartView(page);
    chtRight->setObjectName(QStringLiteral("chtRight"));
    chtRight->setRenderHint(QPainter::Antialiasing);
    chtRight->setMinimumSize(360, 260);
    row->addWidget(chtRight, 3);
    layout->addLayout(row);
    levels = new ChildLevels(view, page);
    layout->addWidget(levels);
    connect(cboChild, &QComboBox::currentIndexChanged, this, &ChildTab::fillChild);
}

void ChildTab::fillChild() {
    lstMistakes->clear();
    nameSheetButton();
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QString id = cboChild->currentData().toString();
    // Counted by the store: a child with a million answers is a few hundred rows read.
    platform::ChildTallies counted;
    if (!id.isEmpty()) resultsStore().childTallies(id, counted);
    lblChildSummary->setText(Names::answers(counted.answered, counted.right));
    levels->showChild(id);
    for (const teacher::MistakeCount& m : teacher::rankMistakes(counted.mistakes))
        lstMistakes->addItem(teacher::mistakeWithTypes(m));
    const std::vector<teacher::Tally> tallies = teacher::rightOverTime(counted.days);
    const bool weeks = tallies.size() > 1 && tallies[0].from.daysTo(tallies[1].from) == 7;
    chart->setTitle(weeks ? tr("Right answers per week") : tr("Right answers per day"));
    // Stacked bars: right at the bottom, the rest above, so a bar's height is the day's work.
    auto* rightSet = new QBarSet(tr("Right"));
    rightSet->setColor(QColor(0x3c, 0xa0, 0x5a));
    auto* otherSet = new QBarSet(tr("Not right"));
    otherSet->setColor(QColor(0xf0, 0xb4, 0x4c));
    QStringList days;
    int most = 1;
    for (const teacher::Tally& t : tallies) {
        // A day without practice is no lesson: only weeks keep their gaps.
        if (!weeks && t.answered == 0) continue;
        *rightSet << t.right;
        *otherSet << t.answered - t.right;
        days << platform::shortDay(t.from);
        most = std::max(most, t.answered);
    }
    auto* bars = new QStackedBarSeries(chart);
    bars->append(rightSet);
    bars->append(otherSet);
    bars->setBarWidth(0.8);
    chart->addSeries(bars);
    auto* x = new QBarCategoryAxis(chart);
    x->append(days);
    x->setLabelsAngle(days.size() > 12 ? -90 : 0);
    // Counts are whole: a few ticks 1, 2 or 5 times a power of ten apart, from 0 to the first
    // tick above the tallest bar, so that each line stands at the number it is labelled with.
    int step = 1;
    for (int base = 1; most > 5 * step; base *= 10)
        for (const int times : {1, 2, 5})
            if (step = times * base; most <= 5 * step) break;
    auto* y = new QValueAxis(chart);
    y->setRange(0, (most + step - 1) / step * step);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(step);
    y->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    QChart* old = chtRight->chart();
    chtRight->setChart(chart);
    delete old;
}

void ChildTab::addSheetButton(QHBoxLayout* top) {
    cmdSheetFor = widgets::button(this, "cmdSheetFor", tr("Worksheet..."));
    connect(cmdSheetFor, &QPushButton::clicked, this, [this] {
        if (const QString id = cboChild->currentData().toString(); !id.isEmpty() && view.sheetFor)
            view.sheetFor(id);
    });
    top->addWidget(cmdSheetFor);
}

void ChildTab::nameSheetButton() {
    const QString name = cboChild->currentText();
    cmdSheetFor->setEnabled(!cboChild->currentData().toString().isEmpty());
    cmdSheetFor->setText(name.isEmpty() ? tr("Worksheet...") : tr("Worksheet for %1...").arg(name));
}

// The children on the list to choose from, the one shown kept where it still is.
void ChildTab::fillChildren(const std::vector<ChildEntry>& children) {
    const QString shown = cboChild->currentData().toString();
    {
        const QSignalBlocker quiet(cboChild);
        cboChild->clear();
        for (const ChildEntry& c : children)
            if (!c.removed) cboChild->addItem(draw::childPictureIcon(c.picture), c.name, c.id);
        cboChild->setCurrentIndex(std::max(0, cboChild->findData(shown)));
    }
    fillChild();
}

} // namespace teacher
