// What a tab of the teacher's view asks of the view it is part of.
#pragma once

#include <QString>
#include <functional>

namespace teacher {

struct TeacherView {
    std::function<void(const QString&)> say;       // the line under the tabs
    std::function<void()> refresh;                 // the class read again into every tab
    std::function<void()> askCode;                 // back to the code page: another class's code
    std::function<void()> pollNow;                 // the school's server's state shown afresh
    std::function<QString()> exportPath;           // where the export goes; empty: nowhere
    std::function<QString()> importPath;           // the class list to import; empty: none
    std::function<void(const QString&)> showChild; // that child's page
    std::function<void(const QString&)> sheetFor = {}; // a worksheet aimed at that child
};

} // namespace teacher
