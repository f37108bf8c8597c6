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

QFont makeFont(const FontSpec& spec) {
    QFont font = QApplication::font();
    if (!spec.face.isEmpty()) font.setFamilies({spec.face});
    if (spec.points > 0) font.setPixelSize(pointsToPixels(spec.points));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStyleHint(spec.face == kSerifFace ? QFont::Serif : QFont::SansSerif);
    return font;
}

} // namespace platform
