// Small makers of the teacher's view's widgets, named so that tests find them.
#pragma once

#include "platform/settings.h"
#include "teacher/teachercode.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace teacher::widgets {

inline QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Four digits, not shown.
inline QLineEdit* codeBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(TeacherCode::kDigits);
    box->setInputMethodHints(Qt::ImhDigitsOnly);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), box));
    box->setMaximumWidth(120);
    return box;
}

// A control for a key the school's IT fixed: greyed, saying who set it.
inline void holdWhenFixed(QWidget* control, const QString& key) {
    const bool fixed = platform::settings().fixed(key);
    control->setEnabled(!fixed);
    control->setToolTip(fixed ? platform::Settings::fixedNote() : QString());
}

} // namespace teacher::widgets
