// Building a window's controls from its layout table (twips positions, faces, colours), and
// the window-wide chores on them: closing, menu items, the keyboard order.
#pragma once

#include "draw/fonts.h"
#include "draw/twipsbox.h"

#include <QPushButton>
#include <cstdint>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace draw {

// Places the widget at its box, with its own font if it has one: through its window's twips
// layout when the window scales, at the 1:1 mapping otherwise.
void place(QWidget* widget, const Twips& box, const FontSpec* font = nullptr);
void setBackColor(QWidget* widget, uint32_t colour);
void setForeColor(QWidget* widget, uint32_t colour);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                        const FontSpec& font = {});
QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, const Twips& box,
                       const FontSpec& font, Qt::Alignment alignment);
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                     const FontSpec& font, uint32_t backColour);
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, const Twips& box,
                  const FontSpec& font, Qt::Alignment alignment, uint32_t backColour);

// Closes the window that holds the widget: its frame's child window if it has one.
void closeWindow(QWidget* widget);
// A window's menu bar, when it has one of its own, is the list of its menu actions.
void addMenuItem(QWidget* window, QAction* item, const char* name);

// The window's keyboard (Tab) order: order's first control comes right after the window, the
// others follow in turn, and the last leads back to the first.
void setKeyboardOrder(QWidget* window, const QList<QWidget*>& order);
// The first control that Tab reaches in the window, or nullptr when none takes the focus.
QWidget* firstInKeyboardOrder(QWidget* window);
// Gives the widget the focus as Tab does, with its focus ring showing.
void focusByKeyboard(QWidget* widget);
} // namespace draw
