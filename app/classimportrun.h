// Imports a class list given on the command line into the class record, without a display and
// without the terms window: for a school's scripts.
#pragma once

#include <QString>
#include <QStringList>

// Prints how many children were added and each line skipped with its reason. The exit status:
// 0 imported (some lines may have been skipped), 2 when the file cannot be read or names no
// column of names (nothing is added), 1 when the class record cannot keep children.
int importClassList(int& argc, char** argv, const QStringList& args, const QString& path);
