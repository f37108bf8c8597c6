// The children a command line run names: as the name is written, else in other capitals.
#pragma once

#include "platform/resultsstore.h"

#include <QString>
#include <vector>

// Those on the class list of the name (every one for "all" when `all` is allowed); empty with
// what is wrong in `trouble`: no children at all, or none of the name (the others named).
std::vector<platform::ChildEntry> childrenNamed(const std::vector<platform::ChildEntry>& children,
                                                const QString& name, bool all, QString& trouble);
