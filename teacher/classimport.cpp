/*
 * Sorts a list of names into rows, each to be added or skipped for one reason, by holding every
 * name against the children given and the names accepted above it. The constructor does all the
 * judging, and ofFile ends in it too, whether or not the file could be read. The counts, the
 * preview and addTo only read the finished rows, so a later change to the class needs a new
 * ClassImport. While there is trouble, adding() is zero and addTo stops before its first child.
 */
#include "teacher/classimport.h"

#include "platform/filechannel.h"
#include "teacher/childname.h"
#include "teacher/picturechooser.h"

#include <QHash>

namespace teacher {
namespace {

// Line breaks and tabs as spaces, other control characters gone, blanks run together: the name
// as it would be kept, before any cut.
QString wholeName(const QString& text) {
    QString kept;
    // A tab is itself a control character: it has to stay here for simplified() to turn it into a
    // space, or two words would run together.
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control || c.isSpace()) kept += c;
    return kept.simplified();
}

// Names that differ only in case or blanks are the same child.
QString sameKey(const QString& name) {
    return name.simplified().toCaseFolded();
}

} // namespace

ClassImport::ClassImport(const ClassList& list, const std::vector<platform::ChildEntry>& children)
    : list(list), trouble(list.trouble) {
    QHash<QString, bool> inClass; // removed or not
    for (const platform::ChildEntry& c : children) {
        const QString key = sameKey(boundedName(c.name));
        // True only while every child of this name is removed. For one removed and one present, it
        // goes from the default true to true, then false, and the name is skipped as InClass.
        inClass[key] = inClass.value(key, true) && c.removed;
    }
    QHash<QString, int> listed;
    PictureChooser pictures(children);
    // Removed children take up room too. It can start below zero, hence the cast to int and the
    // test for <= 0.
    int room = platform::ResultsStore::kMostShown - int(children.size());
    for (const ListedName& n : list.names) {
        Row row{n.line, wholeName(n.text), Skip::None, -1};
        const QString key = sameKey(row.name);
        // The first test that fits gives the reason: a name already in the class is reported as
        // that even when no room is left.
        if (row.name.isEmpty()) {
            row.skip = Skip::Blank;
        } else if (row.name.size() > kNameLength) {
            row.skip = Skip::TooLong;
            row.name = boundedName(row.name) + QChar(0x2026);
        } else if (inClass.contains(key)) {
            row.skip = inClass.value(key) ? Skip::Removed : Skip::InClass;
        } else if (listed.contains(key)) {
            row.skip = Skip::Twice;
        } else if (room <= 0) {
            row.skip = Skip::TooMany;
        } else {
            row.name = boundedName(row.name);
            row.picture = pictures.next();
            // Only accepted names are entered, so a repeat of a name skipped as TooMany is TooMany
            // again, not Twice.
            listed.insert(key, n.line);
            --room;
        }
        rows.push_back(row);
    }
}

ClassImport ClassImport::ofFile(const QString& path,
                                const std::vector<platform::ChildEntry>& children) {
    platform::FileChannel& channel = platform::fileChannel();
    QByteArray bytes;
    try {
        channel.open(path, platform::FileChannel::Mode::Input);
        bytes = channel.readRest();
        channel.close();
    } catch (const platform::Failure& failure) {
        // A failure after open() would otherwise leave the channel open.
        if (channel.isOpen()) channel.close();
        ClassList unread;
        // Named as the teacher gave it, once, as a list that cannot be read is.
        unread.trouble = QStringLiteral("%1: %2").arg(path, failure.reason());
        return ClassImport(unread, children);
    }
    ClassList list = ClassList::read(bytes);
    if (!list.trouble.isEmpty()) list.trouble = QStringLiteral("%1: %2").arg(path, list.trouble);
    return ClassImport(list, children);
}

int ClassImport::adding() const {
    if (!trouble.isEmpty()) return 0;
    int n = 0;
    for (const Row& r : rows)
        n += r.skip == Skip::None;
    return n;
}

int ClassImport::skipping() const {
    // With trouble, every row counts as skipped.
    return int(rows.size()) - adding();
}

QString ClassImport::reason(Skip skip) {
    switch (skip) {
    case Skip::None:
        return {};
    case Skip::Blank:
        return tr("no name on this line");
    case Skip::InClass:
        return tr("already in the class");
    case Skip::Removed:
        return tr("already in the class, removed: Bring Back brings them back");
    case Skip::Twice:
        return tr("already higher up in the list");
    case Skip::TooLong:
        return tr("longer than %1 characters: shorten it and add it by hand").arg(kNameLength);
    case Skip::TooMany:
        return tr("the class list would have more than %1 children")
            .arg(platform::ResultsStore::kMostShown);
    }
    return {};
}

QString ClassImport::skippedLine(const Row& row) {
    if (row.name.isEmpty()) return tr("line %1: %2").arg(row.line).arg(reason(row.skip));
    // Name and reason go in with one arg() call, so a "%3" inside a name is not taken for a
    // placeholder.
    return tr("line %1: %2: %3").arg(row.line).arg(row.name, reason(row.skip));
}

QString ClassImport::preview() const {
    if (!trouble.isEmpty()) return trouble;
    QString text = tr("%n child(ren) will be added.", nullptr, adding());
    if (skipping() > 0)
        text += QLatin1Char(' ') + tr("%n line(s) will be skipped.", nullptr, skipping());
    return text;
}

platform::StoreStatus ClassImport::addTo(platform::ResultsStore& store, int* added) const {
    *added = 0;
    if (!trouble.isEmpty()) return {trouble};
    for (const Row& r : rows) {
        if (r.skip != Skip::None) continue;
        // Children added before a refusal are not taken back here: if the third is refused, *added
        // is 2.
        if (platform::StoreStatus s = store.addChild(r.name, r.picture); !s.ok()) return s;
        ++*added;
    }
    return {};
}

} // namespace teacher
