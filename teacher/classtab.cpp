// The teacher's view, the Class tab: a grid of how sure each child is at each exercise and level,
// counted from the last answers there, coloured and marked; a double-click opens a child's page.
#include "teacher/classtab.h"

#include "draw/childpicture.h"
#include "teacher/progress.h"
#include "teacher/reportmenu.h"
#include "teacher/teacherwidgets.h"
#include "teaching/timetypes.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <map>

using platform::ChildEntry;
using platform::resultsStore;
using teacher::Names;
using teacher::Sureness;

namespace teacher {

namespace {

// Light enough for dark text, far enough apart for a teacher to tell at a glance.
QColor colourOf(Sureness s) {
    switch (s) {
    case Sureness::NotTried:
        return QColor(0xee, 0xee, 0xee);
    case Sureness::Learning:
        return QColor(0xff, 0xd5, 0x80);
    case Sureness::Secure:
        return QColor(0x8f, 0xd1, 0x8f);
    }
    return {};
}

// A mark beside the colour, for whoever cannot tell the colours apart, and on paper.
QString markOf(Sureness s) {
    switch (s) {
    case Sureness::NotTried:
        return QString();
    case Sureness::Learning:
        return QStringLiteral("\u25CB"); // ○
    case Sureness::Secure:
        return QStringLiteral("\u2714"); // ✔
    }
    return {};
}

// The colour and mark by the rule time type by time type; the tooltip names each time type with
// its count, and the types not yet secure are kept for whoever reads the cell.
QTableWidgetItem* cellOf(const teacher::Cell& c, int kind, int level) {
    const Sureness s = c.sureness;
    auto* cell = new QTableWidgetItem(markOf(s));
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setBackground(colourOf(s));
    cell->setForeground(QColor(0x20, 0x20, 0x20));
    cell->setData(Qt::UserRole, int(s));
    QStringList missing;
    for (const TimeType type : c.by.missing)
        missing << teaching::timeTypeName(type);
    cell->setData(ClassTab::kMissingRole, missing);
    QString tip = QStringLiteral("%1: %2, %3")
                      .arg(Names::sureness(s), Names::kind(kind), Names::level(level));
    if (s != Sureness::NotTried)
        tip += QLatin1Char('\n') + teacher::typeLines(c).join(QLatin1Char('\n'));
    if (s == Sureness::Learning)
        tip += QLatin1Char('\n') +
               ClassTab::tr("Not yet secure at: %1").arg(missing.join(QStringLiteral(", ")));
    cell->setToolTip(tip);
    return cell;
}

// Each kind's latest move, and a move that waits for the teacher (the latest of its kind, asked).
struct Levels {
    std::map<int, int> now, waiting;
};
Levels levelsOf(const QString& child) {
    std::vector<platform::LevelEntry> moves;
    resultsStore().levelHistory(child, moves);
    Levels out;
    for (const platform::LevelEntry& m : moves) {
        if (m.how == platform::LevelEntry::kAsked) {
            out.waiting[m.kind] = m.level;
            continue;
        }
        out.now[m.kind] = m.level;
        out.waiting.erase(m.kind);
    }
    return out;
}

} // namespace

// The child's own level at each kind marked in its cell (and in its tooltip), and a move that
// waits for the teacher in the cell it asks for.
void ClassTab::markLevels(int row, const QString& child) {
    const Levels levels = levelsOf(child);
    for (const auto& [kind, level] : levels.now) {
        if (kind < 0 || kind >= teacher::kKinds || level < 0 || level >= teacher::kLevels) continue;
        QTableWidgetItem* cell = grdClass->item(row, kind * teacher::kLevels + level);
        cell->setText(QStringLiteral("\u25B6") + cell->text()); // ▶
        cell->setData(kLevelRole, true);
        cell->setToolTip(cell->toolTip() + QLatin1Char('\n') + tr("Practises here now."));
    }
    for (const auto& [kind, level] : levels.waiting) {
        if (kind < 0 || kind >= teacher::kKinds || level < 0 || level >= teacher::kLevels) continue;
        QTableWidgetItem* cell = grdClass->item(row, kind * teacher::kLevels + level);
        cell->setText(cell->text() + QLatin1Char('?'));
        cell->setToolTip(cell->toolTip() + QLatin1Char('\n') +
                         tr("Practice asks to move the child on to here: see their page."));
    }
}

ClassTab::ClassTab(const TeacherView& view, QWidget* parent) : QWidget(parent), view(view) {
    QWidget* page = this;
    auto* layout = new QVBoxLayout(page);
    grdClass = new QTableWidget(page);
    grdClass->setObjectName(QStringLiteral("grdClass"));
    grdClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdClass->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdClass->setSelectionMode(QAbstractItemView::SingleSelection);
    std::vector<int> first;
    for (int k = 0; k < teacher::kKinds; ++k)
        first.push_back(k);
    showKinds(first);
    // Shared out over the width the window has; a small window scrolls.
    grdClass->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdClass->horizontalHeader()->setMinimumSectionSize(48);
    grdClass->setWordWrap(false);
    layout->addWidget(grdClass);
    lblClassFrom = new QLabel(page);
    lblClassFrom->setObjectName(QStringLiteral("lblClassFrom"));
    lblClassFrom->setWordWrap(true);
    lblClassFrom->hide();
    layout->addWidget(lblClassFrom);
    QString legend;
    for (const Sureness s : {Sureness::NotTried, Sureness::Learning, Sureness::Secure})
        legend += QStringLiteral("<span style='background:%1'>&nbsp;%2&nbsp;</span> %3 &nbsp; ")
                      .arg(colourOf(s).name(),
                           markOf(s).isEmpty() ? QStringLiteral("&nbsp;&nbsp;") : markOf(s),
                           Names::sureness(s).toHtmlEscaped());
    auto* lblLegend = new QLabel(legend, page);
    lblLegend->setObjectName(QStringLiteral("lblLegend"));
    layout->addWidget(lblLegend);
    auto* rule = new QLabel(tr("Secure: at least %1 of the last %n answer(s) of each kind of time "
                               "the level teaches right (o'clock, half past...). Point at a cell "
                               "to see each kind of time; \u25B6 marks a child's own level. "
                               "Double-click a child to see their page.",
                               nullptr, teacher::kRecent)
                                .arg(teacher::kSecureRight),
                            page);
    rule->setWordWrap(true);
    layout->addWidget(rule);
    auto* cmdClassReports =
        widgets::button(page, "cmdClassReports", tr("Reports for the class..."));
    connect(teacher::ReportMenu::onButton(cmdClassReports, [this] { return listed; }),
            &teacher::ReportMenu::said, this,
            [this](const QString& line) { this->view.say(line); });
    layout->addWidget(cmdClassReports, 0, Qt::AlignLeft);
    const auto openRow = [this](int row) {
        if (const QTableWidgetItem* head = grdClass->verticalHeaderItem(row))
            this->view.showChild(head->data(Qt::UserRole).toString());
    };
    connect(grdClass, &QTableWidget::cellDoubleClicked, this,
            [openRow](int row, int) { openRow(row); });
    connect(grdClass->verticalHeader(), &QHeaderView::sectionDoubleClicked, this, openRow);
}

void ClassTab::fillGrid(const std::vector<ChildEntry>& children) {
    int rows = 0;
    for (const ChildEntry& c : children)
        rows += c.removed ? 0 : 1;
    grdClass->clearContents();
    grdClass->clearSpans();
    grdClass->setRowCount(rows + 1);
    grdClass->setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
    // Only the rows shown are counted: the children removed over the years stay out of it.
    platform::ResultsStore::Cells shown{{}, teacher::kAllKinds, teacher::kLevels};
    for (const ChildEntry& c : children)
        if (!c.removed) shown.children.push_back(c.id);
    listed = shown.children;
    std::vector<platform::RecentTally> tallies;
    if (const platform::StoreStatus s =
            resultsStore().typeTallies(teacher::kRecent, shown, tallies);
        !s.ok())
        view.say(s.error);
    const std::map<QString, teacher::TypeGrid> grids = teacher::typeGridsOf(tallies);
    showKinds(teacher::kindsShown(grids));
    headKinds();
    const teacher::TypeGrid untried{};
    int row = 1;
    for (const ChildEntry& c : children) {
        if (c.removed) continue;
        auto* head = new QTableWidgetItem(draw::childPictureIcon(c.picture), c.name);
        head->setData(Qt::UserRole, c.id);
        grdClass->setVerticalHeaderItem(row, head);
        const auto found = grids.find(c.id);
        const teacher::TypeGrid& grid = found == grids.end() ? untried : found->second;
        for (size_t column = 0; column < kindsOnGrid.size(); ++column)
            for (int l = 0; l < teacher::kLevels; ++l) {
                const int k = kindsOnGrid[column];
                grdClass->setItem(row, int(column) * teacher::kLevels + l,
                                  cellOf(grid[size_t(k)][size_t(l)], k, l));
            }
        markLevels(row, c.id);
        ++row;
    }
}

// Levels in the header, a word a line so that fifteen columns fit; the kinds in a first row
// above them (headKinds), each across its five levels.
void ClassTab::showKinds(const std::vector<int>& kinds) {
    kindsOnGrid = kinds;
    grdClass->setColumnCount(int(kinds.size()) * teacher::kLevels);
    QStringList headers;
    for (size_t k = 0; k < kinds.size(); ++k)
        for (int l = 0; l < teacher::kLevels; ++l)
            headers << Names::level(l).replace(QLatin1Char(' '), QLatin1Char('\n'));
    grdClass->setHorizontalHeaderLabels(headers);
}

void ClassTab::headKinds() {
    for (size_t column = 0; column < kindsOnGrid.size(); ++column) {
        // A heading, not a row: the keyboard and the mouse pass over it.
        auto* kind = new QTableWidgetItem(Names::kind(kindsOnGrid[column]));
        kind->setFlags(Qt::NoItemFlags);
        kind->setForeground(grdClass->palette().color(QPalette::Active, QPalette::Text));
        kind->setTextAlignment(Qt::AlignCenter);
        kind->setBackground(QColor(0xdd, 0xe6, 0xf2));
        QFont bold = grdClass->font();
        bold.setBold(true);
        kind->setFont(bold);
        grdClass->setItem(0, int(column) * teacher::kLevels, kind);
        grdClass->setSpan(0, int(column) * teacher::kLevels, 1, teacher::kLevels);
    }
}

} // namespace teacher
