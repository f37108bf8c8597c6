// The program's options: one table that the command line's parser and its help are both made
// from, and the toolkit's own options, which QApplication takes out of the command line itself.
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <vector>

namespace commandline {

// Where an option stands in the help, and the run it belongs to.
enum class Part { Program, Worksheet, ClassList, Report };

struct Option {
    Part part;
    QStringList names; // as QCommandLineOption takes them: "o", "output"
    const char* value; // its value's name in the help (translated); nullptr: a switch
    const char* help;  // what it does (translated); %1 is the worksheet kinds' names
};

// The program's own options in the order of the help. An option of the worksheet's is a row
// here with Part::Worksheet and its reading in setSheetOption() (commandline.cpp).
const std::vector<Option>& options();

// Whether the toolkit's option takes the next argument as its value; the toolkit's options are
// spelled with one dash or two, and only a few of them take "=value" in the same argument.
bool isQtOption(const QString& name);
bool qtTakesValue(const QString& name);
bool qtTakesJoined(const QString& name);

// A parser that knows the program's options and the toolkit's, with one dash or two.
void addOptions(QCommandLineParser& parser);

// "-o" with one dash, the rest with two.
QString spelled(const QString& name);

// The worksheet kinds by their names, as the command line takes them in every language:
// "read, draw, howlong, ... or compare".
QString kindNames();

// What --help prints.
QString help(const QString& program);

} // namespace commandline
