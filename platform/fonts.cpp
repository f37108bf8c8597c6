/*
 * Registers substitute faces with Qt and builds fonts from a FontSpec. makeFont() starts from the
 * application font, so whatever a spec leaves unset follows what installFonts() put there.
 */
#include "platform/fonts.h"

#include "platform/twips.h"

#include <QApplication>

namespace platform {

void installFonts() {
    QFont::insertSubstitutions(kSansFace, {QStringLiteral("Microsoft Sans Serif"),
                                           QStringLiteral("Liberation Sans"),
                                           QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(kSerifFace,
                               {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"),
                                QStringLiteral("DejaVu Serif")});
    QApplication::setFont(makeFont({kSansFace, 8.25}));
}

QFont makeFont(const FontSpec& wanted) {
    QFont font = QApplication::font();
    if (!wanted.face.isEmpty()) font.setFamilies({wanted.face});
    // Zero points keeps the application font's size; otherwise the size is fixed in pixels.
    if (wanted.points > 0) font.setPixelSize(pointsToPixels(wanted.points));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    // Only the exact kSerifFace name gets the serif hint.
    font.setStyleHint(wanted.face == kSerifFace ? QFont::Serif : QFont::SansSerif);
    return font;
}

} // namespace platform
