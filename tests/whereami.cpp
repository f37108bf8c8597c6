// Reads the first field of agree.dat from wherever it is started, as the program does, and
// prints it, or the message the program would show.
#include "platform/failure.h"
#include "platform/filechannel.h"
#include "platform/programdir.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    try {
        platform::FileChannel& file = platform::fileChannel();
        file.open(platform::dataFile(QStringLiteral("agree.dat")),
                  platform::FileChannel::Mode::Input);
        const QString field = file.readField().text;
        file.close();
        std::printf("%s\n", field.toUtf8().constData());
        return 0;
    } catch (const platform::Failure& failure) {
        std::printf("%s\n", failure.message().toUtf8().constData());
        return 1;
    }
}
