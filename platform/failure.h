// The error carried from set-up code to the handler that reports it and ends the program.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

class Failure : public std::runtime_error {
  public:
    explicit Failure(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    const QString& message() const { return text; }

  private:
    QString text;
};

} // namespace platform
