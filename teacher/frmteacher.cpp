#include "teacher/frmteacher.h"

#include "clock/settingkeys.h"
#include "draw/childpicture.h"
#include "platform/settings.h"
#include "teacher/childname.h"
#include "teacher/childrentab.h"
#include "teacher/classexport.h"
#include "teacher/progress.h"
#include "teacher/serveraddress.h"
#include "teacher/serverbox.h"
#include "teacher/settingstab.h"
#include "teacher/teacherwidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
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
using platform::settings;
using teacher::Names;
using teacher::Sureness;
using teacher::widgets::button;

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

} // namespace

frmTeacher::frmTeacher(teacher::CodeTries& tries, QWidget* parent) : QWidget(parent), tries(tries) {
    setObjectName(QStringLiteral("frmTeacher"));
    setWindowTitle(tr("Teacher"));
    chooseImportPath = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, tr("Import a class list"), QString(),
                                            tr("Class lists (*.csv *.txt);;All files (*)"));
    };
    chooseExportPath = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, tr("Export the class's answers"),
                                            tr("answers.csv"), tr("CSV files (*.csv)"));
    };
    pages = new QStackedWidget(this);
    pages->addWidget(makeCodePage());
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    view = {[this](const QString& text) { say(text); },
            [this] { refresh(); },
            [this] { setUp(); },
            [this] {
                shownState.reset();
                pollServer();
            },
            [this] { return chooseExportPath(this); },
            [this] { return chooseImportPath(this); }};
    tabs->addTab(makeClassTab(), tr("Class"));
    tabs->addTab(makeChildTab(), tr("Child"));
    childrenTab = new teacher::ChildrenTab(view, this);
    tabs->addTab(childrenTab, tr("Children"));
    lstChildren = childrenTab->lstChildren;
    txtName = childrenTab->txtName;
    cboPicture = childrenTab->cboPicture;
    cmdAdd = childrenTab->cmdAdd;
    cmdRename = childrenTab->cmdRename;
    cmdRemove = childrenTab->cmdRemove;
    cmdRestore = childrenTab->cmdRestore;
    cmdImport = childrenTab->cmdImport;
    grpImport = childrenTab->grpImport;
    lblImport = childrenTab->lblImport;
    lstImport = childrenTab->lstImport;
    cmdImportAdd = childrenTab->cmdImportAdd;
    cmdImportCancel = childrenTab->cmdImportCancel;
    settingsTab = new teacher::SettingsTab(view, this);
    tabs->addTab(settingsTab, tr("Settings"));
    chkLock = settingsTab->chkLock;
    cboLockKind = settingsTab->cboLockKind;
    cboLockLevel = settingsTab->cboLockLevel;
    txtNewCode = settingsTab->txtNewCode;
    txtNewCodeAgain = settingsTab->txtNewCodeAgain;
    cmdChangeCode = settingsTab->cmdChangeCode;
    txtHost = settingsTab->server->txtHost;
    txtPort = settingsTab->server->txtPort;
    txtDatabase = settingsTab->server->txtDatabase;
    txtUser = settingsTab->server->txtUser;
    cmdSaveServer = settingsTab->server->cmdSaveServer;
    cmdSync = settingsTab->server->cmdSync;
    lblServer = settingsTab->server->lblServer;
    lblClassName = settingsTab->lblClassName;
    cboClass = settingsTab->cboClass;
    cmdUseClass = settingsTab->cmdUseClass;
    cmdNameClass = settingsTab->cmdNameClass;
    cboSeparator = settingsTab->cboSeparator;
    cmdExport = settingsTab->cmdExport;
    pages->addWidget(tabs);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setWordWrap(true);
    layout->addWidget(lblStatus);
    resize(900, 600);
    poll = new QTimer(this);
    poll->setInterval(kPollMilliseconds);
    connect(poll, &QTimer::timeout, this, &frmTeacher::pollServer);
}

frmTeacher::~frmTeacher() = default;

QWidget* frmTeacher::makeClassTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    grdClass = new QTableWidget(page);
    grdClass->setObjectName(QStringLiteral("grdClass"));
    grdClass->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdClass->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdClass->setSelectionMode(QAbstractItemView::SingleSelection);
    grdClass->setColumnCount(teacher::kKinds * teacher::kLevels);
    // Levels in the header, a word a line so that fifteen columns fit; the kinds in a first row
    // above them, each across its five levels.
    QStringList headers;
    for (int k = 0; k < teacher::kKinds; ++k)
        for (int l = 0; l < teacher::kLevels; ++l)
            headers << Names::level(l).replace(QLatin1Char(' '), QLatin1Char('\n'));
    grdClass->setHorizontalHeaderLabels(headers);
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
    auto* rule = new QLabel(tr("Secure: at least %1 of the last %n answer(s) at that exercise and "
                               "level right. Double-click a child to see their page.",
                               nullptr, teacher::kRecent)
                                .arg(teacher::kSecureRight),
                            page);
    rule->setWordWrap(true);
    layout->addWidget(rule);
    const auto openRow = [this](int row) {
        if (const QTableWidgetItem* head = grdClass->verticalHeaderItem(row))
            showChild(head->data(Qt::UserRole).toString());
    };
    connect(grdClass, &QTableWidget::cellDoubleClicked, this,
            [openRow](int row, int) { openRow(row); });
    connect(grdClass->verticalHeader(), &QHeaderView::sectionDoubleClicked, this, openRow);
    return page;
}

QWidget* frmTeacher::makeChildTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    cboChild = new QComboBox(page);
    cboChild->setObjectName(QStringLiteral("cboChild"));
    cboChild->setAccessibleName(tr("Child"));
    layout->addWidget(cboChild, 0, Qt::AlignLeft);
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
    connect(cboChild, &QComboBox::currentIndexChanged, this, &frmTeacher::fillChild);
    return page;
}

void frmTeacher::refresh() {
    children.clear();
    const platform::StoreStatus status = resultsStore().children(children);
    if (!status.ok()) say(status.error);
    for (ChildEntry& c : children)
        c.name = teacher::boundedName(c.name);
    // The bound counts the children on the list: the classes of years past, removed, only fill
    // what room is left, so that they never push today's class out of the view.
    constexpr int most = platform::ResultsStore::kMostShown;
    const int onList = int(std::count_if(children.begin(), children.end(),
                                         [](const ChildEntry& c) { return !c.removed; }));
    int listed = 0, removed = 0;
    std::erase_if(children, [&](const ChildEntry& c) {
        return c.removed ? ++removed > most - std::min(onList, most) : ++listed > most;
    });
    if (onList > most)
        say(tr("%n children are on the class list; the first %1 are shown.", nullptr, onList)
                .arg(most));
    fillGrid();
    childrenTab->fillChildren(children);
    const QString shown = cboChild->currentData().toString();
    {
        const QSignalBlocker quiet(cboChild);
        cboChild->clear();
        for (const ChildEntry& c : children)
            if (!c.removed) cboChild->addItem(platform::childPictureIcon(c.picture), c.name, c.id);
        cboChild->setCurrentIndex(std::max(0, cboChild->findData(shown)));
    }
    fillChild();
}

void frmTeacher::fillGrid() {
    int rows = 0;
    for (const ChildEntry& c : children)
        rows += c.removed ? 0 : 1;
    grdClass->clearContents();
    grdClass->clearSpans();
    grdClass->setRowCount(rows + 1);
    grdClass->setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
    for (int k = 0; k < teacher::kKinds; ++k) {
        // A heading, not a row: the keyboard and the mouse pass over it.
        auto* kind = new QTableWidgetItem(Names::kind(k));
        kind->setFlags(Qt::NoItemFlags);
        kind->setForeground(grdClass->palette().color(QPalette::Active, QPalette::Text));
        kind->setTextAlignment(Qt::AlignCenter);
        kind->setBackground(QColor(0xdd, 0xe6, 0xf2));
        QFont bold = grdClass->font();
        bold.setBold(true);
        kind->setFont(bold);
        grdClass->setItem(0, k * teacher::kLevels, kind);
        grdClass->setSpan(0, k * teacher::kLevels, 1, teacher::kLevels);
    }
    // Only the rows shown are counted: the children removed over the years stay out of it.
    platform::ResultsStore::Cells shown{{}, teacher::kKinds, teacher::kLevels};
    for (const ChildEntry& c : children)
        if (!c.removed) shown.children.push_back(c.id);
    std::vector<platform::RecentTally> tallies;
    if (const platform::StoreStatus s =
            resultsStore().gridTallies(teacher::kRecent, shown, tallies);
        !s.ok())
        say(s.error);
    const std::map<QString, teacher::Grid> grids = teacher::gridsOf(tallies);
    teacher::Grid untried;
    for (auto& kinds : untried)
        kinds.fill(Sureness::NotTried);
    int row = 1;
    for (const ChildEntry& c : children) {
        if (c.removed) continue;
        auto* head = new QTableWidgetItem(platform::childPictureIcon(c.picture), c.name);
        head->setData(Qt::UserRole, c.id);
        grdClass->setVerticalHeaderItem(row, head);
        const auto found = grids.find(c.id);
        const teacher::Grid& grid = found == grids.end() ? untried : found->second;
        for (int k = 0; k < teacher::kKinds; ++k)
            for (int l = 0; l < teacher::kLevels; ++l) {
                const Sureness s = grid[k][l];
                auto* cell = new QTableWidgetItem(markOf(s));
                cell->setTextAlignment(Qt::AlignCenter);
                cell->setBackground(colourOf(s));
                cell->setForeground(QColor(0x20, 0x20, 0x20));
                cell->setData(Qt::UserRole, int(s));
                cell->setToolTip(QStringLiteral("%1: %2, %3")
                                     .arg(Names::sureness(s), Names::kind(k), Names::level(l)));
                grdClass->setItem(row, k * teacher::kLevels + l, cell);
            }
        ++row;
    }
}

void frmTeacher::showChild(const QString& id) {
    const int index = cboChild->findData(id);
    if (index < 0) return;
    cboChild->setCurrentIndex(index);
    tabs->setCurrentIndex(1);
}

void frmTeacher::fillChild() {
    lstMistakes->clear();
    auto* chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    const QString id = cboChild->currentData().toString();
    // Counted by the store: a child with a million answers is a few hundred rows read.
    platform::ChildTallies counted;
    if (!id.isEmpty()) resultsStore().childTallies(id, counted);
    lblChildSummary->setText(Names::answers(counted.answered, counted.right));
    for (const teacher::MistakeCount& m : teacher::rankMistakes(counted.mistakes))
        lstMistakes->addItem(Names::mistake(m));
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
        days << QLocale().toString(t.from, QStringLiteral("d MMM"));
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
    auto* y = new QValueAxis(chart);
    y->setRange(0, most);
    y->setLabelFormat(QStringLiteral("%d"));
    y->setTickCount(std::min(most, 5) + 1);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    QChart* old = chtRight->chart();
    chtRight->setChart(chart);
    delete old;
}

void frmTeacher::catchUp() {
    if (!unlocked()) {
        txtCode->setFocus();
        return;
    }
    refresh();
    resultsStore().syncSoon();
    shownState.reset(); // answers may be waiting that were recorded meanwhile
    pollServer();
}

void frmTeacher::say(const QString& text) {
    lblStatus->setText(text);
}
