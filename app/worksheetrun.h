// Writes a worksheet given on the command line to its PDF file, without a display and without
// the terms window.
#pragma once

#include "app/commandline.h"

// The program's exit status: 0 written, 2 when the file could not be written, 1 when the
// program's own data files are missing or damaged or when the line saying what was written
// could not be written. With -o - (or /dev/stdout) the PDF goes to standard output and the line
// to standard error.
int writeWorksheet(int& argc, char** argv, const QStringList& args,
                   const commandline::WorksheetJob& job);
