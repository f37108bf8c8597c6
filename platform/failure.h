// The error carried from set-up code to the handler that reports it and ends the program.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

class Failure : public std::runtime_error {
  public:
    explicit Failure(const QString& message, const QString& reason = QString())
        : std::runtime_error(message.toStdString()), text(message), why(reason) {}
    const QString& message() const { return text; }
    // What was wrong, without the file's name, for a message that names the file its own way;
    // the whole message when there is no more to it.
    const QString& reason() const { return why.isEmpty() ? text : why; }

  private:
    QString text, why;
};

} // namespace platform
