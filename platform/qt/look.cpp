#include "platform/qt/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace tarvolo::qt {

void applyLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
        app.setStyle(style);
    QPalette pal;
    const QColor face(0xC0, 0xC0, 0xC0), grey(0x80, 0x80, 0x80);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, face);
        pal.setColor(group, QPalette::Button, face);
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::AlternateBase, face);
        pal.setColor(group, QPalette::Light, Qt::white);
        pal.setColor(group, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        pal.setColor(group, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        pal.setColor(group, QPalette::Dark, grey);
        pal.setColor(group, QPalette::Shadow, Qt::black);
        pal.setColor(group, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
        pal.setColor(group, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        pal.setColor(group, QPalette::ToolTipText, Qt::black);
        const QColor text = group == QPalette::Disabled ? grey : QColor(Qt::black);
        pal.setColor(group, QPalette::WindowText, text);
        pal.setColor(group, QPalette::ButtonText, text);
        pal.setColor(group, QPalette::Text, text);
    }
    app.setPalette(pal);
    QFont::insertSubstitution(QString::fromUtf8(fontFace), QStringLiteral("Liberation Sans"));
}

// The stored face is mapped to Liberation Sans (applyLook), drawn 5% narrower: at these small
// sizes that brings its widths close to the ones the layouts were drawn for, so that texts such
// as "Use the toolbox to place pictures." stay on the lines their labels allow. The font asks for
// the stand-in by its own name: a name the font database lacks costs a fallback search first.
QFont controlFont(Font f) {
    QFont font(QFont::substitute(QString::fromUtf8(fontFace)));
    font.setPointSizeF(f.points);
    font.setBold(f.bold);
    font.setStretch(95);
    return font;
}

}  // namespace tarvolo::qt
